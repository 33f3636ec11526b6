#include "registerui/registerworker.h"

#include "document/examdocument.h"
#include "registerui/registerclient.h"
#include "register/registerconnection.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"

#include <QThread>

namespace {

// The worker's connection; one worker runs at a time.
constexpr char kConnectionName[] = "kel-register";

}

CRegisterWorker::CRegisterWorker(CRegisterClient* pClient, const RegisterConfig& config,
                                 const Clinical::ClinicalSettings& clinical)
    : m_pClient(pClient)
    , m_clinical(clinical)
    , m_connection(std::make_unique<RegisterConnection>(config, QLatin1String(kConnectionName)))
{
}

CRegisterWorker::~CRegisterWorker() = default;

template <class Reply>
void CRegisterWorker::Post(Reply&& reply)
{
    QMetaObject::invokeMethod(m_pClient, std::forward<Reply>(reply), Qt::QueuedConnection);
}

void CRegisterWorker::ReplyFault(const QString& path, const RegisterFault& fault, bool bSave)
{
    Post([client = m_pClient, path, fault, bSave] { client->OnRegistrationFault(path, fault, bSave); });
}

bool CRegisterWorker::EnsureOpen(RegisterFault& fault, bool bWriting)
{
    // The program is ending: one try to reach the register, not one a job.
    if (m_bClosing && m_closingFault) {
        fault = *m_closingFault;
        return false;
    }
    fault = m_connection->Open();
    if (m_bClosing && fault && !m_connection->IsOpen())
        m_closingFault = fault;
    if (fault.kind == RegisterFault::Kind::NewerSchema && !bWriting)
        fault = {};
    if (!fault && !m_bIndexNoticeTold && !m_connection->SearchIndexNotice().isEmpty()) {
        // Told once: the register works without the index, only slower.
        m_bIndexNoticeTold = true;
        Post([client = m_pClient, notice = m_connection->SearchIndexNotice()] { client->OnSearchIndexMissing(notice); });
    }
    return !fault;
}

void CRegisterWorker::SetPassword(const QString& password)
{
    m_connection->SetPassword(password);
}

void CRegisterWorker::Opened(const QByteArray& bytes, const QString& path, const QDateTime& fileTime)
{
    m_strPath = path;
    m_exam.reset();
    m_strOpenedSha = RegisterStamp::Sha256(bytes);
    m_pending.reset();
    m_bConflict = false;
    m_opened = Pending{bytes, path, true, fileTime};
    RegisterOpened();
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
    } else if (!fault) {
        // A document the register has never seen: a new examination.
        const std::optional<ExamEntry> record = ExamDocument::Record(m_opened->bytes, m_opened->path, m_opened->fileTime, m_clinical);
        if (!record) {
            m_opened.reset();
            return;
        }
        const RegisterOutcome outcome = store.Add(*record);
        fault = outcome.fault;
        if (outcome.result == RegisterOutcome::Result::Registered)
            m_exam = outcome.exam;
    }
    if (fault) {
        ReplyFault(m_opened->path, fault, false);
        return;
    }
    const QString path = m_opened->path;
    m_opened.reset();
    Post([client = m_pClient, path] { client->OnRegistered(path); });
}

void CRegisterWorker::Saved(const QByteArray& bytes, const QString& path, bool bSameFile)
{
    if (!bSameFile || path != m_strPath) {
        // Another file: another examination, whatever the open one was.
        m_strPath = path;
        m_exam.reset();
        m_strOpenedSha.clear();
    }
    // The save stands for the document now; what was opened is only looked up.
    m_opened.reset();
    const bool newExamination = !bSameFile || (m_pending && m_pending->bNewExamination);
    m_pending = Pending{bytes, path, newExamination, QDateTime()};
    // While the user is asked, a later save only brings the bytes the answer applies to.
    if (!m_bConflict)
        RegisterPending();
}

void CRegisterWorker::RegisterPending()
{
    RegisterFault fault;
    if (!m_pending)
        return;
    if (!EnsureOpen(fault, true)) {
        ReplyFault(m_pending->path, fault, true);
        return;
    }
    const std::optional<ExamEntry> record = ExamDocument::Record(m_pending->bytes, m_pending->path, QDateTime(), m_clinical);
    if (!record) {
        m_pending.reset();
        return;
    }
    RegisterStore store(*m_connection);
    // Opened while the register could not be reached: which examination it is, now.
    if (!m_exam && !m_pending->bNewExamination && !m_strOpenedSha.isEmpty())
        m_exam = store.Find(m_strOpenedSha, fault);
    const bool update = m_exam && !m_pending->bNewExamination;
    const RegisterOutcome outcome = fault ? RegisterOutcome{RegisterOutcome::Result::Failed, {}, {}, fault}
                                          : (update ? store.Update(*record, *m_exam) : store.Add(*record));
    const QString path = m_pending->path;
    switch (outcome.result) {
    case RegisterOutcome::Result::Registered:
    case RegisterOutcome::Result::Unchanged:
    case RegisterOutcome::Result::AlreadyThere:
        m_exam = outcome.exam;
        m_strOpenedSha.clear();
        m_pending.reset();
        Post([client = m_pClient, path] { client->OnRegistered(path); });
        break;
    case RegisterOutcome::Result::Conflict:
        m_bConflict = true;
        m_change = outcome.change;
        Post([client = m_pClient, path, change = outcome.change, identity = record->identity] {
            client->OnConflict(path, identity, change);
        });
        break;
    case RegisterOutcome::Result::Failed: ReplyFault(path, outcome.fault, true); break;
    }
}

void CRegisterWorker::Resolve(ConflictChoice choice)
{
    if (!m_bConflict)
        return;
    m_bConflict = false;
    switch (choice) {
    case ConflictChoice::KeepBoth:
        if (m_pending)
            m_pending->bNewExamination = true;
        break;
    case ConflictChoice::Replace:
        // The version the user saw is the one replaced; a newer one asks again.
        if (m_change)
            m_exam = m_change->current;
        break;
    case ConflictChoice::Cancel:
        // The register keeps the other PC's version; the next save asks again.
        m_pending.reset();
        break;
    }
    m_change.reset();
    RegisterPending();
}

void CRegisterWorker::Retry()
{
    RegisterOpened();
    if (!m_bConflict)
        RegisterPending();
}

void CRegisterWorker::SearchPatients(int ticket, const QString& typed)
{
    if (ticket < m_nLatestSearch)
        return;
    RegisterFault fault;
    std::vector<PatientRow> rows;
    if (!m_bClosing && EnsureOpen(fault, false))
        rows = RegisterSearch(*m_connection).Patients(typed, CRegisterClient::kMostPatients, fault);
    Post([client = m_pClient, ticket, rows = std::move(rows), fault] { emit client->PatientsFound(ticket, rows, fault); });
}

void CRegisterWorker::ListExaminations(int ticket, const QString& patientId)
{
    RegisterFault fault;
    std::vector<ExamRow> rows;
    if (!m_bClosing && EnsureOpen(fault, false))
        rows = RegisterSearch(*m_connection).Examinations(patientId, fault);
    Post([client = m_pClient, ticket, rows = std::move(rows), fault] {
        emit client->ExaminationsFound(ticket, rows, fault);
    });
}

void CRegisterWorker::Fetch(int ticket, const QString& examId)
{
    RegisterFault fault;
    ExamRow row;
    QByteArray bytes;
    if (!m_bClosing && EnsureOpen(fault, false)) {
        RegisterSearch search(*m_connection);
        if (std::optional<ExamRow> found = search.Examination(examId, fault)) {
            row = *found;
            bytes = search.Document(examId, fault).value_or(QByteArray());
        } else if (!fault) {
            fault = {RegisterFault::Kind::Failed, tr("the examination is no longer in the register")};
        }
    }
    Post([client = m_pClient, ticket, row, bytes, fault] { emit client->DocumentFetched(ticket, row, bytes, fault); });
}
