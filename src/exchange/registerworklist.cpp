/*
 * Keeps the worklist as rows of one register table. Every change takes the same path: Change opens
 * the connection, takes the table's write lock, reads all rows, lets a callback edit a copy of the
 * list, and has Write send the difference between the two lists. Apply, Start, Finish and TakeOver
 * differ only in their callback. An order's row field ties it to its table row, so callbacks must
 * leave it alone on orders they keep. Failures reach the caller as text in why, taken from the
 * connection's fault.
 */
#include "exchange/registerworklist.h"

#include "exchange/registerwrite.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include <algorithm>
#include <map>

namespace {

constexpr char kTable[] = "kel_hl7_worklist";
// Read by position: Values yields the first fifteen in this order, OrderOf reads them back as
// columns 0 to 15, and Write's UPDATE spells the same order out again. A new column must be added
// in all four places. The id stands last because it is also the last value of the UPDATE, for its
// WHERE.
constexpr char kColumns[] = "placer, filler, ordered, service, referrer, number, authority, family, name, sex,"
                            " birth_date, received_at, started, started_on, finished, id";

// Qt binds a null QString as SQL NULL; the swap makes null and empty text the same in the table
// and in Write's comparison.
QVariant Text(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Every column's value but the id, in kColumns' order.
QVariantList Values(const Hl7::WorklistOrder& w)
{
    const Hl7::WorkOrder& o = w.order;
    const Hl7::PatientFacts& p = o.patient;
    // The list of strings goes into one text column as a compact JSON array; OrderOf parses it
    // again.
    const QString referrer =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(o.referrer)).toJson(QJsonDocument::Compact));
    return {Text(o.placer),    Text(o.filler),
            Text(o.ordered),   Text(o.service),
            referrer,          Text(p.number),
            Text(p.authority), Text(p.family),
            Text(p.name),      Text(p.sex),
            Text(p.birthDate), w.received.isValid() ? RegisterStamp::TimeText(w.received) : QStringLiteral(""),
            int(w.started),    Text(w.startedOn),
            int(w.finished)};
}

Hl7::WorklistOrder OrderOf(const QSqlQuery& q)
{
    Hl7::WorklistOrder w;
    const auto s = [&](int column) { return q.value(column).toString(); };
    w.order.placer = s(0);
    w.order.filler = s(1);
    w.order.ordered = s(2);
    w.order.service = s(3);
    for (const QJsonValue& v : QJsonDocument::fromJson(s(4).toUtf8()).array())
        w.order.referrer << v.toString();
    w.order.patient = {s(5), s(6), s(7), s(8), s(9), s(10)};
    w.received = RegisterStamp::ParseTime(s(11)).toLocalTime();
    w.started = q.value(12).toInt() != 0;
    w.startedOn = s(13);
    w.finished = q.value(14).toInt() != 0;
    w.row = s(15);
    return w;
}

}

RegisterWorklist::RegisterWorklist(RegisterConnection& connection)
    : m_connection(connection)
{
}

bool RegisterWorklist::Ready(QString& why) const
{
    const RegisterFault fault = m_connection.Open();
    if (!fault)
        return true;
    why = fault.Message(m_connection.Config());
    return false;
}

// Rows come by time received, then by id, so orders with equal times keep the same sequence on
// each read.
bool RegisterWorklist::Read(std::vector<Hl7::WorklistOrder>& orders) const
{
    QSqlQuery q(m_connection.Database());
    q.setForwardOnly(true);
    if (!m_connection.Exec(
            q, QStringLiteral("SELECT %1 FROM kel_hl7_worklist ORDER BY received_at, id").arg(QLatin1String(kColumns))))
        return false;
    while (q.next())
        orders.push_back(OrderOf(q));
    return true;
}

std::vector<Hl7::WorklistOrder> RegisterWorklist::Orders(QString& why) const
{
    std::vector<Hl7::WorklistOrder> orders;
    if (Ready(why) && !Read(orders)) {
        why = m_connection.LastFault().Message(m_connection.Config());
        orders.clear();
    }
    return orders;
}

// Compares by row id and touches only what differs. With rows a, b and c before, and a unchanged,
// b edited and a new order after: a is skipped, b updated, the new order inserted, and c, still in
// old at the end, deleted. False at the first failing statement, which makes Change's transaction
// fail as a whole.
bool RegisterWorklist::Write(const std::vector<Hl7::WorklistOrder>& before,
                             const std::vector<Hl7::WorklistOrder>& after)
{
    std::map<QString, QVariantList> old;
    for (const Hl7::WorklistOrder& o : before)
        old.emplace(o.row, Values(o));
    QSqlQuery q(m_connection.Database());
    const QString insert =
        QStringLiteral("INSERT INTO kel_hl7_worklist (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                       " ?, ?, ?, ?)")
            .arg(QLatin1String(kColumns));
    const QString update = QStringLiteral(
        "UPDATE kel_hl7_worklist SET placer = ?, filler = ?, ordered = ?, service = ?, referrer = ?, number = ?,"
        " authority = ?, family = ?, name = ?, sex = ?, birth_date = ?, received_at = ?, started = ?,"
        " started_on = ?, finished = ? WHERE id = ?");
    for (const Hl7::WorklistOrder& o : after) {
        QVariantList values = Values(o);
        const auto it = old.find(o.row);
        // An order without a row id is new. So is a second one carrying an id already handled,
        // since each match is erased from old; it gets an id of its own.
        const bool known = !o.row.isEmpty() && it != old.end();
        if (known && it->second == values) {
            old.erase(it);
            continue;
        }
        values << (known ? o.row : RegisterStamp::NewId());
        if (!m_connection.Exec(q, known ? update : insert, values))
            return false;
        if (known)
            old.erase(it);
    }
    for (const auto& [row, values] : old) {
        if (!m_connection.Exec(q, QStringLiteral("DELETE FROM kel_hl7_worklist WHERE id = ?"), {row}))
            return false;
    }
    return true;
}

bool RegisterWorklist::Change(const std::function<void(std::vector<Hl7::WorklistOrder>&)>& change, QString& why)
{
    if (!Ready(why))
        return false;
    // Two PCs taking orders at once: the second reads what the first wrote.
    const bool ok = RegisterWrite::Run(m_connection, kTable, [&] {
        std::vector<Hl7::WorklistOrder> before;
        if (!Read(before))
            return false;
        // The copy keeps the list as read, which Write needs to tell edits, additions and removals
        // apart.
        std::vector<Hl7::WorklistOrder> after = before;
        change(after);
        return Write(before, after);
    });
    if (!ok)
        why = m_connection.LastFault().Message(m_connection.Config());
    return ok;
}

bool RegisterWorklist::Apply(const Hl7::IncomingEvent& event, const QDateTime& now, QString& why)
{
    return Change([&](std::vector<Hl7::WorklistOrder>& orders) { Hl7::ApplyEvent(orders, event, now); }, why);
}

// Marks each order with this key. If none matches, nothing differs, no row is written and the call
// still succeeds.
bool RegisterWorklist::Start(const QString& key, const QString& examinationDate, QString& why)
{
    return Change(
        [&](std::vector<Hl7::WorklistOrder>& orders) {
            for (Hl7::WorklistOrder& o : orders) {
                if (o.Key() == key) {
                    o.started = true;
                    o.startedOn = examinationDate.trimmed();
                }
            }
        },
        why);
}

bool RegisterWorklist::Finish(const QString& key, QString& why)
{
    return Change(
        [&](std::vector<Hl7::WorklistOrder>& orders) {
            const QDateTime forgotten = QDateTime::currentDateTime().addYears(-1);
            for (Hl7::WorklistOrder& o : orders)
                o.finished = o.finished || o.Key() == key;
            // Each Finish also sweeps the list: on 10 March 2025 it drops finished orders received
            // before 10 March 2024, the one just finished included. Unfinished orders stay,
            // however old.
            std::erase_if(orders, [&](const Hl7::WorklistOrder& o) { return o.finished && o.received < forgotten; });
        },
        why);
}

bool RegisterWorklist::TakeOver(Hl7::Worklist& files, QString& why)
{
    QString readWhy;
    // Orders reports failure only through why, so a fresh string is passed: text left in the
    // caller's why would look like a failed read.
    const std::vector<Hl7::WorklistOrder> taken = files.Orders(readWhy);
    if (!readWhy.isEmpty()) {
        why = readWhy;
        return false;
    }
    if (taken.empty())
        return true;
    return Change(
        [&](std::vector<Hl7::WorklistOrder>& orders) {
            for (Hl7::WorklistOrder o : taken) {
                const auto same = [&](const Hl7::WorklistOrder& r) { return r.Key() == o.Key(); };
                // An order already in the register wins over the file's. The check also sees
                // orders pushed earlier in this loop, so of two with one key in the file the first
                // goes in.
                if (std::none_of(orders.begin(), orders.end(), same)) {
                    // Without a row id Write inserts the order under a new one.
                    o.row.clear();
                    orders.push_back(o);
                }
            }
        },
        why);
}
