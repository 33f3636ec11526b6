#include "hl7/outboxsender.h"

#include "hl7/resultsender.h"

namespace {

// A sent result keeps its entry, so that the same examination is never sent
// twice, but gives up its message after a month: the outbox does not grow
// by a printed form every examination.
constexpr int kKeepSentMessageDays = 30;

void TrimSent(Hl7::Outbox& outbox, Hl7::OutboxEntry entry)
{
    if (entry.message.isEmpty() || entry.lastTry.daysTo(QDateTime::currentDateTime()) < kKeepSentMessageDays)
        return;
    entry.message.clear();
    QString why;
    outbox.Put(entry, why);
}

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

// Whether this sender is to send the entry now: another Kel may hold it,
// or have sent it since the list was read; the entry is the store's afresh.
bool TakenHere(Hl7::Outbox& outbox, Hl7::OutboxEntry& entry, Hl7::SendReport& report)
{
    using Take = Hl7::Outbox::Take;
    QString why;
    switch (outbox.TakeForSending(entry.controlId, entry, why)) {
    case Take::Taken: return true;
    case Take::Done: return false;
    case Take::Busy: why = Tr("another Kel is sending it now"); break;
    case Take::Fault: break;
    }
    entry.reason = why;
    report.kept.push_back(entry);
    return false;
}

}

std::optional<Hl7::OutboxEntry> Hl7::Enqueue(Outbox& outbox, const OutboxEntry& entry, bool& added, QString& why)
{
    return outbox.AddOnce(entry, added, why);
}

Hl7::SendReport Hl7::SendPending(Outbox& outbox, const ConnectionMaker& connect, int deadlineMs,
                                 const std::function<void(const OutboxEntry&)>& onEntry,
                                 const std::function<bool()>& keepGoing)
{
    SendReport report;
    if (!outbox.Claim(report.why))
        return report;
    QString readWhy;
    for (OutboxEntry entry : outbox.Entries(readWhy)) {
        if (entry.state == OutboxEntry::State::Sent) {
            TrimSent(outbox, entry);
            continue;
        }
        if (keepGoing && !keepGoing()) {
            report.kept.push_back(entry);
            continue;
        }
        if (!TakenHere(outbox, entry, report))
            continue;
        std::unique_ptr<Mllp::Connection> connection = connect();
        const Delivery delivery = Deliver(*connection, entry.message, entry.controlId, deadlineMs);
        ++entry.attempts;
        entry.lastTry = QDateTime::currentDateTime();
        entry.state = delivery.acknowledged ? OutboxEntry::State::Sent : OutboxEntry::State::Failed;
        entry.reason = delivery.why;
        QString why;
        if (!outbox.NoteOutcome(entry, why)) {
            // Acknowledged but not noted: it goes again with the same control id, which the receiver recognises.
            entry.state = OutboxEntry::State::Failed;
            entry.reason = why;
        }
        if (entry.state == OutboxEntry::State::Sent)
            ++report.sent;
        else
            report.kept.push_back(entry);
        if (onEntry)
            onEntry(entry);
    }
    outbox.Release();
    if (!readWhy.isEmpty() && report.why.isEmpty())
        report.why = Tr("part of the outbox cannot be read: %1").arg(readWhy);
    return report;
}
