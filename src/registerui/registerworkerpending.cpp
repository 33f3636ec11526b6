/*
 * Carries document saves and audit events that the register has not taken yet until they are
 * written. The save in hand is kept under one id and its item removed once it is settled; saves
 * left from before are replayed one by one, and the audit events follow. Both need EnsureOpen to
 * succeed first, and a passing fault goes to RetryLater, which leads back here through Retry.
 */
#include "registerui/registerworker.h"

#include "platform/pendingwork.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "registerui/pendingregistration.h"
#include "registerui/registerclient.h"

void CRegisterWorker::KeepPending()
{
    if (!m_kept || !m_pending)
        return;
    if (m_pending->keptId.isEmpty())
        m_pending->keptId = RegisterStamp::NewId();
    // The version known and the opened SHA-256 go along, so that a later run can tell which
    // examination this save continues.
    const PendingRegistration kept{m_pending->path, m_pending->bytes, m_pending->bNewExamination,
                                   m_exam,          m_strOpenedSha,   m_pending->report};
    // Not kept, the save is still registered while Kel runs: nothing to tell.
    m_kept->Keep(m_pending->keptId, kept.Payload());
}

// Must run before m_pending is reset: the id of the item to remove is read from there.
void CRegisterWorker::PendingDone()
{
    if (m_kept && m_pending && !m_pending->keptId.isEmpty())
        m_kept->Done(m_pending->keptId);
}

void CRegisterWorker::RegisterKept()
{
    m_audit.LoadKept();
    if (m_kept) {
        m_bKeptLeft = false;
        for (const PendingWork::Item& item : m_kept->Items()) {
            if (m_pending && item.id == m_pending->keptId)
                continue;
            // False means the register can't be reached: the remaining items wait, and m_bKeptLeft
            // makes Retry come back for them.
            if (!RegisterKeptItem(item.id, item.payload)) {
                m_bKeptLeft = true;
                return;
            }
        }
    }
    // After the saves they may be about: an event then names the version registered.
    WriteAudit();
}

bool CRegisterWorker::RegisterKeptItem(const QString& id, const QByteArray& payload)
{
    const std::optional<PendingRegistration> kept = PendingRegistration::FromPayload(payload);
    const std::optional<ExamEntry> record =
        kept ? RecordOf(Pending{kept->bytes, kept->path, false, QDateTime(), id, kept->report}) : std::nullopt;
    if (!record) {
        m_kept->Done(id); // not a save this Kel can register
        return true;
    }
    RegisterFault fault;
    if (!EnsureOpen(fault, true)) {
        RetryLater(fault);
        return false;
    }
    RegisterStore store(*m_connection);
    // Registered after all (its commit's answer was lost, or another Kel took it).
    std::optional<ExamVersion> known = store.Find(record->sha256, fault);
    // A save found by its own SHA-256 is not written again; only its item is removed. Otherwise a
    // known version, say 3, is handed to Update as the base.
    if (!known && !fault) {
        known = kept->known;
        if (!known && !kept->openedSha.isEmpty())
            known = store.Find(kept->openedSha, fault);
        RegisterOutcome outcome = known && !kept->bNewExamination ? store.Update(*record, *known) : store.Add(*record);
        if (outcome.result == RegisterOutcome::Result::Conflict)
            outcome = store.Add(*record);
        fault = outcome.fault;
    }
    if (fault) {
        RetryLater(fault);
        // A passing fault stops the run; after another kind the item stays kept and the next one
        // is tried.
        return !fault.IsPassing();
    }
    RememberAudit(store);
    m_kept->Done(id);
    Post([client = m_pClient, path = kept->path] { emit client->Registered(path); });
    return true;
}

void CRegisterWorker::Record(PendingAudit audit)
{
    AuditEvent& event = audit.event;
    // Stamped on arrival, so an event that has to wait keeps the time it was recorded, not the
    // time it is written.
    if (!event.at.isValid())
        event.at = QDateTime::currentDateTimeUtc();
    // The open document as the register knows it, while its bytes are the ones registered.
    if (event.examinationId.isEmpty() && m_exam && !audit.documentSha.isEmpty() && audit.documentSha == m_strExamSha) {
        event.examinationId = m_exam->id;
        event.version = m_exam->version;
    }
    m_audit.Add(audit);
    WriteAudit();
}

void CRegisterWorker::WriteAudit()
{
    if (m_audit.Empty())
        return;
    RegisterFault fault;
    if (!EnsureOpen(fault, true) || !m_audit.WriteAll(*m_connection, fault))
        RetryLater(fault);
}

void CRegisterWorker::RememberAudit(const RegisterStore& store)
{
    if (store.LastAuditRow())
        m_audit.Remember(m_connection->Config(), *store.LastAuditRow());
}

// Resolve calls this before it acts on the answer, while m_change and m_pending still hold the
// conflict and the save. kAnswers is indexed by the value of ConflictChoice, so both must keep the
// same order: Replace is 1 and picks "replace".
void CRegisterWorker::RecordConflictAnswer(ConflictChoice choice)
{
    static constexpr const char* kAnswers[] = {"keep-both", "replace", "cancel"};
    PendingAudit answered;
    answered.event.kind = AuditEvent::Kind::ConflictAnswered;
    answered.event.detail = QString::fromLatin1(kAnswers[int(choice)]);
    if (m_change) {
        answered.event.examinationId = m_change->current.id;
        answered.event.version = m_change->current.version;
    }
    if (m_pending) {
        answered.event.target = m_pending->path;
        answered.event.sha256 = RegisterStamp::Sha256(m_pending->bytes);
    }
    Record(answered);
}
