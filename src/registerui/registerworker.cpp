#include "registerui/registerworker.h"

#include "document/examdocument.h"
#include "platform/pendingwork.h"
#include "register/registerconnection.h"
#include "register/registerstore.h"
#include "registerui/registerclient.h"

#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// The workers' connections: a worker told to end may still finish its
// registration while the next one starts.
constexpr char kConnectionName[] = "kel-register-%1";
std::atomic<int> g_nWorkers;

// Tries again after 0 s (a connection the server dropped, as at its
// restart, is made anew at once), then 1, 2, 4 ... s, at most a minute.
constexpr int kFirstRetryMs = 1000;
constexpr int kLongestRetryMs = 60000;

}

CRegisterWorker::CRegisterWorker(CRegisterClient* pClient, const RegisterConfig& config,
                                 const Clinical::ClinicalSettings& clinical, const QString& pendingFolder,
                                 const QString& auditFolder, const QString& anchorsFile)
    : m_pClient(pClient)
    , m_clinical(clinical)
    , m_connection(std::make_unique<RegisterConnection>(
          config, QString::fromLatin1(kConnectionName).arg(g_nWorkers.fetch_add(1) + 1)))
    , m_kept(pendingFolder.isEmpty() ? nullptr : std::make_unique<PendingWork>(pendingFolder))
    , m_audit(auditFolder, anchorsFile)
{
}

CRegisterWorker::~CRegisterWorker() = default;

void CRegisterWorker::ReplyFault(const QString& path, const RegisterFault& fault, bool bSave)
{
    Post([client = m_pClient, path, fault, bSave] { client->OnRegistrationFault(path, fault, bSave); });
    RetryLater(fault);
}

void CRegisterWorker::ReplyRegistered(const QString& path)
{
    m_nRetryDelayMs = 0;
    Post([client = m_pClient, path, exam = m_exam] { client->OnRegistered(path, exam); });
}

void CRegisterWorker::RetryLater(const RegisterFault& fault)
{
    if (m_bClosing || m_bRetryPlanned || !fault.IsPassing())
        return;
    m_bRetryPlanned = true;
    const int delay = m_nRetryDelayMs;
    m_nRetryDelayMs = std::min(kLongestRetryMs, std::max(kFirstRetryMs, m_nRetryDelayMs * 2));
    QTimer::singleShot(delay, this, [this] {
        m_bRetryPlanned = false;
        if (!m_bClosing)
            Retry();
    });
}

void CRegisterWorker::CheckUnacknowledged(RegisterStore& store)
{
    if (m_strUnackedSha.isEmpty())
        return;
    RegisterFault fault;
    const std::optional<ExamVersion> found = store.Find(m_strUnackedSha, fault);
    if (fault)
        return;
    // Written after all: the examination is at that version now, and what
    // is registered next is its next version (never a second examination).
    if (found && (!m_unackedBase || found->id == m_unackedBase->id)) {
        m_exam = found;
        // The save in hand is the one written: it is that version, not a new examination.
        if (m_pending && ExamDocument::RegisterSha(m_pending->bytes) == m_strUnackedSha)
            m_pending->bNewExamination = false;
    }
    m_strUnackedSha.clear();
    m_unackedBase.reset();
}

void CRegisterWorker::Adopt(const QString& path, const ExamVersion& exam)
{
    // A worker ending after this one started may have registered a later version.
    const bool later = path == m_strPath && m_exam && m_exam->id == exam.id && m_exam->version < exam.version;
    if (!m_strPath.isEmpty() && !later)
        return;
    m_strPath = path;
    m_exam = exam;
}

bool CRegisterWorker::EnsureOpen(RegisterFault& fault, bool bWriting)
{
    // The program is ending: one try to reach the register, not one a job.
    if (m_bClosing && m_closingFault) {
        fault = *m_closingFault;
        return false;
    }
    const bool wasOpen = m_connection->IsOpen();
    fault = m_connection->Open();
    // A new connection: the status says how it travels.
    if (!wasOpen && m_connection->IsOpen() && m_connection->Config().engine == RegisterConfig::Engine::Server)
        Post([client = m_pClient, transport = m_connection->TransportOf()] { client->OnConnected(transport); });
    if (m_bClosing && fault && !m_connection->IsOpen())
        m_closingFault = fault;
    if (fault.kind == RegisterFault::Kind::NewerSchema && !bWriting)
        fault = {};
    if (!fault && !m_bIndexNoticeTold && !m_connection->SearchIndexNotice().isEmpty()) {
        // Told once: the register works without the index, only slower.
        m_bIndexNoticeTold = true;
        Post(
            [client = m_pClient, notice = m_connection->SearchIndexNotice()] { client->OnSearchIndexMissing(notice); });
    }
    return !fault;
}

void CRegisterWorker::SetPassword(const QString& password)
{
    m_connection->SetPassword(password);
}

std::optional<ExamEntry> CRegisterWorker::RecordOf(const Pending& pending) const
{
    std::optional<ExamEntry> record = ExamDocument::Record(pending.bytes, pending.path, pending.fileTime, m_clinical);
    if (record)
        record->report = pending.report;
    return record;
}

void CRegisterWorker::Opened(const QByteArray& bytes, const QString& path, const QDateTime& fileTime,
                             const QByteArray& report)
{
    m_strPath = path;
    m_exam.reset();
    m_strOpenedSha = ExamDocument::RegisterSha(bytes);
    // The last document's save not registered yet stays kept, for the next try.
    if (m_pending && !m_pending->keptId.isEmpty())
        m_bKeptLeft = true;
    m_pending.reset();
    m_bConflict = false;
    m_strExamSha.clear();
    m_opened = Pending{bytes, path, true, fileTime, QString(), report};
    RegisterOpened();
    PendingAudit opened;
    opened.event.kind = AuditEvent::Kind::Opened;
    opened.event.sha256 = m_strOpenedSha;
    opened.event.target = path;
    opened.documentSha = m_strOpenedSha;
    Record(opened);
}

void CRegisterWorker::RegisterOpened()
{
    RegisterFault fault;
    if (!m_opened || !EnsureOpen(fault, true)) {
        if (m_opened)
            ReplyFault(m_opened->path, fault, false);
        return;
    }
    RegisterStore store(*m_connection);
    if (std::optional<ExamVersion> known = store.Find(m_strOpenedSha, fault)) {
        m_exam = known;
        m_strExamSha = m_strOpenedSha;
    } else if (!fault) {
        // A document the register has never seen: a new examination.
        const std::optional<ExamEntry> record = RecordOf(*m_opened);
        if (!record) {
            m_opened.reset();
            return;
        }
        const RegisterOutcome outcome = store.Add(*record);
        fault = outcome.fault;
        if (outcome.result == RegisterOutcome::Result::Registered) {
            m_exam = outcome.exam;
            m_strExamSha = m_strOpenedSha;
            RememberAudit(store);
        }
    }
    if (fault) {
        ReplyFault(m_opened->path, fault, false);
        return;
    }
    const QString path = m_opened->path;
    m_opened.reset();
    ReplyRegistered(path);
}

void CRegisterWorker::Saved(const QByteArray& bytes, const QString& path, bool bSameFile, const QByteArray& report)
{
    if (!bSameFile || path != m_strPath) {
        // Another file: another examination, whatever the open one was.
        m_strPath = path;
        m_exam.reset();
        m_strExamSha.clear();
        m_strOpenedSha.clear();
    }
    // The save stands for the document now; what was opened is only looked up.
    m_opened.reset();
    const bool newExamination = !bSameFile || (m_pending && m_pending->bNewExamination);
    // A later save into the same file stands for the one before it, under the
    // same kept item; another file's save not registered yet stays kept.
    const bool sameFile = m_pending && bSameFile && m_pending->path == path;
    if (m_pending && !sameFile && !m_pending->keptId.isEmpty())
        m_bKeptLeft = true;
    const QString keptId = sameFile ? m_pending->keptId : QString();
    m_pending = Pending{bytes, path, newExamination, QDateTime(), keptId, report};
    KeepPending();
    // While the user is asked, a later save only brings the bytes the answer applies to.
    if (!m_bConflict)
        RegisterPending();
}

void CRegisterWorker::RegisterPending()
{
    RegisterFault fault;
    if (!m_pending)
        return;
    // A connection the server dropped (as at its restart) is only found out
    // by using it: it is made anew and the save tried once more at once.
    const bool wasOpen = m_connection->IsOpen();
    if (!EnsureOpen(fault, true)) {
        ReplyFault(m_pending->path, fault, true);
        return;
    }
    const std::optional<ExamEntry> record = RecordOf(*m_pending);
    if (!record) {
        PendingDone();
        m_pending.reset();
        return;
    }
    RegisterStore store(*m_connection);
    CheckUnacknowledged(store);
    // Opened while the register could not be reached: which examination it is, now.
    if (!m_exam && !m_pending->bNewExamination && !m_strOpenedSha.isEmpty())
        m_exam = store.Find(m_strOpenedSha, fault);
    const bool update = m_exam && !m_pending->bNewExamination;
    if (fault) {
        ReplyFault(m_pending->path, fault, true);
        return;
    }
    const RegisterOutcome outcome = update ? store.Update(*record, *m_exam) : store.Add(*record);
    if (outcome.result == RegisterOutcome::Result::Registered)
        RememberAudit(store);
    Settle(outcome, *record, update, wasOpen);
}

void CRegisterWorker::Settle(const RegisterOutcome& outcome, const ExamEntry& record, bool bUpdate, bool bWasOpen)
{
    const QString path = m_pending->path;
    switch (outcome.result) {
    case RegisterOutcome::Result::Registered:
    case RegisterOutcome::Result::Unchanged:
    case RegisterOutcome::Result::AlreadyThere:
        m_exam = outcome.exam;
        m_strExamSha = record.sha256;
        m_strOpenedSha.clear();
        PendingDone();
        m_pending.reset();
        ReplyRegistered(path);
        break;
    case RegisterOutcome::Result::Conflict:
        m_bConflict = true;
        m_change = outcome.change;
        Post([client = m_pClient, path, change = outcome.change, identity = record.identity] {
            client->OnConflict(path, identity, change);
        });
        break;
    case RegisterOutcome::Result::Failed:
        // The connection went while writing: the commit may have reached the register.
        if (outcome.fault.IsPassing()) {
            m_strUnackedSha = record.sha256;
            m_unackedBase = bUpdate ? m_exam : std::nullopt;
        }
        if (bWasOpen && outcome.fault.kind == RegisterFault::Kind::Unreachable && !m_connection->IsOpen()) {
            RegisterPending();
            return;
        }
        ReplyFault(path, outcome.fault, true);
        break;
    }
}

void CRegisterWorker::Resolve(ConflictChoice choice)
{
    if (!m_bConflict)
        return;
    m_bConflict = false;
    RecordConflictAnswer(choice);
    switch (choice) {
    case ConflictChoice::KeepBoth:
        if (m_pending)
            m_pending->bNewExamination = true;
        KeepPending();
        break;
    case ConflictChoice::Replace:
        // The version the user saw is the one replaced; a newer one asks again.
        if (m_change)
            m_exam = m_change->current;
        break;
    case ConflictChoice::Cancel:
        // The register keeps the other PC's version; the next save asks again.
        PendingDone();
        m_pending.reset();
        break;
    }
    m_change.reset();
    RegisterPending();
}

void CRegisterWorker::Retry()
{
    if (m_bKeptLeft)
        RegisterKept();
    RegisterOpened();
    if (!m_bConflict)
        RegisterPending();
    WriteAudit();
}
