#include "app/frametables.h"

#include "app/resource.h"

namespace {

using enum MenuKind;

constexpr MenuEntry kMainMenu[] = {
    {Popup, "&File", 0},
        {Item, "&New\tCtrl+N", ID_FILE_NEW},
        {Item, "&Open...\tCtrl+O", ID_FILE_OPEN},
        {Item, "&Save\tCtrl+S", ID_FILE_SAVE},
        {Item, "Save &As...", ID_FILE_SAVE_AS},
        {Popup, "&Export", 0},
            {Item, "&FHIR R4 (JSON)...", ID_FILE_EXPORT_FHIR},
            {Item, "&CSV...", ID_FILE_EXPORT_CSV},
        {End, "", 0},
        {Separator, "", 0},
        {Item, "&Connect and Read USB device\tCtrl+R", ID_CONNECT_AND_READ},
        {Separator, "", 0},
        {Item, "&Print...\tCtrl+P", ID_FILE_PRINT},
        {Item, "Print Pre&view", ID_FILE_PRINT_PREVIEW},
        {Item, "P&rint Setup...", ID_FILE_PRINT_SETUP},
        {Separator, "", 0},
        {RecentFiles, "Recent File", ID_FILE_MRU_FILE1},
        {Separator, "", 0},
        {Item, "E&xit", ID_APP_EXIT},
    {End, "", 0},
    {Popup, "&Edit", 0},
        {Item, "&Undo\tCtrl+Z", ID_EDIT_UNDO},
        {Separator, "", 0},
        {Item, "Cu&t\tCtrl+X", ID_EDIT_CUT},
        {Item, "&Copy\tCtrl+C", ID_EDIT_COPY},
        {Item, "&Paste\tCtrl+V", ID_EDIT_PASTE},
    {End, "", 0},
    {Popup, "&Option", 0},
        {Popup, "Print", 0},
            {Popup, "Hearing Evaluation", 0},
                {Item, "Large", ID_PRINT_EVALUATION_LARGE},
                {Item, "Small", ID_PRINT_EVALUATION_SMALL},
            {End, "", 0},
            {Popup, "Site of Lesion", 0},
                {Item, "Large", ID_PRINT_LESION_LARGE},
                {Item, "Small", ID_PRINT_LESION_SMALL},
            {End, "", 0},
            {Popup, "Report", 0},
                {Item, "Large", ID_PRINT_REPORT_LARGE},
                {Item, "Small", ID_PRINT_REPORT_SMALL},
            {End, "", 0},
        {End, "", 0},
        {Item, "Clinic", ID_OPTION_CLINIC},
        {Item, "Picture Size", ID_OPTION_PICTURE_SIZE},
        {Separator, "", 0},
        {Item, "Clinic &Logo...", ID_OPTION_CLINIC_LOGO},
        {Item, "&Instrument...", ID_OPTION_INSTRUMENT},
    {End, "", 0},
    {Popup, "&View", 0},
        {Item, "&Toolbar", ID_VIEW_TOOLBAR},
        {Item, "&Status Bar", ID_VIEW_STATUS_BAR},
        {Item, "&Clinical Summary", ID_VIEW_CLINICAL_SUMMARY},
    {End, "", 0},
    {Popup, "&Help", 0},
        {Item, "&Kel Help\tF1", ID_HELP_FINDER},
        {Separator, "", 0},
        {Item, "&About Kel...", ID_APP_ABOUT},
    {End, "", 0},
};

constexpr int kToolbar[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
    ID_CONNECT_AND_READ, ID_FILE_PRINT, ID_APP_ABOUT, ID_TOOLBAR_UNUSED,
};

constexpr Accelerator kAccelerators[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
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

constexpr int kIndicators[] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

struct StringResource {
    int id;
    const char* text;
};

constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "Kel\n\nKel\n\n.kel\nKel.Document\nKel Document"},
    {IDS_APP_TITLE, "Kel"},
    {IDS_IDLE_MESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {ID_CONNECT_AND_READ_TEXT, "Connect and Read USB device"},
    // The acquisition's button and menu item show the same text as their prompt and tooltip.
    {ID_CONNECT_AND_READ, "Connect and Read USB device\nConnect and Read USB device"},
    {ID_TOOLBAR_UNUSED, "Help on what is clicked: not available; F1 opens the user guide\nHelp (not available)"},
    {ID_HELP_FINDER, "Open the Kel user guide\nKel Help"},
    {ID_FILE_EXPORT_FHIR, "Export the examination as a FHIR R4 bundle for the patient's record\nExport FHIR R4"},
    {ID_FILE_EXPORT_CSV, "Export the thresholds and the computed figures as CSV\nExport CSV"},
    {ID_VIEW_CLINICAL_SUMMARY, "Show or hide the figures computed from the plotted thresholds\nClinical Summary"},
    {ID_OPTION_CLINIC_LOGO, "Choose the clinic's logo printed at the top of every form\nClinic Logo"},
    {ID_OPTION_INSTRUMENT, "Choose how Kel reaches the ZR70 and try the connection\nInstrument"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
};

// Every entry of the recent-file list shares one prompt.
constexpr char kRecentFilePrompt[] = "Open this document";

}

std::span<const MenuEntry> MainMenu()
{
    return kMainMenu;
}

std::span<const int> ToolbarButtons()
{
    return kToolbar;
}

std::span<const Accelerator> Accelerators()
{
    return kAccelerators;
}

std::span<const int> StatusIndicators()
{
    return kIndicators;
}

QString LoadString(int id)
{
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST)
        return QString::fromLatin1(kRecentFilePrompt);
    for (const StringResource& s : kStrings) {
        if (s.id == id)
            return QString::fromLatin1(s.text);
    }
    return QString();
}

QString DocumentString(DocField field)
{
    return LoadString(IDR_MAINFRAME).section('\n', int(field), int(field));
}

QString PromptOf(int id)
{
    return LoadString(id).section('\n', 0, 0);
}

QString ToolTipOf(int id)
{
    return LoadString(id).section('\n', 1, 1);
}
