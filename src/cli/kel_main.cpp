// Kel: the desktop companion of the ZR70 clinical audiometer.
#include "app/commandline.h"
#include "app/folderclaim.h"
#include "app/kel.h"
#include "app/mainfrm.h"
#include "archive/codepage.h"
#include "cli/clinicalreportcommand.h"
#include "cli/exportcommand.h"
#include "cli/hl7command.h"
#include "cli/registercommandline.h"
#include "cli/usage.h"
#include "exchange/hospitalresult.h"
#include "link/linkhandle.h"
#include "platform/displaychoice.h"
#include "platform/exitguard.h"
#include "platform/firstpaint.h"
#include "platform/fontmapper.h"
#include "platform/guardedapplication.h"
#include "platform/interfacelanguage.h"
#include "platform/messagebox.h"
#include "platform/messagepolicy.h"
#include "platform/nativefile.h"
#include "platform/processsetup.h"
#include "platform/signalwatcher.h"
#include "platform/workdir.h"
#include "register/registerconfig.h"

int main(int argc, char* argv[])
{
    ProcessSetup::BeforeApplication();
    using Program = CCommandLineInfo::Program;
    // argv's own bytes: a document's name need not be UTF-8.
    const QStringList args = FileName::Arguments(argc, argv);
    const CCommandLineInfo command = CCommandLineInfo::Parse(args);
    // Before anything opens: no window, no link, no file.
    if (command.m_nProgram == Program::Help || command.m_nProgram == Program::Version)
        return Usage::Print(command.m_nProgram == Program::Help, stdout);
    // The register's commands need no window either.
    if (command.m_nProgram == Program::Register || command.m_nProgram == Program::Patients
        || command.m_nProgram == Program::Audit)
        return RegisterCommandLine::Run(argc, argv, command.m_nProgram);
    // A file-size limit fails a save like a full disk, instead of ending the
    // program in the middle of it without a word to the user or the instrument.
    NativeFile::IgnoreFileSizeSignal();
    // The hospital link's commands run unattended as an export does.
    const bool exporting = command.m_nProgram == Program::Export || command.m_nProgram == Program::Hospital;
    // Where messages go, chosen once: an automated run (KEL_MESSAGES=stderr)
    // and an export write them to standard error, a person sees them.
    MessagePolicy messages(MessagePolicy::FromEnvironment());
    const bool reporting = command.m_nProgram == Program::ClinicalReport;
    if (exporting || reporting)
        messages.SetRoute(ExportCommand::PrepareUnattended());
    // A print from the command line shows no window: it works where there is no display.
    else if (command.Prints())
        DisplayChoice::OffscreenWithoutDisplay();
    GuardedApplication app(argc, argv);
    FontMapper::RegisterFonts();
    // The interface's language, before the first window or message; an
    // export's output is read by scripts and stays as written.
    if (!exporting && !InterfaceLanguage::Apply(app, InterfaceLanguage::Chosen(*CKelApp::DefaultSettings())))
        ShowMessageBox(QCoreApplication::translate(
            "CKelApp", "The Persian texts of Kel cannot be loaded; Kel is shown in English."));
    if (!CodePage::SelectFromEnvironment())
        ShowMessageBox(QCoreApplication::translate("CKelApp", "Unknown code page in KEL_CODEPAGE; %1 is used.")
                           .arg(CodePage::Current()));

    // An export needs no window, no instrument and no working file of its own
    // (it prints its form in memory): it may run beside a Kel. The hospital
    // link's commands are such exports.
    if (command.m_nProgram == Program::Hospital)
        return *Hl7Command::Run(args, {CurrentDirectory(), HospitalResult::DefaultDataFolder()},
                                *CKelApp::DefaultSettings(), stdout, stderr);
    if (exporting)
        return *ExportCommand::Run(args, CurrentDirectory(), *CKelApp::DefaultSettings(), stderr);
    // The clinical report is read by people: in the interface's language, from a folder of its own.
    if (reporting)
        return *ClinicalReportCommand::Run(args, CurrentDirectory(), *CKelApp::DefaultSettings(), stderr);

    CFolderClaim claim(CurrentDirectory(), args);
    // Before anything reads or writes the working folder: one Kel works in it.
    if (const std::optional<int> done = claim.Settle())
        return *done;

    // The program's one link to the instrument; it outlives the window, which
    // sends its last frames over it.
    LinkHandle link;
    CKelApp theApp(CKelApp::DefaultSettings(), claim.WorkDir(), link, RegisterSettings::DataFolder());
    // An interrupt, a termination request or a hang-up closes the window as File > Exit
    // does, so that the instrument always receives its shutdown frames.
    SignalWatcher watcher([&theApp](int) {
        if (CMainFrame* frame = theApp.GetMainWnd())
            frame->RequestClose();
        else
            QApplication::quit();
    });
    std::optional<int> exitCode;
    if (!CallGuarded([&] {
            exitCode = theApp.InitInstance(claim.Arguments());
            return true;
        }))
        return 1;
    if (exitCode)
        return *exitCode;
    claim.Serve(theApp);
    // The start-up benchmark's mark: the main window has painted.
    if (qEnvironmentVariableIsSet("KEL_REPORT_FIRST_PAINT") && theApp.GetMainWnd())
        ReportFirstPaint(theApp.GetMainWnd());
    // A lost display ends the program from inside Qt, at once: the shown
    // page's typed text is written and the instrument told first, as for a
    // signal. Messages go to standard error: there is no screen to show them.
    // Made last, so that it runs before anything made before it is destroyed.
    ExitGuard lastWrites([&theApp, &messages] {
        messages.SetRoute(MessageRoute::StandardError);
        if (CMainFrame* frame = theApp.GetMainWnd())
            frame->EndAtOnce();
    });
    return app.exec();
}
