/*
 * Starts the application, wires its main window to the register and the hospital link, and decides
 * which examination is on screen first. InitInstance parses the command line, clears leftovers,
 * creates the window, then resumes the last work, begins a new examination or opens the named
 * document. A print start goes on to print and ends with an exit code; otherwise the window is
 * shown and the caller runs the event loop. Unsaved work in the working folder is dealt with
 * before a named document replaces it. The register client, the hospital link and the window are
 * made in CreateMainWindow and live as long as the application object.
 */
#include "app/kel.h"

#include "app/aboutdlg.h"
#include "app/commandline.h"
#include "app/consolemessages.h"
#include "app/frametables.h"
#include "app/hospitallink.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/printjob.h"
#include "app/windowplacement.h"
#include "document/documentpages.h"
#include "document/workbaseline.h"
#include "exchange/hospitalresult.h"
#include "pages/exampage.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/nativefile.h"
#include "platform/say.h"
#include "platform/temporaryfile.h"
#include "register/registerstamp.h"
#include "registerui/registerclient.h"
#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/printform.h"
#include "report/printstatus.h"
#include "report/report.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include <cstdio>
#include <optional>

#ifndef KEL_VERSION
// Stands in when the build defines no version; the constructor passes the value on as the
// application version.
#define KEL_VERSION "0"
#endif

namespace {

// The working files every run may replace: the eight state files and the five others.
QStringList WorkingFileNames()
{
    QStringList names;
    // The constants carry one leading character before the file name; mid(1) drops it here and in
    // the loop below, giving names relative to the working folder.
    for (const DocumentPage& page : DocumentPages())
        names << QString::fromLatin1(page.stateFile).mid(1);
    for (const char* file :
         {CReport::kFile, CAudiologist::kFile, PrintStatus::kFile, CPictureSize::kFile, WorkBaseline::kFile})
        names << QString::fromLatin1(file).mid(1);
    return names;
}
}

// The initializers run in the order the header declares the members. m_settings has to come before
// m_recentFiles, which is built on *m_settings, so the settings must not be null.
CKelApp::CKelApp(std::unique_ptr<QSettings> settings, const QString& strWorkDir, LinkHandle& link,
                 const QString& strDataFolder)
    : m_settings(std::move(settings))
    , m_link(link)
    , m_recentFiles(*m_settings, kRecentFiles)
    , m_strWorkDir(strWorkDir)
    , m_strDataFolder(strDataFolder)
    , m_strDocDir(strWorkDir)
    , m_doc(strWorkDir)
{
    // The folder the last document was opened from or saved in, in an earlier run too.
    if (m_recentFiles.GetCount() > 0) {
        const QString folder = QFileInfo(m_recentFiles.At(0)).absolutePath();
        // A folder that has since been removed or is not mounted is passed over, and the file
        // dialogs start in the working folder.
        if (QFileInfo(folder).isDir())
            m_strDocDir = folder;
    }
    // What the register's audit trail names as the program that wrote an event.
    QCoreApplication::setApplicationVersion(QStringLiteral(KEL_VERSION));
}

// Defaulted here and not in the header because the header merely declares the classes the
// unique_ptr members own; their destructors need the full types included above.
CKelApp::~CKelApp() = default;

std::unique_ptr<QSettings> CKelApp::DefaultSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(kSettingsRoot), QString::fromLatin1(kApplicationTitle));
}

std::optional<int> CKelApp::InitInstance(const QStringList& args)
{
    const CCommandLineInfo cmdInfo = CCommandLineInfo::Parse(args);
    for (const QString& ignored : cmdInfo.m_ignored)
        Say(stderr, QStringLiteral("ignoring \"%1\" on the command line").arg(ignored));
    // Decided before the working folder is touched or a window exists, so such a start leaves the
    // examination there as it was.
    if (cmdInfo.EndsAtOnce()) {
        // Automation, embedding, desktop registration and DDE have no meaning here.
        Say(stderr, QStringLiteral("automation and desktop registration are not available on this system"));
        return 0;
    }
    // What an earlier run killed in the middle of a write left beside its files.
    TemporaryFile::RemoveLeftovers(m_strWorkDir, WorkingFileNames());
    using Shell = CCommandLineInfo::Shell;
    // A print from the command line has nobody to answer a message box: what
    // would be one goes to standard error.
    std::optional<ConsoleMessages> console;
    // Has to stand before CreateMainWindow, because starting the register or the hospital link may
    // already raise a message. Being a local of this function, it stays in force until the print
    // has ended.
    if (cmdInfo.Prints())
        console.emplace();
    CreateMainWindow();
    if (cmdInfo.Prints())
        m_pMainWnd->GetActiveView()->LeaveInstrumentUngreeted();
    // Without a print switch or a document name the start arrives here. A failed resume, such as a
    // folder with no earlier work, leads to a new examination.
    if (cmdInfo.m_nShellCommand == Shell::FileNew) {
        // The examination the last run left, as it left it: unsaved work stays unsaved.
        if (m_doc.ResumeFromBaseline())
            ShowResumedWork();
        else
            OnFileNew();
    } else if (cmdInfo.m_strFileName.isEmpty()) {
        ShowMessageBox(tr("/p and /pt need the name of the document to print."), Mb::Ok | Mb::IconWarning);
        return 1;
    } else {
        const StartOpen opened = OpenAtStart(cmdInfo.m_strFileName);
        // Declined means the earlier work stays open in place of the named document. A print must
        // then end with 1, or it would print another examination than the one asked for; a start
        // with a window shows that work instead.
        if (opened == StartOpen::Failed || (opened == StartOpen::Declined && cmdInfo.Prints()))
            return 1;
        if (opened == StartOpen::Declined)
            ShowResumedWork();
    }
    if (cmdInfo.Prints())
        return PrintAndEnd(cmdInfo.m_strPrinterName);
    // Shown last, when the document is already loaded; a print start has returned by now and does
    // not get here.
    WindowPlacement::Show(*m_pMainWnd, *m_settings);
    return std::nullopt;
}

// The conditions run from left to right: m_doc takes up the folder's work when the folder reports
// some unsaved, and the question is asked when the resumed document counts as modified.
CKelApp::StartOpen CKelApp::OpenAtStart(const QString& strPath)
{
    // The working folder may hold work no document has: the last run
    // crashed, or its session ended before a save.
    if (HoldsUnsavedWork(m_strWorkDir) && m_doc.ResumeFromBaseline() && m_doc.IsModified()) {
        // With nobody to answer, neither saving over the user's file nor dropping the work would
        // be right to assume, so a copy is made; if that fails, the named document is not opened.
        if (MessagesUnattended()) {
            if (!KeepUnsavedWork(strPath))
                return StartOpen::Failed;
        } else {
            switch (ShowMessageBox(tr("Save changes to %1?").arg(DocumentName()), Mb::YesNoCancel | Mb::IconQuestion,
                                   m_pMainWnd.get())) {
            case Mb::IdYes:
                // Yes followed by a save that did not happen is treated like Cancel, so the
                // unsaved work is not replaced.
                if (!DoSave(m_doc.GetPathName()))
                    return StartOpen::Declined;
                break;
            case Mb::IdNo: break;
            default: return StartOpen::Declined;
            }
        }
    }
    // Read afresh, the document the work came from too: what opens is what the file holds.
    if (!m_doc.OpenDocument(strPath, m_pMainWnd.get()))
        return StartOpen::Failed;
    OnDocumentOpened();
    return StartOpen::Opened;
}

bool CKelApp::KeepUnsavedWork(const QString& strOpening)
{
    QString why;
    const std::optional<QString> copy = m_doc.KeepRecoveryCopy(why);
    const QString opening = QDir::toNativeSeparators(SdiDocument::ReadableName(strOpening));
    if (!copy) {
        // The three texts go in with one arg call, so a percent sign and digit within a file name
        // or reason is left as it is.
        ShowMessageBox(tr("The examination in the working folder (%1) was not saved, and it cannot be kept: "
                          "%2. \"%3\" is not opened, so that it is not lost.")
                           .arg(DocumentName(), why, opening),
                       Mb::Ok | Mb::IconError, m_pMainWnd.get());
        return false;
    }
    ShowMessageBox(tr("The examination in the working folder (%1) was not saved: it is kept as \"%2\" "
                      "before \"%3\" is opened.")
                       .arg(DocumentName(), QDir::toNativeSeparators(*copy), opening),
                   Mb::Ok | Mb::IconInformation, m_pMainWnd.get());
    return true;
}

// Expects m_doc to have been resumed already. An examination that was never saved has no path, and
// the dialogs' folder then stays as the constructor set it.
void CKelApp::ShowResumedWork()
{
    if (!m_doc.GetPathName().isEmpty())
        m_strDocDir = QFileInfo(m_doc.GetPathName()).absolutePath();
    OnDocumentChanged();
}

QString CKelApp::DocumentName() const
{
    return m_doc.GetPathName().isEmpty() ? m_doc.ShownTitle()
                                         : QDir::toNativeSeparators(SdiDocument::ReadableName(m_doc.GetPathName()));
}

void CKelApp::CreateMainWindow()
{
    // The order matters: the register client and the hospital link take the window for their
    // messages and connections, and the hospital link also takes the register's configuration.
    m_pMainWnd = std::make_unique<CMainFrame>(*this, m_doc);
    StartRegister();
    StartHospitalLink();
    m_pMainWnd->GetActiveView()->PrintJob().m_printed = [this](const PrintedPage& page, const QString& pdf) {
        RecordPrinted(page, pdf);
    };
}

void CKelApp::RecordPrinted(const PrintedPage& page, const QString& strPdf)
{
    const QString form = PrintForms::Name(page.form);
    // An empty path means the page went to paper; otherwise it names the PDF that was written.
    if (strPdf.isEmpty()) {
        m_register->Record(AuditEvent::Kind::Printed, m_doc.FileBytes(), form);
        return;
    }
    QByteArray pdf;
    NativeFile::ReadWhole(strPdf, pdf);
    // The path is made absolute so that the entry does not depend on the current folder. When no
    // bytes could be read from the PDF, the hash is left empty rather than recording the hash of
    // empty data.
    m_register->Record(AuditEvent::Kind::SavedPdf, m_doc.FileBytes(),
                       QDir::toNativeSeparators(QFileInfo(strPdf).absoluteFilePath()), form,
                       pdf.isEmpty() ? QString() : RegisterStamp::Sha256(pdf));
}

void CKelApp::StartHospitalLink()
{
    m_hospital = std::make_unique<CHospitalLink>(*m_settings, HospitalResult::DefaultDataFolder(), m_strWorkDir,
                                                 m_register->Config());
    // The window is the context object of these connections, so they end when it is destroyed,
    // which happens before the hospital link goes. With 3 sent and 1 kept the bar reads "3 sent, 1
    // kept in the outbox" and the reason; with none kept, it gives the sent count alone.
    QObject::connect(m_hospital.get(), &CHospitalLink::SendFinished, m_pMainWnd.get(),
                     [this](int sent, int kept, const QString& why) {
                         m_pMainWnd->StatusBar()->showMessage(
                             kept
                                 ? tr("Hospital link: %1 sent, %2 kept in the outbox (%3)").arg(sent).arg(kept).arg(why)
                                 : tr("Hospital link: %1 sent to the hospital").arg(sent));
                     });
    QObject::connect(m_hospital.get(), &CHospitalLink::EntrySent, m_pMainWnd.get(),
                     [this](const Hl7::OutboxEntry& entry, const QString& documentSha) {
                         // The hash is taken over the message itself, while documentSha identifies
                         // the examination it was made from; the control ID ties the entry to the
                         // outbox.
                         PendingAudit sent;
                         sent.event.kind = AuditEvent::Kind::Sent;
                         sent.event.target = m_hospital->Settings().endpoint.Url();
                         sent.event.detail = entry.controlId;
                         sent.event.sha256 = RegisterStamp::Sha256(entry.message);
                         sent.documentSha = documentSha;
                         m_register->Record(sent);
                     });
    QObject::connect(m_hospital.get(), &CHospitalLink::ListenerNote, m_pMainWnd.get(),
                     [this](const QString& text) { m_pMainWnd->StatusBar()->showMessage(text); });
    // Tested after the connections are made, and not a reason to stop: pending entries are still
    // handed to SendPending.
    if (!m_hospital->StartProblem().isEmpty())
        ShowMessageBox(m_hospital->StartProblem(), Mb::Ok | Mb::IconWarning, m_pMainWnd.get());
    // What an earlier run left unacknowledged goes again now.
    m_hospital->SendPending();
}

void CKelApp::StartRegister()
{
    // Days after which the status bar reminds of a verified backup (0: never).
    static constexpr char kBackupReminderKey[] = "Register/BackupReminderDays";
    // Choose may fill this text and still returns settings to work with. The message waits until
    // the end, when the client exists and start-up can go on.
    QString error;
    m_register = std::make_unique<CRegisterClient>(
        RegisterSettings::Choose(qEnvironmentVariable(RegisterSettings::kEnvironment), *m_settings, &error),
        Clinical::ClinicalSettings::Load(*m_settings), m_pMainWnd.get(),
        m_strDataFolder.isEmpty() ? QString() : QDir(m_strDataFolder).filePath(QStringLiteral("pending/register")),
        // The user's data folder's: AuditAnchors::DefaultFile() when Kel runs for its user.
        m_strDataFolder.isEmpty() ? QString() : QDir(m_strDataFolder).filePath(QStringLiteral("audit-anchors")));
    // A missing key gives the default. Text that is not a number becomes 0 through toInt, which
    // turns the reminder off.
    m_register->SetBackupReminderDays(
        m_settings->value(QLatin1String(kBackupReminderKey), CRegisterClient::kDefaultReminderDays).toInt());
    m_register->m_showStatus = [this](const QString& text) {
        if (m_pMainWnd)
            m_pMainWnd->StatusBar()->showMessage(text);
    };
    if (!error.isEmpty())
        ShowMessageBox(error, Mb::Ok | Mb::IconWarning, m_pMainWnd.get());
}

// The exit code reports the print alone: 0 when it was done, 1 when not. A note from the print job
// goes to standard error without changing the code, and the window is closed in both cases.
std::optional<int> CKelApp::PrintAndEnd(const QString& strPrinter)
{
    CKelView* view = m_pMainWnd->GetActiveView();
    const bool printed = view->OnFilePrintDirect(strPrinter);
    if (printed) {
        if (const QString note = view->PrintJob().LastNote(); !note.isEmpty())
            Say(stderr, note);
    }
    m_pMainWnd->close();
    return printed ? 0 : 1;
}

void CKelApp::OnFilePrintSetup()
{
    m_pMainWnd->GetActiveView()->OnFilePrintSetup();
}

void CKelApp::OnAppAbout()
{
    // The dialog lives on the stack, which works because RunModalDialog returns after it has been
    // closed.
    CAboutDlg aboutDlg(m_pMainWnd.get());
    RunModalDialog(aboutDlg);
}
