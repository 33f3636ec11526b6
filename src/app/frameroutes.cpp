/*
 * Maps command ids to the code that serves them through one constant table of id ranges. FindRoute
 * hands out a pointer into that table, and the functions of an entry take the actual id, which
 * entries covering several commands need to tell them apart. The handlers forward to the
 * application, the active view, the frame or a menu module. The check marks computed here are
 * worked out at each call from the widgets or the working folder, so no copy of that state has to
 * be kept up to date. A second table ties the Option > Print ids to form numbers.
 */
#include "app/frameroutes.h"

#include "app/clinicaldock.h"
#include "app/clinicalreportpreview.h"
#include "app/fileexport.h"
#include "app/hospitalmenu.h"
#include "app/kel.h"
#include "app/kelview.h"
#include "app/languagemenu.h"
#include "app/mainfrm.h"
#include "app/registermenu.h"
#include "app/resource.h"
#include "app/userguide.h"
#include "report/printstatus.h"

#include <QCoreApplication>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Enables the recent-file commands slot by slot. With two recent files the first id gives 0 < 2
// and is enabled, while the id two above it gives 2 < 2 and is not. The handler derives its list
// index by the same subtraction.
bool RecentFileExists(const CMainFrame& frame, int id)
{
    return id - ID_FILE_MRU_FILE1 < frame.App().RecentFiles().GetCount();
}

// isHidden tells whether the bar itself was hidden; isVisible would also be false while the main
// window is not yet shown. The toggle in kRoutes tests the same flag, so the mark and the command
// agree.
bool ToolBarShown(const CMainFrame& frame, int)
{
    return !frame.ToolBar()->isHidden();
}

bool StatusBarShown(const CMainFrame& frame, int)
{
    return !frame.StatusBar()->isHidden();
}

bool ClinicalSummaryShown(const CMainFrame& frame, int)
{
    return !frame.ClinicalDock()->isHidden();
}

// Declared ahead because kRoutes needs its address, while its body needs PrintFormOfCommand, which
// is defined further down.
bool PrintFormChosen(const CMainFrame& frame, int id);

// The Edit commands, ID_NEXT_PANE, ID_PREV_PANE and ID_TOOLBAR_UNUSED have
// no route: nothing serves them, so they always show disabled.
const CommandRoute kRoutes[] = {
    {ID_FILE_NEW, ID_FILE_NEW, [](CMainFrame& f, int) { f.App().OnFileNew(); }},
    {ID_FILE_OPEN, ID_FILE_OPEN, [](CMainFrame& f, int) { f.App().OnFileOpen(); }},
    {ID_FILE_SAVE, ID_FILE_SAVE, [](CMainFrame& f, int) { f.App().OnFileSave(); }},
    {ID_FILE_SAVE_AS, ID_FILE_SAVE_AS, [](CMainFrame& f, int) { f.App().OnFileSaveAs(); }},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE6,
     [](CMainFrame& f, int id) { f.App().OnOpenRecentFile(id - ID_FILE_MRU_FILE1); }, RecentFileExists},
    {ID_FILE_PRINT, ID_FILE_PRINT, [](CMainFrame& f, int) { f.GetActiveView()->OnFilePrint(); }},
    {ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_DIRECT,
     [](CMainFrame& f, int) { f.GetActiveView()->OnFilePrintDirect(QString()); }},
    {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_PREVIEW, [](CMainFrame& f, int) { f.GetActiveView()->OnFilePrintPreview(); }},
    {ID_FILE_PRINT_SETUP, ID_FILE_PRINT_SETUP, [](CMainFrame& f, int) { f.App().OnFilePrintSetup(); }},
    {ID_APP_EXIT, ID_APP_EXIT, [](CMainFrame& f, int) { f.close(); }},
    {ID_PRINT_EVALUATION_LARGE, ID_PRINT_REPORT_LARGE, [](CMainFrame& f, int id) { f.OnPrintForm(id); }, nullptr,
     PrintFormChosen},
    {ID_PRINT_REPORT_SMALL, ID_PRINT_REPORT_SMALL, [](CMainFrame& f, int id) { f.OnPrintForm(id); }, nullptr,
     PrintFormChosen},
    {ID_OPTION_CLINIC, ID_OPTION_CLINIC, [](CMainFrame& f, int) { f.OnClinic(); }},
    {ID_OPTION_PICTURE_SIZE, ID_OPTION_PICTURE_SIZE, [](CMainFrame& f, int) { f.OnPictureSize(); }},
    {ID_OPTION_CLINIC_LOGO, ID_OPTION_CLINIC_LOGO, [](CMainFrame& f, int) { f.OnClinicLogo(); }},
    {ID_OPTION_INSTRUMENT, ID_OPTION_INSTRUMENT, [](CMainFrame& f, int) { f.OnInstrument(); }},
    {ID_VIEW_TOOLBAR, ID_VIEW_TOOLBAR, [](CMainFrame& f, int) { f.ToolBar()->setVisible(f.ToolBar()->isHidden()); },
     nullptr, ToolBarShown},
    {ID_VIEW_STATUS_BAR, ID_VIEW_STATUS_BAR,
     [](CMainFrame& f, int) { f.StatusBar()->setVisible(f.StatusBar()->isHidden()); }, nullptr, StatusBarShown},
    {ID_VIEW_CLINICAL_SUMMARY, ID_VIEW_CLINICAL_SUMMARY,
     [](CMainFrame& f, int) { f.ClinicalDock()->setVisible(f.ClinicalDock()->isHidden()); }, nullptr,
     ClinicalSummaryShown},
    {ID_FILE_EXPORT_FHIR, ID_FILE_EXPORT_FHIR, [](CMainFrame& f, int) { FileExport::Run(f, ExportFormat::Fhir); }},
    {ID_FILE_EXPORT_CSV, ID_FILE_EXPORT_CSV, [](CMainFrame& f, int) { FileExport::Run(f, ExportFormat::Csv); }},
    {ID_APP_ABOUT, ID_APP_ABOUT, [](CMainFrame& f, int) { f.App().OnAppAbout(); }},
    {ID_HELP_FINDER, ID_HELP_FINDER,
     [](CMainFrame& f, int) { UserGuide::Open(QCoreApplication::applicationDirPath(), &f); }},
    {ID_CONNECT_AND_READ, ID_CONNECT_AND_READ, [](CMainFrame& f, int) { f.GetActiveView()->OnConnectAndRead(); }},
    {ID_FILE_PRINT_CLINICAL_REPORT, ID_FILE_PRINT_CLINICAL_REPORT,
     [](CMainFrame& f, int) { ClinicalReportPreview::Show(f); }},
    {ID_FILE_PATIENTS, ID_FILE_PATIENTS, [](CMainFrame& f, int) { RegisterMenu::ShowPatients(f); }},
    {ID_FILE_IMPORT_REGISTER, ID_FILE_IMPORT_REGISTER, [](CMainFrame& f, int) { RegisterMenu::ImportFolder(f); }},
    {ID_OPTION_REGISTER, ID_OPTION_REGISTER, [](CMainFrame& f, int) { RegisterMenu::ChooseRegister(f); }},
    {ID_FILE_SEND_HOSPITAL, ID_FILE_SEND_HOSPITAL, [](CMainFrame& f, int) { HospitalMenu::Send(f); }},
    {ID_FILE_HOSPITAL_LINK, ID_FILE_HOSPITAL_LINK, [](CMainFrame& f, int) { HospitalMenu::ShowOutbox(f); }},
    {ID_FILE_WORKLIST, ID_FILE_WORKLIST, [](CMainFrame& f, int) { HospitalMenu::ShowWorklist(f); }},
    {ID_OPTION_HOSPITAL_LINK, ID_OPTION_HOSPITAL_LINK, [](CMainFrame& f, int) { HospitalMenu::ChooseSettings(f); }},
    {ID_VIEW_LANGUAGE_ENGLISH, ID_VIEW_LANGUAGE_PERSIAN, LanguageMenu::Choose, nullptr, LanguageMenu::Chosen},
};

}

// The pointer stays valid for the whole run, since the table is static. Callers must test it for
// null.
const CommandRoute* FindRoute(int id)
{
    for (const CommandRoute& route : kRoutes) {
        // Both ends belong to the range, and the first match wins, so ranges must not overlap. A
        // single command repeats its id as first and last.
        if (id >= route.first && id <= route.last)
            return &route;
    }
    return nullptr;
}

namespace {

// The print form number each Option > Print command writes.
struct PrintFormCommand {
    int id;
    PrintForm form;
};
// Each id is paired with its form explicitly, so the ids need not run in step with the form
// numbers. A new form needs an entry here as well as a route.
constexpr PrintFormCommand kPrintFormCommands[] = {
    {ID_PRINT_EVALUATION_LARGE, PrintForm::EvaluationLarge}, {ID_PRINT_EVALUATION_SMALL, PrintForm::EvaluationSmall},
    {ID_PRINT_LESION_LARGE, PrintForm::LesionLarge},         {ID_PRINT_LESION_SMALL, PrintForm::LesionSmall},
    {ID_PRINT_REPORT_LARGE, PrintForm::ReportLarge},         {ID_PRINT_REPORT_SMALL, PrintForm::ReportSmall},
};

}

int PrintFormOfCommand(int id)
{
    for (const PrintFormCommand& command : kPrintFormCommands) {
        if (command.id == id)
            return int(command.form);
    }
    return -1;
}

namespace {

// The form Option > Print chose last shows checked; none does while none is chosen.
bool PrintFormChosen(const CMainFrame& frame, int id)
{
    const int form = PrintFormOfCommand(id);
    // The test for a negative form comes first, so that the -1 of an unknown id is never compared
    // with what Read returns. Read is called at each query, so a choice made in the print dialog's
    // list needs no notice to this code.
    return form >= 0 && form == PrintStatus::Read(frame.m_strWorkDir);
}

}
