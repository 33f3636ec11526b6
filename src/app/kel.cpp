#include "app/kel.h"

#include "app/aboutdlg.h"
#include "app/commandline.h"
#include "app/frametables.h"
#include "app/hospitallink.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/printjob.h"
#include "app/windowplacement.h"
#include "document/documentpages.h"
#include "document/workbaseline.h"
#include "exchange/hospitalresult.h"
#include "pages/asehistory.h"
#include "pages/exampage.h"
#include "platform/inputblocker.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/nativefile.h"
#include "platform/say.h"
#include "platform/temporaryfile.h"
#include "register/registerstamp.h"
#include "registerui/registerclient.h"
#include "report/audiologyst.h"
#include "report/formprinter.h"
#include "report/picturesize.h"
#include "report/printform.h"
#include "report/printstatus.h"
#include "report/report.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <optional>

#ifndef KEL_VERSION
#define KEL_VERSION "0"
#endif

namespace {

// How often a document handed over while a dialog is open looks again whether the program is free.
constexpr int kHandOverRetryMs = 100;

QString FileFilters()
{
    return CKelApp::tr("%1 (*%2);;All Files (*)").arg(ShownDocumentTypeName(), DocumentString(DocField::FilterExt));
}

QString AskFolder(QWidget* pParent, const QString& strProposal)
{
    QFileDialog dialog(pParent, CKelApp::tr("Choose a Folder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(strProposal);
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString AskBackupName(QWidget* pParent, const QString& strProposal)
{
    QFileDialog dialog(pParent, CKelApp::tr("Back Up the Register"));
    dialog.setNameFilter(CKelApp::tr("Register backups (*.kelbackup)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kelbackup"));
    dialog.setDirectory(QFileInfo(strProposal).absolutePath());
    dialog.selectFile(QFileInfo(strProposal).fileName());
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString AskFileName(QWidget* pParent, CKelApp::FileDialog kind, const QString& strProposal)
{
    if (kind == CKelApp::FileDialog::Folder)
        return AskFolder(pParent, strProposal);
    if (kind == CKelApp::FileDialog::Backup)
        return AskBackupName(pParent, strProposal);
    const bool save = kind == CKelApp::FileDialog::Save;
    QFileDialog dialog(pParent, save ? CKelApp::tr("Save As") : CKelApp::tr("Open"));
    dialog.setNameFilter(FileFilters());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension becomes a ".kel" document.
    dialog.setDefaultSuffix(DocumentString(DocField::FilterExt).mid(1));
    const QFileInfo proposal(strProposal);
    dialog.setDirectory(proposal.isDir() ? strProposal : proposal.absolutePath());
    if (save)
        dialog.selectFile(proposal.fileName());
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The working files every run may replace: the eight state files and the five others.
QStringList WorkingFileNames()
{
    QStringList names;
    for (const DocumentPage& page : DocumentPages())
        names << QString::fromLatin1(page.stateFile).mid(1);
    for (const char* file :
         {CReport::kFile, CAudiologist::kFile, PrintStatus::kFile, CPictureSize::kFile, WorkBaseline::kFile})
        names << QString::fromLatin1(file).mid(1);
    return names;
}

// While it exists, message boxes are not shown: their texts go to standard
// error (unless a capture of the caller's takes them already).
class ConsoleMessages {
public:
    ConsoleMessages()
    {
        if (!MessageCapture::Active())
            m_capture.emplace();
    }
    ~ConsoleMessages()
    {
        if (!m_capture)
            return;
        // Each of the message's own lines, its outside text (file names) escaped.
        for (const QString& text : m_capture->Texts()) {
            for (const QString& line : text.split(u'\n'))
                Say(stderr, line);
        }
    }
    ConsoleMessages(const ConsoleMessages&) = delete;
    ConsoleMessages& operator=(const ConsoleMessages&) = delete;

private:
    std::optional<MessageCapture> m_capture;
};

}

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
        if (QFileInfo(folder).isDir())
            m_strDocDir = folder;
    }
    // What the register's audit trail names as the program that wrote an event.
    QCoreApplication::setApplicationVersion(QStringLiteral(KEL_VERSION));
}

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
    if (cmdInfo.Prints())
        console.emplace();
    CreateMainWindow();
    if (cmdInfo.Prints())
        m_pMainWnd->GetActiveView()->LeaveInstrumentUngreeted();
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
        if (opened == StartOpen::Failed || (opened == StartOpen::Declined && cmdInfo.Prints()))
            return 1;
        if (opened == StartOpen::Declined)
            ShowResumedWork();
    }
    if (cmdInfo.Prints())
        return PrintAndEnd(cmdInfo.m_strPrinterName);
    WindowPlacement::Show(*m_pMainWnd, *m_settings);
    return std::nullopt;
}

CKelApp::StartOpen CKelApp::OpenAtStart(const QString& strPath)
{
    // The working folder may hold work no document has: the last run
    // crashed, or its session ended before a save.
    if (HoldsUnsavedWork(m_strWorkDir) && m_doc.ResumeFromBaseline() && m_doc.IsModified()) {
        if (MessagesUnattended()) {
            if (!KeepUnsavedWork(strPath))
                return StartOpen::Failed;
        } else {
            switch (ShowMessageBox(tr("Save changes to %1?").arg(DocumentName()), Mb::YesNoCancel | Mb::IconQuestion,
                                   m_pMainWnd.get())) {
            case Mb::IdYes:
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
    if (strPdf.isEmpty()) {
        m_register->Record(AuditEvent::Kind::Printed, m_doc.FileBytes(), form);
        return;
    }
    QByteArray pdf;
    NativeFile::ReadWhole(strPdf, pdf);
    m_register->Record(AuditEvent::Kind::SavedPdf, m_doc.FileBytes(),
                       QDir::toNativeSeparators(QFileInfo(strPdf).absoluteFilePath()), form,
                       pdf.isEmpty() ? QString() : RegisterStamp::Sha256(pdf));
}

void CKelApp::StartHospitalLink()
{
    m_hospital = std::make_unique<CHospitalLink>(*m_settings, HospitalResult::DefaultDataFolder(), m_strWorkDir,
                                                 m_register->Config());
    QObject::connect(m_hospital.get(), &CHospitalLink::SendFinished, m_pMainWnd.get(),
                     [this](int sent, int kept, const QString& why) {
                         m_pMainWnd->StatusBar()->showMessage(
                             kept
                                 ? tr("Hospital link: %1 sent, %2 kept in the outbox (%3)").arg(sent).arg(kept).arg(why)
                                 : tr("Hospital link: %1 sent to the hospital").arg(sent));
                     });
    QObject::connect(m_hospital.get(), &CHospitalLink::EntrySent, m_pMainWnd.get(),
                     [this](const Hl7::OutboxEntry& entry, const QString& documentSha) {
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
    if (!m_hospital->StartProblem().isEmpty())
        ShowMessageBox(m_hospital->StartProblem(), Mb::Ok | Mb::IconWarning, m_pMainWnd.get());
    // What an earlier run left unacknowledged goes again now.
    m_hospital->SendPending();
}

void CKelApp::StartRegister()
{
    // Days after which the status bar reminds of a verified backup (0: never).
    static constexpr char kBackupReminderKey[] = "Register/BackupReminderDays";
    QString error;
    m_register = std::make_unique<CRegisterClient>(
        RegisterSettings::Choose(qEnvironmentVariable(RegisterSettings::kEnvironment), *m_settings, &error),
        Clinical::ClinicalSettings::Load(*m_settings), m_pMainWnd.get(),
        m_strDataFolder.isEmpty() ? QString() : QDir(m_strDataFolder).filePath(QStringLiteral("pending/register")),
        // The user's data folder's: AuditAnchors::DefaultFile() when Kel runs for its user.
        m_strDataFolder.isEmpty() ? QString() : QDir(m_strDataFolder).filePath(QStringLiteral("audit-anchors")));
    m_register->SetBackupReminderDays(
        m_settings->value(QLatin1String(kBackupReminderKey), CRegisterClient::kDefaultReminderDays).toInt());
    m_register->m_showStatus = [this](const QString& text) {
        if (m_pMainWnd)
            m_pMainWnd->StatusBar()->showMessage(text);
    };
    if (!error.isEmpty())
        ShowMessageBox(error, Mb::Ok | Mb::IconWarning, m_pMainWnd.get());
}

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

void CKelApp::OnDocumentChanged()
{
    m_pMainWnd->OnUpdateFrameTitle();
    m_pMainWnd->GetActiveView()->OnInitialUpdate();
}

void CKelApp::OnFileNew()
{
    NewExamination();
}

bool CKelApp::NewExamination()
{
    if (!SaveModified() || !m_doc.NewDocument())
        return false;
    OnDocumentChanged();
    return true;
}

void CKelApp::OnFileOpen()
{
    const QString path = PromptFileName(FileDialog::Open, m_strDocDir);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CKelApp::OnOpenRecentFile(int nIndex)
{
    const QString path = m_recentFiles.At(nIndex);
    if (!path.isEmpty() && !OpenDocumentFile(path))
        m_recentFiles.Remove(nIndex);
}

bool CKelApp::OpenDocumentFile(const QString& strPath)
{
    // As a single-document program does: opening the open document again
    // leaves it as it is (reading it would throw away what was read since).
    if (!m_doc.GetPathName().isEmpty() && NativeFile::SameFile(strPath, m_doc.GetPathName())) {
        RememberDocument();
        return true;
    }
    if (!SaveModified())
        return false;
    if (!m_doc.OpenDocument(strPath, m_pMainWnd.get()))
        return false;
    OnDocumentOpened();
    return true;
}

void CKelApp::OpenHandedDocument(const QString& strPath)
{
    CMainFrame* frame = m_pMainWnd.get();
    if (!frame)
        return;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || InputBlocker::AnyActive()) {
        QTimer::singleShot(kHandOverRetryMs, frame, [this, strPath] { OpenHandedDocument(strPath); });
        return;
    }
    // Another start hands a document over: what is typed on the shown page
    // goes to its file first, whatever comes of the hand-over.
    if (frame->GetActiveView()->ShownPageEdited())
        frame->GetActiveView()->SaveShownPage();
    if (frame->isMinimized())
        frame->showNormal();
    frame->raise();
    frame->activateWindow();
    if (strPath.isEmpty())
        return;
    // A start with a document: with nobody there to answer "Save changes?",
    // the unsaved work is kept in a recovery copy before the document replaces it.
    const bool reopening = !m_doc.GetPathName().isEmpty() && NativeFile::SameFile(strPath, m_doc.GetPathName());
    if (!reopening && MessagesUnattended() && frame->GetActiveView()->SaveShownPage() && m_doc.IsModified()
        && !KeepUnsavedWork(strPath))
        return;
    OpenDocumentFile(strPath);
    frame->OnUpdateCommandUi();
    frame->OnUpdateFrameTitle();
}

void CKelApp::OnDocumentOpened()
{
    m_register->DocumentOpened(m_doc.FileBytes(), m_doc.GetPathName());
    RememberDocument();
    OnDocumentChanged();
}

void CKelApp::OnDocumentSaved(bool bSameExamination)
{
    m_register->DocumentSaved(m_doc.FileBytes(), m_doc.GetPathName(), bSameExamination);
    RememberDocument();
    if (m_hospital && m_hospital->Settings().sendAfterSave && m_hospital->Settings().endpoint.IsSet()) {
        QString why;
        if (!m_hospital->SendExamination(m_doc.GetTitle(), why, RegisterStamp::Sha256(m_doc.FileBytes())))
            m_pMainWnd->StatusBar()->showMessage(tr("Not sent to the hospital: %1").arg(why));
    }
    m_pMainWnd->OnUpdateFrameTitle();
}

void CKelApp::RememberDocument()
{
    m_recentFiles.Add(m_doc.GetPathName());
    m_strDocDir = QFileInfo(m_doc.GetPathName()).absolutePath();
}

bool CKelApp::SaveModified()
{
    // What is typed on the shown page counts too. A page that cannot write
    // it keeps it on screen: nothing that would throw it away may go on.
    CKelView* view = m_pMainWnd ? m_pMainWnd->GetActiveView() : nullptr;
    if (view && !view->SaveShownPage())
        return false;
    if (!m_doc.IsModified())
        return true;
    const QString name = DocumentName();
    // Unattended (automation, a bench), No: a file dialog would wait for ever,
    // and the state files keep the examination for the next start.
    switch (ShowMessageBox(tr("Save changes to %1?").arg(name),
                           Mb::YesNoCancel | Mb::IconQuestion | Mb::UnattendedButton2, m_pMainWnd.get())) {
    case Mb::IdYes: return DoSave(m_doc.GetPathName());
    case Mb::IdNo: return true;
    default: return false;
    }
}

void CKelApp::OnFileSave()
{
    DoSave(m_doc.GetPathName());
}

void CKelApp::OnFileSaveAs()
{
    DoSave(QString());
}

bool CKelApp::DoSave(const QString& strPath)
{
    // A document without what is typed on the shown page would not be the
    // one the user sees; the name proposed is the one typed there.
    if (!m_pMainWnd->GetActiveView()->SaveShownPage())
        return false;
    QString path = strPath;
    const QFileInfo existing(path);
    if (path.isEmpty() || (existing.exists() && !existing.isWritable())) {
        path = PromptFileName(FileDialog::Save, strPath.isEmpty() ? ProposedName() : strPath);
        if (path.isEmpty())
            return false;
    }
    // Another PC's save of a shared file is never written over without asking.
    if (m_doc.ChangedOnDisk(path)) {
        switch (ShowMessageBox(tr("\"%1\" was changed by another program or PC since it was opened or saved here. "
                                  "Save this examination under another name (Yes), save over the other change "
                                  "(No), or do not save now (Cancel)?")
                                   .arg(DocumentName()),
                               Mb::YesNoCancel | Mb::IconWarning, m_pMainWnd.get())) {
        case Mb::IdYes:
            path = PromptFileName(FileDialog::Save, ProposedName());
            if (path.isEmpty())
                return false;
            return DoSave(path); // the same file chosen again asks again
        case Mb::IdNo: break;
        default: return false;
        }
    }
    if (!m_doc.SaveDocument(path, m_pMainWnd.get()))
        return false;
    // Saved over the file that was open: the same examination, its next version.
    OnDocumentSaved(!strPath.isEmpty() && path == strPath);
    return true;
}

QString CKelApp::ProposedName() const
{
    // The patient's family and name, as printing names its PDF; without
    // them the title up to the first character a file name cannot hold.
    CCaseHistory history(nullptr, m_strWorkDir);
    history.LoadState();
    QString name = FormPrinter::FileNameOf(
        QStringLiteral("%1 %2").arg(history.m_strFamily.trimmed(), history.m_strName.trimmed()).trimmed());
    if (name.isEmpty())
        name = m_doc.GetTitle().section('/', 0, 0);
    const QString ext = DocumentString(DocField::FilterExt);
    if (!name.endsWith(ext, Qt::CaseInsensitive))
        name += ext;
    return QDir(m_strDocDir).filePath(name);
}

QString CKelApp::PromptFileName(FileDialog kind, const QString& strProposal)
{
    if (m_prompt)
        return m_prompt(kind, strProposal);
    return AskFileName(m_pMainWnd.get(), kind, strProposal);
}

void CKelApp::OnFilePrintSetup()
{
    m_pMainWnd->GetActiveView()->OnFilePrintSetup();
}

void CKelApp::OnAppAbout()
{
    CAboutDlg aboutDlg(m_pMainWnd.get());
    RunModalDialog(aboutDlg);
}
