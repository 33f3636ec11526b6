/*
 * Stands between the windows and the register: calls are posted as jobs to a worker on a thread of
 * its own, and answers return as signals on the client's thread. Requests for data return a ticket
 * that their answer carries. An import and a backup each run on a further thread with a copy of
 * the settings, and post their results back through CRegisterAnswers. Start and Stop make and end
 * the worker, and Reconfigure uses both to change registers; the open document's path and version
 * are kept here so that a new worker can be told of them.
 */
#include "registerui/registerclient.h"

#include "platform/nativefile.h"

#include "document/examdocument.h"

#include "document/keldoc.h"

#include "document/sdidocument.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "registerui/conflictdlg.h"
#include "registerui/passworddlg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

namespace {

// An import and a backup can run at the same time, so each opens the register under a name of its
// own.
constexpr char kImportConnection[] = "kel-register-import";
constexpr char kBackupConnection[] = "kel-register-backup";
// Progress is told every so many documents (and at the last).
constexpr int kProgressEvery = 25;

// The report file beside a document as it is now (null when there is none),
// registered with the document's bytes.
QByteArray ReportBeside(const QString& path)
{
    QByteArray report;
    if (NativeFile::ReadWhole(CKelDoc::ReportPathOf(path), report, nullptr, ExamDocument::kMostDocumentBytes)
        != NativeFile::ReadResult::Read)
        return {};
    // An empty report file must stay distinct from none: a null array means no report, and
    // restoring writes a report file whenever the array is not null.
    return report.isNull() ? QByteArray("") : report;
}

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(SdiDocument::ReadableName(path));
}

}

CRegisterClient::CRegisterClient(const RegisterConfig& config, const Clinical::ClinicalSettings& clinical,
                                 QWidget* pOwner, const QString& pendingFolder, const QString& anchorsFile)
    : m_config(config)
    , m_clinical(clinical)
    , m_pOwner(pOwner)
    , m_strPendingFolder(pendingFolder)
    , m_strAnchorsFile(anchorsFile)
{
    // Connected before Start, which may already ask for the last backups.
    connect(this, &CRegisterClient::BackupsFound, this, &CRegisterClient::OnBackupsFound);
    Start(true);
}

CRegisterClient::~CRegisterClient()
{
    // A deadline of 10 seconds gives a wait of 11. Stop applies it to the import, the backup and
    // the worker in turn, so leaving can take up to three such waits.
    Stop(std::chrono::seconds(m_config.deadlineSeconds + 1));
}

// Jobs posted here wait in the worker's queue until the thread runs, and then run in the order
// posted. The worker is moved to its thread first, so that they are queued there and not on the
// client's.
void CRegisterClient::Start(bool bFirst)
{
    if (IsOff())
        return;
    m_pThread = new QThread(this);
    m_pThread->setObjectName(QStringLiteral("register"));
    // The audit events get a folder beside the pending one: /data/pending gives /data/audit. An
    // empty setting stays empty, as it would otherwise become a path relative to the current
    // folder.
    const QString auditFolder = m_strPendingFolder.isEmpty()
        ? QString()
        : QFileInfo(m_strPendingFolder).dir().filePath(QStringLiteral("audit"));
    m_pWorker = new CRegisterWorker(this, m_config, m_clinical, m_strPendingFolder, auditFolder, m_strAnchorsFile);
    m_pWorker->moveToThread(m_pThread);
    // The worker and its connection end on their own thread.
    connect(m_pThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    // Answers reach this client while it lives, and no longer.
    m_pWorker->ConnectTo(this);
    // A worker started by Reconfigure does not know the open document; this tells it which
    // examination and version the document is, before any later save is posted.
    if (m_documentExam)
        Run([w = m_pWorker, path = m_strDocumentPath, exam = *m_documentExam] { w->Adopt(path, exam); });
    if (bFirst)
        Run([w = m_pWorker] { w->RegisterKept(); });
    // Whether the register's last verified backup is recent enough, once at the start.
    if (bFirst && m_nReminderDays > 0)
        m_nReminderTicket = AskLastBackups();
    m_pThread->start();
}

namespace {

// A thread that ends within the wait is deleted; one still waiting on the
// register deletes itself when it ends (or ends with the program).
void Release(QThread* pThread, std::chrono::milliseconds wait)
{
    // Deleting a QThread that still runs ends the program, so only one that finished within the
    // wait is deleted here.
    if (pThread->wait(QDeadlineTimer(wait))) {
        delete pThread;
        return;
    }
    // Without this the client's destructor would delete the running thread as its child.
    pThread->setParent(nullptr);
    QObject::connect(pThread, &QThread::finished, pThread, &QObject::deleteLater);
    // The thread may have ended between the wait and the connection, and its signal would then be
    // missed. A second deleteLater on the same object does no harm.
    if (pThread->isFinished())
        pThread->deleteLater();
}

}

// Ends the import, the backup and the worker, each given the same wait. The pointers are cleared
// whether or not the threads have ended, so from then on Run drops jobs and ImportRunning and
// BackupRunning say no.
void CRegisterClient::Stop(std::chrono::milliseconds wait)
{
    CancelImport();
    if (m_pImport) {
        Release(m_pImport, wait);
        m_pImport = nullptr;
    }
    if (m_pBackup) {
        Release(m_pBackup, wait);
        m_pBackup = nullptr;
    }
    if (!m_pThread)
        return;
    // Set directly and not as a job, so the worker can see it while earlier jobs are still
    // waiting.
    m_pWorker->m_bClosing = true;
    // After the jobs already posted: the save in hand is registered first.
    QMetaObject::invokeMethod(
        m_pWorker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    Release(m_pThread, wait);
    m_pThread = nullptr;
    m_pWorker = nullptr;
}

// Queues a job on the worker's thread and returns at once. With the register off there is no
// worker and the job is dropped, so a method that returns a ticket still returns one, but no
// answer follows it.
template <class Job>
void CRegisterClient::Run(Job&& job)
{
    if (m_pWorker)
        QMetaObject::invokeMethod(m_pWorker, std::forward<Job>(job), Qt::QueuedConnection);
}

// Replaces the worker by one with the new settings. A running import is cancelled; a running
// backup goes on with the settings it copied.
void CRegisterClient::Reconfigure(const RegisterConfig& config)
{
    RegisterConfig chosen = config;
    // The password typed in this session is carried into the copy that is compared, so that it
    // does not count as a change by itself.
    chosen.password = m_config.password;
    if (chosen == m_config) {
        // Told even when nothing changed, so that an open window asks the register again.
        emit Available();
        return;
    }
    // The old worker finishes what it holds on its own; nothing here waits for it.
    Stop(std::chrono::milliseconds(0));
    if (chosen.engine != m_config.engine || chosen.host != m_config.host || chosen.port != m_config.port
        || chosen.database != m_config.database || chosen.file != m_config.file)
        m_documentExam.reset(); // another register: the document is not known there
    // Faults already told and the password question belong to the old settings; clearing both lets
    // them come up again.
    m_config = config;
    m_told.clear();
    m_bPasswordAsked = false;
    Start(false);
    emit Available();
}

void CRegisterClient::DocumentOpened(const QByteArray& bytes, const QString& path)
{
    // The file's time and the report are read here, while the job is made, so the worker gets them
    // as they were at opening and not as they are when its turn comes.
    const QDateTime fileTime = QFileInfo(path).lastModified();
    Run([w = m_pWorker, bytes, path, fileTime, report = ReportBeside(path)] {
        w->Opened(bytes, path, fileTime, report);
    });
}

void CRegisterClient::DocumentSaved(const QByteArray& bytes, const QString& path, bool bSameFile)
{
    Run([w = m_pWorker, bytes, path, bSameFile, report = ReportBeside(path)] {
        w->Saved(bytes, path, bSameFile, report);
    });
}

void CRegisterClient::Record(AuditEvent::Kind kind, const QByteArray& document, const QString& target,
                             const QString& detail, const QString& sha256)
{
    PendingAudit audit;
    audit.event.kind = kind;
    audit.event.target = target;
    audit.event.detail = detail;
    // Without document bytes the hash stays empty. The event's own hash is the one given, if any,
    // else the document's; a backup passes the hash of its file this way.
    audit.documentSha = document.isEmpty() ? QString() : RegisterStamp::Sha256(document);
    audit.event.sha256 = sha256.isEmpty() ? audit.documentSha : sha256;
    Record(audit);
}

void CRegisterClient::Record(const PendingAudit& audit)
{
    PendingAudit stamped = audit;
    // When it happened, not when the register took it.
    if (!stamped.event.at.isValid())
        stamped.event.at = QDateTime::currentDateTimeUtc();
    stamped.event.kelVersion = QCoreApplication::applicationVersion();
    Run([w = m_pWorker, stamped] { w->Record(stamped); });
}

int CRegisterClient::FetchHistory(const QString& examId)
{
    // All kinds of requests draw on one counter, so tickets of different kinds do not coincide and
    // a receiver can tell its answers by the number alone.
    const int ticket = ++m_nTicket;
    Run([w = m_pWorker, ticket, examId] { w->History(ticket, examId); });
    return ticket;
}

int CRegisterClient::AskLastBackups()
{
    const int ticket = ++m_nTicket;
    Run([w = m_pWorker, ticket] { w->LastBackups(ticket); });
    return ticket;
}

void CRegisterClient::OnBackupsFound(int ticket, const BackupTimes& times, const RegisterFault& fault)
{
    // Other callers of AskLastBackups get their answers by the same signal; just the ticket asked
    // for at the start leads to a reminder.
    if (ticket != m_nReminderTicket || fault || !m_showStatus || m_nReminderDays <= 0)
        return;
    m_nReminderTicket = 0;
    // With 30 days set, a backup verified 31 days ago brings the reminder and one of 29 days ago
    // does not.
    const QDateTime due = QDateTime::currentDateTimeUtc().addDays(-m_nReminderDays);
    if (!times.lastVerified.isValid())
        m_showStatus(tr("The register has no verified backup: make one under Option > Register..."));
    else if (times.lastVerified < due)
        m_showStatus(tr("The register's last verified backup is from %1: make one under Option > Register...")
                         .arg(QLocale().toString(times.lastVerified.toLocalTime(), QLocale::ShortFormat)));
}

bool CRegisterClient::StartBackup(const QString& file)
{
    if (IsOff() || BackupRunning())
        return false;
    // The finished thread object is kept until the next start or Stop, which is why running is
    // judged by isFinished and not by the pointer.
    delete m_pBackup; // the last one, finished
    // The settings are copied into the thread, so a later Reconfigure does not change them under
    // it. The lambda given to Answer runs on the client's thread, which is where OnBackupDone may
    // use the members.
    m_pBackup = QThread::create([this, config = m_config, file] {
        CRegisterAnswers answers;
        answers.ConnectTo(this);
        const BackupJob::Outcome outcome = BackupJob::Run(config, file, QLatin1String(kBackupConnection));
        emit answers.Answer([this, file, outcome] { OnBackupDone(file, outcome); });
    });
    m_pBackup->setObjectName(QStringLiteral("register backup"));
    m_pBackup->start();
    return true;
}

bool CRegisterClient::BackupRunning() const
{
    return m_pBackup && !m_pBackup->isFinished();
}

void CRegisterClient::OnBackupDone(const QString& file, const BackupJob::Outcome& outcome)
{
    const QString target = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    // Writing and verifying are separate events: a backup that was written but not verified leaves
    // just the first in the audit trail.
    if (outcome.written)
        Record(AuditEvent::Kind::BackedUp, QByteArray(), target, QString(), outcome.sha256);
    if (outcome.verified)
        Record(AuditEvent::Kind::BackupVerified, QByteArray(), target, QString(), outcome.sha256);
    emit BackupFinished(file, outcome);
}

void CRegisterClient::OnSearchIndexMissing(const QString& notice)
{
    if (m_showStatus)
        m_showStatus(tr("Patients' register: %1.").arg(notice));
}

int CRegisterClient::SearchPatients(const QString& typed)
{
    const int ticket = ++m_nTicket;
    // Checked here because the worker is used directly below, and not just through Run, which
    // copes with a missing one.
    if (IsOff())
        return ticket;
    // A search not yet begun is cancelled by this one: the worker skips it.
    m_pWorker->m_nLatestSearch = ticket;
    Run([w = m_pWorker, ticket, typed] { w->SearchPatients(ticket, typed); });
    return ticket;
}

int CRegisterClient::ListExaminations(const QString& patientId)
{
    const int ticket = ++m_nTicket;
    Run([w = m_pWorker, ticket, patientId] { w->ListExaminations(ticket, patientId); });
    return ticket;
}

int CRegisterClient::FetchDocument(const QString& examId)
{
    const int ticket = ++m_nTicket;
    Run([w = m_pWorker, ticket, examId] { w->Fetch(ticket, examId); });
    return ticket;
}

void CRegisterClient::OnRegistered(const QString& path, const std::optional<ExamVersion>& exam)
{
    // Kept for the next worker, which Start tells of it; an empty exam forgets the version known
    // before.
    m_strDocumentPath = path;
    m_documentExam = exam;
    if (exam)
        Run([w = m_pWorker, path, exam = *exam] { w->Adopt(path, exam); });
    emit Registered(path);
}

void CRegisterClient::OnRegistrationFault(const QString& path, const RegisterFault& fault, bool bSave)
{
    // A password just typed goes to the worker, which tries again, so the failure is not reported.
    // If the question is cancelled or was asked before, the fault goes the ordinary way below.
    if (fault.kind == RegisterFault::Kind::PasswordNeeded && AskPassword()) {
        Run([w = m_pWorker, password = m_config.password] {
            w->SetPassword(password);
            w->Retry();
        });
        emit Available();
        return;
    }
    if (m_showStatus) {
        // The newer schema is tested first, whether or not this was a save. Among the saves, a
        // passing fault promises an automatic registration, and any other one leaves it to the
        // next save.
        if (fault.kind == RegisterFault::Kind::NewerSchema)
            m_showStatus(tr("The examination is in its file \"%1\"; the register, made by a newer Kel, "
                            "is not written to.")
                             .arg(Shown(path)));
        else if (bSave && fault.IsPassing())
            m_showStatus(tr("The examination is saved in its file \"%1\"; Kel registers it as soon as "
                            "the register answers.")
                             .arg(Shown(path)));
        else if (bSave)
            m_showStatus(tr("The examination is saved in its file \"%1\"; it will be registered at "
                            "the next save.")
                             .arg(Shown(path)));
        else
            m_showStatus(tr("The examination \"%1\" is not in the register yet; it will be registered "
                            "at the next save.")
                             .arg(Shown(path)));
    }
    TellOnce(fault);
    emit RegistrationFailed(path, fault);
}

void CRegisterClient::OnConnected(RegisterConnection::Transport transport)
{
    // The status line is optional: without a function set for it, nothing is said.
    if (!m_showStatus)
        return;
    using Transport = RegisterConnection::Transport;
    switch (transport) {
    case Transport::Local: m_showStatus(tr("Connected to %1 on this PC.").arg(m_config.Describe())); break;
    case Transport::Encrypted:
        m_showStatus(tr("Connected to %1; the connection is encrypted.").arg(m_config.Describe()));
        break;
    case Transport::Plain:
        m_showStatus(tr("Connected to %1; the connection is NOT encrypted: ask the clinic's IT person to give the "
                        "server a certificate.")
                         .arg(m_config.Describe()));
        break;
    }
}

void CRegisterClient::OnConflict(const QString& path, const PatientIdentity& identity, const ExamChange& change)
{
    CConflictDlg dialog(m_pOwner, Shown(path), identity, change);
    RunModalDialog(dialog);
    const ConflictChoice choice = dialog.Choice();
    if (choice == ConflictChoice::Cancel && m_showStatus)
        m_showStatus(tr("The examination is saved in its file \"%1\"; the register keeps the version "
                        "saved on %2.")
                         .arg(Shown(path), change.host));
    // The choice goes to the worker in every case, Cancel included, so that the conflict is
    // settled there too.
    Run([w = m_pWorker, choice] { w->Resolve(choice); });
}

void CRegisterClient::TellOnce(const RegisterFault& fault)
{
    if (!fault || m_told.contains(int(fault.kind)))
        return;
    // Marked before the box opens, because events go on being handled while it is open and the
    // same kind of fault may arrive again. Reconfigure empties the set.
    m_told.insert(int(fault.kind));
    ShowMessageBox(fault.Message(m_config), Mb::Ok | Mb::IconWarning, m_pOwner);
}

bool CRegisterClient::AskPassword()
{
    // Once a session: a cancelled question is not asked again at every save.
    if (m_bPasswordAsked)
        return false;
    // Set before the dialog for the same reason: a fault that comes while it is open must not ask
    // a second time.
    m_bPasswordAsked = true;
    CPasswordDlg dialog(m_pOwner, m_config.Describe());
    if (RunModalDialog(dialog) != Mb::IdOk)
        return false;
    // In memory only, for this session.
    m_config.password = dialog.Password();
    return true;
}

// Returns false without starting when the register is off or an import is running. Otherwise the
// outcome comes by signals: refusals and progress as they happen, and ImportFinished at the end.
bool CRegisterClient::StartImport(const QStringList& folders)
{
    if (IsOff() || ImportRunning())
        return false;
    delete m_pImport; // the last one, finished
    // Each import has a flag of its own, so cancelling an old one cannot stop a new one. The
    // thread shares its ownership, which keeps the flag alive even after the client has let go of
    // it.
    m_importCancel = std::make_shared<std::atomic<bool>>(false);
    m_pImport = QThread::create([this, config = m_config, clinical = m_clinical, folders, cancel = m_importCancel] {
        CRegisterAnswers answers;
        // Posted answers run on the client's thread in the order they were posted, so
        // ImportFinished comes after every refusal and progress of its import.
        answers.ConnectTo(this);
        auto post = [&answers](auto&& reply) { emit answers.Answer(std::forward<decltype(reply)>(reply)); };
        auto refused = [&](const QString& file, const QString& why) {
            // File and reason are captured by value, since the references are gone by the time the
            // client's thread runs this.
            post([this, file, why] { emit ImportRefused(file, why); });
        };
        ImportSummary summary;
        {
            RegisterConnection connection(config, QLatin1String(kImportConnection));
            // When the connection fails the summary holds just the fault, and it is still posted
            // below, so a progress window learns of the end.
            summary.fault = connection.Open();
            if (!summary.fault) {
                RegisterStore store(connection);
                const QStringList files = FolderImport::DocumentsBelow(folders, refused);
                summary = FolderImport::Run(
                    store, files, clinical,
                    [&](int done, int total, const QString& file) {
                        if (done % kProgressEvery == 0 || done == total)
                            post([this, done, total, file] { emit ImportProgress(done, total, file); });
                    },
                    [&](const QString& file, const QString& why) { refused(file, why); }, cancel.get());
            }
        }
        // Posted outside the block, so the store and the connection are already destroyed when the
        // end is told.
        post([this, summary] { emit ImportFinished(summary); });
    });
    m_pImport->setObjectName(QStringLiteral("register import"));
    m_pImport->start();
    return true;
}

void CRegisterClient::CancelImport()
{
    // Asks the import to end and does not wait for it; ImportFinished still follows. Before the
    // first import there is no flag and nothing happens.
    if (m_importCancel)
        m_importCancel->store(true);
}

bool CRegisterClient::ImportRunning() const
{
    // The pointer outlives the run until the next start or Stop, so a finished thread counts as
    // not running.
    return m_pImport && !m_pImport->isFinished();
}
