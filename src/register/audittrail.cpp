/*
 * Keeps audit events as a hash chain in two tables: kel_audit holds the rows, and the row with id
 * 1 in kel_audit_head holds the last number and hash. Append raises the head's number, reads it
 * with the previous hash, completes and hashes the new row, inserts it and stores its hash in the
 * head. ReadAll and ReadFor turn stored rows back into AuditRow, and Verify hands what ReadAll
 * gives to AuditChain. The statements run on one shared connection, whose last fault explains a
 * false return.
 */
#include "register/audittrail.h"

#include "register/registerconnection.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {

// Values binds and RowOf reads by position in this list, and Append's INSERT has one placeholder
// for each of the 14 names, so a column added or moved here must change in all three.
constexpr char kColumns[] = "seq, at, os_user, host, db_role, event, examination_id, version, sha256, target,"
                            " detail, kel_version, prev_hash, hash";

// A text always given, empty when there is none (never NULL).
QVariant Given(const QString& text)
{
    // A null QString would be bound as SQL NULL, so it is exchanged for an empty text that is not
    // null.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariantList Values(const AuditRow& row)
{
    const AuditEvent& e = row.event;
    return {row.seq,
            RegisterStamp::TimeText(e.at),
            Given(e.osUser),
            Given(e.host),
            Given(row.dbRole),
            QString::fromLatin1(AuditWords::KindWord(e.kind)),
            Given(e.examinationId),
            e.version,
            Given(e.sha256),
            Given(e.target),
            Given(e.detail),
            Given(e.kelVersion),
            Given(row.prevHash),
            row.hash};
}

AuditRow RowOf(const QSqlQuery& q)
{
    AuditRow row;
    row.seq = q.value(0).toLongLong();
    AuditEvent& e = row.event;
    e.at = RegisterStamp::ParseTime(q.value(1).toString());
    e.osUser = q.value(2).toString();
    e.host = q.value(3).toString();
    row.dbRole = q.value(4).toString();
    // A word this Kel does not know keeps its row readable; its hash then
    // cannot match, and the check names the row.
    e.kind = AuditWords::KindOf(q.value(5).toString()).value_or(AuditEvent::Kind(-1));
    e.examinationId = q.value(6).toString();
    e.version = q.value(7).toInt();
    e.sha256 = q.value(8).toString();
    e.target = q.value(9).toString();
    e.detail = q.value(10).toString();
    e.kelVersion = q.value(11).toString();
    row.prevHash = q.value(12).toString();
    row.hash = q.value(13).toString();
    return row;
}

// Who and when, where the caller left them out.
AuditEvent Stamped(AuditEvent event)
{
    // A time the caller gave is kept, so an event can be recorded later than it happened.
    if (!event.at.isValid())
        event.at = QDateTime::currentDateTimeUtc();
    // The trail keeps milliseconds, as every register time.
    event.at = RegisterStamp::ParseTime(RegisterStamp::TimeText(event.at));
    const QString userAtHost = RegisterStamp::UserAtHost();
    // Only empty fields are filled. From "anna@pc7" the part before the first @, "anna", becomes
    // the user.
    if (event.osUser.isEmpty())
        event.osUser = userAtHost.section(u'@', 0, 0);
    if (event.host.isEmpty())
        event.host = RegisterStamp::HostName();
    // As the register keeps texts (a NUL as U+FFFD), so that the digest is of what is kept.
    for (QString* text : {&event.target, &event.detail, &event.osUser, &event.host})
        *text = SearchKey::Storable(*text);
    return event;
}

}

AuditTrail::AuditTrail(RegisterConnection& connection)
    : m_connection(connection)
{
}

const RegisterFault& AuditTrail::LastFault() const
{
    return m_connection.LastFault();
}

QString AuditTrail::Role()
{
    // On the file register this returns the role still empty, without a query. On the server the
    // answer is kept after the first success; a failed query leaves m_bRoleKnown false, so the
    // next call asks again.
    if (m_bRoleKnown || m_connection.Config().engine != RegisterConfig::Engine::Server)
        return m_strRole;
    QSqlQuery q(m_connection.Database());
    if (m_connection.Exec(q, QStringLiteral("SELECT current_user")) && q.next()) {
        m_strRole = q.value(0).toString();
        m_bRoleKnown = true;
    }
    return m_strRole;
}

bool AuditTrail::Append(const AuditEvent& event, AuditRow* written)
{
    QSqlQuery q(m_connection.Database());
    // With the head at 41 this makes it 42: the new row gets seq 42, and the hash read next is
    // still that of row 41, which becomes prevHash. A false return further down leaves the raised
    // number behind unless the caller's transaction is rolled back.
    if (!m_connection.Exec(q, QStringLiteral("UPDATE kel_audit_head SET seq = seq + 1 WHERE id = 1")))
        return false;
    if (!m_connection.Exec(q, QStringLiteral("SELECT seq, hash FROM kel_audit_head WHERE id = 1")) || !q.next())
        return false;
    AuditRow row;
    row.seq = q.value(0).toLongLong();
    row.prevHash = q.value(1).toString();
    row.event = Stamped(event);
    row.dbRole = Role();
    // Hashed last, when number, previous hash, stamped event and role are all in place; a field
    // changed after this would no longer agree with the hash.
    row.hash = AuditChain::HashOf(row);
    const QString insert =
        QStringLiteral("INSERT INTO kel_audit (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(QLatin1String(kColumns));
    if (!m_connection.Exec(q, insert, Values(row)))
        return false;
    // The next Append reads this hash as its prevHash, which is what links the rows.
    if (!m_connection.Exec(q, QStringLiteral("UPDATE kel_audit_head SET hash = ? WHERE id = 1"), {row.hash}))
        return false;
    if (written)
        *written = row;
    return true;
}

bool AuditTrail::Record(const AuditEvent& event, AuditRow* written)
{
    return m_connection.InTransaction([&] { return Append(event, written); });
}

bool AuditTrail::ReadAll(std::vector<AuditRow>& rows, AuditChain::Mark& head)
{
    rows.clear();
    // One transaction: the head and the rows as one moment saw them.
    return m_connection.InTransaction([&] {
        QSqlQuery q(m_connection.Database());
        q.setForwardOnly(true);
        if (!m_connection.Exec(q, QStringLiteral("SELECT seq, hash FROM kel_audit_head WHERE id = 1")))
            return false;
        // Without a head row the caller's head stays as it was passed in.
        if (q.next())
            head = {q.value(0).toLongLong(), q.value(1).toString()};
        if (!m_connection.Exec(q, QStringLiteral("SELECT %1 FROM kel_audit ORDER BY seq").arg(QLatin1String(kColumns))))
            return false;
        while (m_connection.Next(q))
            rows.push_back(RowOf(q));
        return true;
    });
}

bool AuditTrail::ReadFor(const QStringList& examinationIds, std::vector<AuditRow>& rows)
{
    rows.clear();
    QSqlQuery q(m_connection.Database());
    q.setForwardOnly(true);
    const QString sql =
        QStringLiteral("SELECT %1 FROM kel_audit WHERE examination_id = ? ORDER BY seq").arg(QLatin1String(kColumns));
    // One query for each id gives rows ordered within an examination only, so the sort below
    // merges them by seq. An empty list gives no rows and true.
    for (const QString& id : examinationIds) {
        if (!m_connection.Exec(q, sql, {id}))
            return false;
        while (m_connection.Next(q))
            rows.push_back(RowOf(q));
    }
    std::sort(rows.begin(), rows.end(), [](const AuditRow& a, const AuditRow& b) { return a.seq < b.seq; });
    return true;
}

AuditChain::Verdict AuditTrail::Verify(std::span<const AuditChain::Mark> anchors, RegisterFault& fault)
{
    std::vector<AuditRow> rows;
    AuditChain::Mark head;
    // An unreadable trail also gives a verdict that is not intact; the fault set here, and cleared
    // below after a good read, tells the two cases apart.
    if (!ReadAll(rows, head)) {
        fault = m_connection.LastFault();
        return {false, 0, 0, tr("the audit trail could not be read")};
    }
    fault = {};
    return AuditChain::Verify(rows, head, anchors);
}
