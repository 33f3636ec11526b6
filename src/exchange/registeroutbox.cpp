/*
 * Keeps the outbox as rows of a register table that several PCs may work on at once. A sender
 * calls TakeForSending, which marks the row with its name and an end time, sends outside the
 * transaction, and reports through NoteOutcome, which clears the mark. A mark whose time has
 * passed no longer holds others back, so a sender that stops midway does not block the entry for
 * good. AddOnce keeps one entry per examination, and TakeOver uses it to bring in entries from
 * another outbox. Methods that fail set why from the connection's last fault.
 */
#include "exchange/registeroutbox.h"

#include "exchange/registerwrite.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <atomic>

namespace {

// The SQL texts below spell the table's name out themselves, so a rename has to reach them too.
constexpr char kTable[] = "kel_hl7_outbox";
// The order matters: Values binds in it, EntryOf reads positions 0 to 9 by it, and Claimed reads
// 10 and 11, the claim. The query in Entries lists the first ten in the same order.
constexpr char kColumns[] = "control_id, examination, label, order_key, created_at, state, reason, attempts,"
                            " last_try, message, claimed_by, claimed_until";
// Indexed by the number of Hl7::OutboxEntry::State and cast back from it in EntryOf, so the words
// must stand in the enumerators' order. Rows already stored hold these words, and the SQL below
// compares with 'sent'.
const char* const kStates[] = {"waiting", "failed", "sent"};
// What a claim lasts beyond the send's own deadline: the time to note its outcome.
constexpr int kClaimMarginMs = 60000;
constexpr int kKeepSentMessageDays = 30;

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

QString TimeOrEmpty(const QDateTime& time)
{
    return time.isValid() ? RegisterStamp::TimeText(time) : QStringLiteral("");
}

// Qt binds a null QString as SQL NULL; this passes a string that is not null instead.
QVariant Text(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Twelve values for the twelve columns and placeholders; the last two belong to the claim, which
// an entry itself does not carry.
QVariantList Values(const Hl7::OutboxEntry& e)
{
    return {e.controlId,
            Text(e.examination),
            Text(e.label),
            Text(e.order),
            TimeOrEmpty(e.created),
            QLatin1String(kStates[int(e.state)]),
            Text(e.reason),
            e.attempts,
            TimeOrEmpty(e.lastTry),
            e.message.isNull() ? QByteArray("") : e.message,
            QStringLiteral(""),
            QStringLiteral("")};
}

// Reads by position, so the query must select in the order of kColumns. A state word that is not
// in kStates leaves the entry's default state. Times come back in local time.
Hl7::OutboxEntry EntryOf(const QSqlQuery& q)
{
    Hl7::OutboxEntry e;
    e.controlId = q.value(0).toString();
    e.examination = q.value(1).toString();
    e.label = q.value(2).toString();
    e.order = q.value(3).toString();
    e.created = RegisterStamp::ParseTime(q.value(4).toString()).toLocalTime();
    for (int i = 0; i < 3; ++i) {
        if (q.value(5).toString() == QLatin1String(kStates[i]))
            e.state = Hl7::OutboxEntry::State(i);
    }
    e.reason = q.value(6).toString();
    e.attempts = q.value(7).toInt();
    e.lastTry = RegisterStamp::ParseTime(q.value(8).toString()).toLocalTime();
    e.message = q.value(9).toByteArray();
    return e;
}

QString Select(const char* where)
{
    return QStringLiteral("SELECT %1 FROM kel_hl7_outbox %2").arg(QLatin1String(kColumns), QLatin1String(where));
}

}

// With sendMs 30000 a claim lasts 90000 ms: the send's deadline and the margin to note its
// outcome.
RegisterOutbox::RegisterOutbox(RegisterConnection& connection, int sendMs)
    : m_connection(connection)
    , m_claimMs(sendMs + kClaimMarginMs)
{
    static std::atomic<int> outboxes;
    // The counter tells two outboxes of one process apart, as the process id does for two programs
    // under the same user and host. Claimed compares this name to know its own claims.
    m_sender = QStringLiteral("%1 %2.%3")
                   .arg(RegisterStamp::UserAtHost())
                   .arg(QCoreApplication::applicationPid())
                   .arg(++outboxes);
}

QString RegisterOutbox::Fault() const
{
    return m_connection.LastFault().Message(m_connection.Config());
}

// Called before the table is touched, so that a register that cannot be opened is reported with
// its reason and no statement is tried.
bool RegisterOutbox::Ready(QString& why) const
{
    const RegisterFault fault = m_connection.Open();
    if (!fault)
        return true;
    why = fault.Message(m_connection.Config());
    return false;
}

// An empty list may mean no entries or a fault; why is written only for the fault, so the caller
// should pass it in empty to tell them apart.
std::vector<Hl7::OutboxEntry> RegisterOutbox::Entries(QString& why) const
{
    std::vector<Hl7::OutboxEntry> entries;
    if (!Ready(why))
        return entries;
    QSqlQuery q(m_connection.Database());
    q.setForwardOnly(true);
    // A sent result's message is not read: the list would otherwise carry a month of printed forms.
    const QString sql = QStringLiteral("SELECT control_id, examination, label, order_key, created_at, state, reason,"
                                       " attempts, last_try, CASE WHEN state = 'sent' THEN NULL ELSE message END"
                                       " FROM kel_hl7_outbox ORDER BY created_at, control_id");
    if (!m_connection.Exec(q, sql)) {
        why = Fault();
        return entries;
    }
    while (q.next())
        entries.push_back(EntryOf(q));
    return entries;
}

// Inserts the entry or overwrites the row with its control id, dropping any claim on it. The
// examination and created_at of an existing row stay as first stored. Putting a waiting entry over
// a sent row changes nothing and still returns true, as no statement failed.
bool RegisterOutbox::Put(const Hl7::OutboxEntry& entry, QString& why)
{
    if (!Ready(why))
        return false;
    // An acknowledged result stays so: only another acknowledged state replaces it.
    const QString sql =
        QStringLiteral("INSERT INTO kel_hl7_outbox (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (control_id) DO UPDATE SET label = excluded.label, order_key = excluded.order_key,"
                       " state = excluded.state, reason = excluded.reason, attempts = excluded.attempts,"
                       " last_try = excluded.last_try, message = excluded.message, claimed_by = '', claimed_until = ''"
                       " WHERE kel_hl7_outbox.state <> 'sent' OR excluded.state = 'sent'")
            .arg(QLatin1String(kColumns));
    QSqlQuery q(m_connection.Database());
    if (m_connection.Exec(q, sql, Values(entry)))
        return true;
    why = Fault();
    return false;
}

bool RegisterOutbox::Remove(const QString& controlId, QString& why)
{
    if (!Ready(why))
        return false;
    QSqlQuery q(m_connection.Database());
    // Deleting an entry that is not there also succeeds.
    if (m_connection.Exec(q, QStringLiteral("DELETE FROM kel_hl7_outbox WHERE control_id = ?"), {controlId}))
        return true;
    why = Fault();
    return false;
}

// Takes no hold on the outbox, as claims are made row by row in TakeForSending; it checks that the
// register opens and empties old messages. That clearing is housekeeping: its failure is ignored,
// and the next call tries it again.
bool RegisterOutbox::Claim(QString& why)
{
    if (!Ready(why))
        return false;
    // A sent result keeps its entry, so that its examination is never sent
    // again, but gives up its message after a month, here as in the files.
    const QDateTime month = QDateTime::currentDateTimeUtc().addDays(-kKeepSentMessageDays);
    QSqlQuery q(m_connection.Database());
    m_connection.Exec(q,
                      QStringLiteral("UPDATE kel_hl7_outbox SET message = ? WHERE state = 'sent'"
                                     " AND last_try < ? AND length(message) > 0"),
                      {QByteArray(""), RegisterStamp::TimeText(month)});
    return true;
}

// Nothing to give back, since Claim holds nothing.
void RegisterOutbox::Release()
{
}

// Runs inside the transaction of TakeForSending. Nothing means a database fault; Busy and Done are
// proper answers. The caller's entry is filled only when the claim is made.
std::optional<Hl7::Outbox::Take> RegisterOutbox::Claimed(const QString& controlId, Hl7::OutboxEntry& entry)
{
    const bool server = m_connection.Config().engine == RegisterConfig::Engine::Server;
    QSqlQuery q(m_connection.Database());
    q.setForwardOnly(true);
    // On the server the row stays locked until the transaction ends, and a row another PC has
    // locked is skipped instead of waited for. The result is then empty just as for a deleted row,
    // so the count below tells Busy from Done.
    if (!m_connection.Exec(q, Select(server ? "WHERE control_id = ? FOR UPDATE SKIP LOCKED" : "WHERE control_id = ?"),
                           {controlId}))
        return std::nullopt;
    if (!q.next()) {
        // Gone, or locked by a PC that is claiming it this moment.
        QSqlQuery there(m_connection.Database());
        if (!m_connection.Exec(there, QStringLiteral("SELECT COUNT(*) FROM kel_hl7_outbox WHERE control_id = ?"),
                               {controlId})
            || !there.next())
            return std::nullopt;
        return there.value(0).toInt() ? Take::Busy : Take::Done;
    }
    const Hl7::OutboxEntry fresh = EntryOf(q);
    const QString claimedBy = q.value(10).toString(), claimedUntil = q.value(11).toString();
    // The values are copied out above, because q is used again for the update.
    q.finish();
    if (fresh.state == Hl7::OutboxEntry::State::Sent)
        return Take::Done;
    const QDateTime now = RegisterWrite::Now(m_connection);
    if (!now.isValid())
        return std::nullopt;
    // A claim made at 12:00:00 for 90000 ms is busy for others until 12:01:30 and free from that
    // moment on. The sender's own claim does not stop it: it is renewed. The times are compared as
    // text, so TimeText must give texts that sort in time order.
    if (!claimedBy.isEmpty() && claimedBy != m_sender && RegisterStamp::TimeText(now) < claimedUntil)
        return Take::Busy;
    if (!m_connection.Exec(q,
                           QStringLiteral("UPDATE kel_hl7_outbox SET claimed_by = ?, claimed_until = ?"
                                          " WHERE control_id = ?"),
                           {m_sender, RegisterStamp::TimeText(now.addMSecs(m_claimMs)), controlId}))
        return std::nullopt;
    entry = fresh;
    return Take::Taken;
}

Hl7::Outbox::Take RegisterOutbox::TakeForSending(const QString& controlId, Hl7::OutboxEntry& entry, QString& why)
{
    if (!Ready(why))
        return Take::Fault;
    std::optional<Take> take;
    // The row's own lock, not the table's: the other entries stay free for other PCs.
    const bool ok = RegisterWrite::Run(m_connection, nullptr, [&] {
        take = Claimed(controlId, entry);
        return take.has_value();
    });
    if (ok)
        return *take;
    why = Fault();
    return Take::Fault;
}

// Writes the outcome only, not the label or message, and ends the claim. If the row is gone, or is
// sent and the new state is not, no row matches and the answer is still true. The state is bound
// twice, for the new value and for the condition.
bool RegisterOutbox::NoteOutcome(const Hl7::OutboxEntry& entry, QString& why)
{
    if (!Ready(why))
        return false;
    // Only the entry's row as it is: a discarded entry does not come back, an acknowledged one stays so.
    const QString sql =
        QStringLiteral("UPDATE kel_hl7_outbox SET state = ?, reason = ?, attempts = ?, last_try = ?, claimed_by = '',"
                       " claimed_until = '' WHERE control_id = ? AND (state <> 'sent' OR ? = 'sent')");
    const QString state = QLatin1String(kStates[int(entry.state)]);
    QSqlQuery q(m_connection.Database());
    if (m_connection.Exec(
            q, sql, {state, Text(entry.reason), entry.attempts, TimeOrEmpty(entry.lastTry), entry.controlId, state}))
        return true;
    why = Fault();
    return false;
}

std::optional<Hl7::OutboxEntry> RegisterOutbox::AddOnce(const Hl7::OutboxEntry& entry, bool& added, QString& why)
{
    added = false;
    if (!Ready(why))
        return std::nullopt;
    std::optional<Hl7::OutboxEntry> kept;
    // Search and insert share one Run that is given the table's name, so that two PCs adding the
    // same examination do not both find it missing. An entry already there is returned as it is
    // stored, with added false.
    const bool ok = RegisterWrite::Run(m_connection, kTable, [&] {
        QSqlQuery q(m_connection.Database());
        q.setForwardOnly(true);
        if (!m_connection.Exec(q, Select("WHERE examination = ?"), {entry.examination}))
            return false;
        if (q.next()) {
            kept = EntryOf(q);
            return true;
        }
        q.finish();
        const QString insert =
            QStringLiteral("INSERT INTO kel_hl7_outbox (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(kColumns));
        if (!m_connection.Exec(q, insert, Values(entry)))
            return false;
        kept = entry;
        added = true;
        return true;
    });
    if (ok)
        return kept;
    // The function may have set added before Run itself failed, so it is taken back here.
    added = false;
    why = Fault();
    return std::nullopt;
}

int RegisterOutbox::TakeOver(Hl7::Outbox& files, QString& why)
{
    int moved = 0;
    for (const Hl7::OutboxEntry& entry : files.Entries(why)) {
        bool added = false;
        QString entryWhy;
        // Added first, removed second: a failure between the two leaves the entry in both places
        // instead of neither. The next takeover finds it in the register, adds nothing and tries
        // the removal again.
        if (!AddOnce(entry, added, entryWhy) || !files.Remove(entry.controlId, entryWhy)) {
            why = Tr("the result of %1 stays in this PC's outbox: %2").arg(entry.label, entryWhy);
            continue;
        }
        // Counts new rows only: of three entries moved, one of them already in the register, the
        // result is 2.
        moved += added;
    }
    return moved;
}
