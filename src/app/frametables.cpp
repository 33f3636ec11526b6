/*
 * Holds the main window's menu, tool bar, shortcuts, status indicators and texts as constant
 * tables, and looks texts up by id. The tables are tied together only by these ids: the label,
 * button, key and prompt of one command stand in separate tables, and nothing here checks that
 * they agree. The accessors return views of static arrays, so their spans stay valid for the whole
 * run. Texts are stored in their source language; LoadString translates at each call, and PromptOf
 * and ToolTipOf cut their part out of its result.
 */
#include "app/frametables.h"

#include "app/resource.h"

#include <QCoreApplication>

namespace {

using enum MenuKind;

// The menu tree written flat: a Popup opens a level and an End closes the innermost open one, so
// the two must balance. Under Option, "Print" opens a level and "Report" another; the first End
// after Report's Small closes Report, the second closes Print, and Clinic is back in Option
// itself. The text behind a tab only names the key, which is bound through kAccelerators, so a
// changed shortcut must be changed in both tables. Labels are marked for translation but still
// untranslated here. The single RecentFiles entry carries the id of the first slot.
constexpr MenuEntry kMainMenu[] = {
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&File"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&New\tCtrl+N"), ID_FILE_NEW},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Open...\tCtrl+O"), ID_FILE_OPEN},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Save\tCtrl+S"), ID_FILE_SAVE},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), ID_FILE_SAVE_AS},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Export"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&FHIR R4 (JSON)..."), ID_FILE_EXPORT_FHIR},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&CSV..."), ID_FILE_EXPORT_CSV},
    {End, "", 0},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Pa&tients...\tCtrl+Shift+O"), ID_FILE_PATIENTS},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Import Folder into Register..."), ID_FILE_IMPORT_REGISTER},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Wor&klist..."), ID_FILE_WORKLIST},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Send to &Hospital"), ID_FILE_SEND_HOSPITAL},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Hospital &Link"), ID_FILE_HOSPITAL_LINK},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Connect and Read USB device\tCtrl+R"), ID_CONNECT_AND_READ},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Print...\tCtrl+P"), ID_FILE_PRINT},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Print Pre&view"), ID_FILE_PRINT_PREVIEW},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Print C&linical Report..."), ID_FILE_PRINT_CLINICAL_REPORT},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "P&rint Setup..."), ID_FILE_PRINT_SETUP},
    {Separator, "", 0},
    {RecentFiles, QT_TRANSLATE_NOOP("CMainFrame", "Recent File"), ID_FILE_MRU_FILE1},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), ID_APP_EXIT},
    {End, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Edit"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Undo\tCtrl+Z"), ID_EDIT_UNDO},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t\tCtrl+X"), ID_EDIT_CUT},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Copy\tCtrl+C"), ID_EDIT_COPY},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Paste\tCtrl+V"), ID_EDIT_PASTE},
    {End, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Option"), 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "Print"), 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "Hearing Evaluation"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Large"), ID_PRINT_EVALUATION_LARGE},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Small"), ID_PRINT_EVALUATION_SMALL},
    {End, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "Site of Lesion"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Large"), ID_PRINT_LESION_LARGE},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Small"), ID_PRINT_LESION_SMALL},
    {End, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "Report"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Large"), ID_PRINT_REPORT_LARGE},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Small"), ID_PRINT_REPORT_SMALL},
    {End, "", 0},
    {End, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Clinic"), ID_OPTION_CLINIC},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Picture Size"), ID_OPTION_PICTURE_SIZE},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "Clinic &Logo..."), ID_OPTION_CLINIC_LOGO},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Instrument..."), ID_OPTION_INSTRUMENT},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Register..."), ID_OPTION_REGISTER},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Hospital Link..."), ID_OPTION_HOSPITAL_LINK},
    {End, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&View"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbar"), ID_VIEW_TOOLBAR},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar"), ID_VIEW_STATUS_BAR},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Clinical Summary"), ID_VIEW_CLINICAL_SUMMARY},
    {Separator, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Language"), 0},
    // Each language is named in its own, whatever the windows speak.
    {Item, "English", ID_VIEW_LANGUAGE_ENGLISH},
    {Item, "فارسی", ID_VIEW_LANGUAGE_PERSIAN},
    {End, "", 0},
    {End, "", 0},
    {Popup, QT_TRANSLATE_NOOP("CMainFrame", "&Help"), 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&Kel Help\tF1"), ID_HELP_FINDER},
    {Separator, "", 0},
    {Item, QT_TRANSLATE_NOOP("CMainFrame", "&About Kel..."), ID_APP_ABOUT},
    {End, "", 0},
};

// A 0 separates groups of buttons and is no command: the first one parts Patients from Cut. Cut,
// Copy, Paste and the last button have no entry in kRoutes, so FindRoute returns null for them.
constexpr int kToolbar[] = {
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_PATIENTS,
    0,
    ID_EDIT_CUT,
    ID_EDIT_COPY,
    ID_EDIT_PASTE,
    0,
    ID_CONNECT_AND_READ,
    ID_FILE_PRINT,
    ID_FILE_SEND_HOSPITAL,
    ID_APP_ABOUT,
    ID_TOOLBAR_UNUSED,
};

// One command may have several keys, as Undo, Cut, Copy and Paste do, but a key should stand here
// only once: Qt treats a sequence shared by two enabled shortcuts as ambiguous and runs neither.
// The names are those QKeySequence reads, such as "Ins" and "Del".
constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+Shift+O", ID_FILE_PATIENTS},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+P", ID_FILE_PRINT},
    {"Ctrl+Z", ID_EDIT_UNDO},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Ctrl+X", ID_EDIT_CUT},
    {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"Shift+Ins", ID_EDIT_PASTE},
    {"Ctrl+R", ID_CONNECT_AND_READ},
    {"F1", ID_HELP_FINDER},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
};

// Their captions are found in kStrings under the same ids, as CAP, NUM and SCRL.
constexpr int kIndicators[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// A command's text holds two fields parted by a newline, the prompt and then the tooltip. The
// whole text is also the key by which its translation is found, so changing a word here loses the
// existing translation until that is updated too.
struct StringResource {
    int id;
    const char* text;
};

// An id should stand here only once, since LoadString stops at the first match and would never
// reach a second entry. Entries without the translation mark, such as "Kel", still pass through
// translate, which returns the source text when it finds no translation.
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, kDocumentString},
    {IDS_APP_TITLE, "Kel"},
    {IDS_IDLE_MESSAGE, QT_TRANSLATE_NOOP("CMainFrame", "Ready")},
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("CMainFrame", "Create a new document\nNew")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document\nOpen")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CMainFrame", "Save the active document\nSave")},
    {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CMainFrame", "Save the active document with a new name\nSave As")},
    {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("CMainFrame", "Change the printer and printing options\nPrint Setup")},
    {ID_FILE_PRINT, QT_TRANSLATE_NOOP("CMainFrame", "Print the active document\nPrint")},
    {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("CMainFrame", "Display full pages\nPrint Preview")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents\nExit")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright\nAbout")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CMainFrame", "Undo the last action\nUndo")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CMainFrame", "Cut the selection and put it on the Clipboard\nCut")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CMainFrame", "Copy the selection and put it on the Clipboard\nCopy")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CMainFrame", "Insert Clipboard contents\nPaste")},
    {ID_NEXT_PANE, QT_TRANSLATE_NOOP("CMainFrame", "Switch to the next window pane\nNext Pane")},
    {ID_PREV_PANE, QT_TRANSLATE_NOOP("CMainFrame", "Switch back to the previous window pane\nPrevious Pane")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the status bar\nToggle StatusBar")},
    {ID_CONNECT_AND_READ_TEXT, QT_TRANSLATE_NOOP("CMainFrame", "Connect and Read USB device")},
    // The acquisition's button and menu item show the same text as their prompt and tooltip.
    {ID_CONNECT_AND_READ, QT_TRANSLATE_NOOP("CMainFrame", "Connect and Read USB device\nConnect and Read USB device")},
    {ID_TOOLBAR_UNUSED,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Help on what is clicked: not available; F1 opens the user guide\nHelp (not available)")},
    {ID_HELP_FINDER, QT_TRANSLATE_NOOP("CMainFrame", "Open the Kel user guide\nKel Help")},
    {ID_FILE_EXPORT_FHIR,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Export the examination as a FHIR R4 bundle for the patient's record\nExport FHIR R4")},
    {ID_FILE_EXPORT_CSV,
     QT_TRANSLATE_NOOP("CMainFrame", "Export the thresholds and the computed figures as CSV\nExport CSV")},
    {ID_FILE_PRINT_CLINICAL_REPORT,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Print everything the examination holds on as many pages as it needs\nClinical Report")},
    {ID_VIEW_CLINICAL_SUMMARY,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Show or hide the figures computed from the plotted thresholds\nClinical Summary")},
    {ID_VIEW_LANGUAGE_ENGLISH,
     QT_TRANSLATE_NOOP("CMainFrame", "Show Kel's windows in English from its next start\nEnglish")},
    {ID_VIEW_LANGUAGE_PERSIAN,
     QT_TRANSLATE_NOOP("CMainFrame", "Show Kel's windows in Persian from its next start\nPersian")},
    {ID_OPTION_CLINIC_LOGO,
     QT_TRANSLATE_NOOP("CMainFrame", "Choose the clinic's logo printed at the top of every form\nClinic Logo")},
    {ID_OPTION_INSTRUMENT,
     QT_TRANSLATE_NOOP("CMainFrame", "Choose how Kel reaches the ZR70 and try the connection\nInstrument")},
    {ID_FILE_PATIENTS,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Find a patient's examinations in the register, open one or compare two\nPatients")},
    {ID_FILE_IMPORT_REGISTER,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Register every examination in a folder and the folders below it\nImport Folder into Register")},
    {ID_OPTION_REGISTER, QT_TRANSLATE_NOOP("CMainFrame", "Choose where the patients' register is kept\nRegister")},
    {ID_FILE_SEND_HOSPITAL,
     QT_TRANSLATE_NOOP("CMainFrame", "Send the examination's results to the hospital's record\nSend to Hospital")},
    {ID_FILE_HOSPITAL_LINK,
     QT_TRANSLATE_NOOP(
         "CMainFrame",
         "Show the results waiting for the hospital, failed or sent; send again or discard\nHospital Link")},
    {ID_FILE_WORKLIST,
     QT_TRANSLATE_NOOP("CMainFrame", "Show the hospital's open orders and begin the examination of one\nWorklist")},
    {ID_OPTION_HOSPITAL_LINK,
     QT_TRANSLATE_NOOP("CMainFrame",
                       "Choose where results go and whether Kel takes the hospital's orders\nHospital Link")},
    {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("CMainFrame", "CAP")},
    {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("CMainFrame", "NUM")},
    {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("CMainFrame", "SCRL")},
};

// Every entry of the recent-file list shares one prompt.
constexpr char kRecentFilePrompt[] = QT_TRANSLATE_NOOP("CMainFrame", "Open this document");

}

// The span takes its length from the array, so an added entry needs no count changed anywhere.
std::span<const MenuEntry> MainMenu()
{
    return kMainMenu;
}

// The zeros between the groups are included, so a caller has to tell them from command ids.
std::span<const int> ToolbarButtons()
{
    return kToolbar;
}

// Keys of commands without a route are included, such as F6 for ID_NEXT_PANE. The table says which
// command a key means, not whether that command can run.
std::span<const Accelerator> Accelerators()
{
    return kAccelerators;
}

std::span<const int> StatusIndicators()
{
    return kIndicators;
}

// Translates at the time of the call, so the result depends on the translators installed by then.
// A text fetched earlier does not change when a translator is added later.
QString LoadString(int id)
{
    // Answered before the search, so that the slots need no entries in kStrings. The range runs to
    // ID_FILE_MRU_LAST, while the route in kRoutes ends at ID_FILE_MRU_FILE6.
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
        return QCoreApplication::translate("CMainFrame", kRecentFilePrompt);
    // The document string is not marked for translation: its fields are names
    // and extensions, and the one shown in file dialogs has its own text.
    for (const StringResource& s : kStrings) {
        if (s.id == id)
            return QCoreApplication::translate("CMainFrame", s.text);
    }
    // An id without a text gives a null string and no error, so its prompt and tooltip are simply
    // empty.
    return QString();
}

// The literal stands directly in the translate call, where Qt's lupdate finds it, so it needs no
// separate mark.
QString ShownDocumentTypeName()
{
    return QCoreApplication::translate("CMainFrame", "Kel Document");
}

// Takes what stands before the first newline: "Save the active document\nSave" gives "Save the
// active document". A text without a newline comes back whole, as the recent files' prompt does.
QString PromptOf(int id)
{
    return LoadString(id).section('\n', 0, 0);
}

// Takes the second field, which is "Save" in "Save the active document\nSave". A text without a
// newline has no such field and gives an empty string, so recent files have a prompt but no
// tooltip. The cut is made after translating, so a translation must keep the newline or the
// tooltip is lost.
QString ToolTipOf(int id)
{
    return LoadString(id).section('\n', 1, 1);
}
