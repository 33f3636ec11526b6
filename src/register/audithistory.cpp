/*
 * Builds an examination's history from two sources, the audit trail and the table of saved
 * versions, and finds the times of the latest backup and backup check. The trail is read first and
 * notes which versions it covers; the table then supplies the others, and a sort by time merges
 * them. Both public functions use the caller's connection and hand its last fault back when a
 * query fails.
 */
#include "register/audithistory.h"

#include "register/audittrail.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Only these kinds stand for the saving of a version. Other events carry a version number too; if
// a printed row for version 2 counted, the saving of version 2 could drop out of the history.
bool IsVersion(AuditEvent::Kind kind)
{
    return kind == AuditEvent::Kind::Registered || kind == AuditEvent::Kind::Imported;
}

// The versions the trail does not hold a row for (saved before it was kept).
bool AddUnrecordedVersions(RegisterConnection& connection, const QString& examinationId, const QSet<int>& recorded,
                           std::vector<HistoryEntry>& entries)
{
    QSqlQuery q(connection.Database());
    q.setForwardOnly(true);
    if (!connection.Exec(q,
                         QStringLiteral("SELECT version, saved_at, saved_by, host, path FROM kel_revision "
                                        "WHERE examination_id = ? ORDER BY version"),
                         {examinationId}))
        return false;
    while (q.next()) {
        const int version = q.value(0).toInt();
        // With 2 and 3 recorded and 1, 2, 3 in the table, only 1 is added; otherwise a version
        // would show twice.
        if (recorded.contains(version))
            continue;
        HistoryEntry entry;
        entry.at = RegisterStamp::ParseTime(q.value(1).toString());
        const QString user = q.value(2).toString();
        // Older registers kept user@host whole in saved_by.
        entry.who = user.contains(u'@') ? user : user + u'@' + q.value(3).toString();
        entry.kind = AuditEvent::Kind::Registered;
        entry.version = version;
        entry.target = q.value(4).toString();
        entries.push_back(entry);
    }
    return true;
}

}

std::vector<HistoryEntry> AuditHistory::Read(RegisterConnection& connection, const QString& examinationId,
                                             RegisterFault& fault)
{
    std::vector<AuditRow> rows;
    std::vector<HistoryEntry> entries;
    // An empty list can also mean an examination without history, so a caller tells failure by the
    // fault. Entries already gathered are dropped if the second query fails, rather than shown as
    // a complete history.
    if (!AuditTrail(connection).ReadFor({examinationId}, rows)) {
        fault = connection.LastFault();
        return {};
    }
    QSet<int> recorded;
    for (const AuditRow& row : rows) {
        const AuditEvent& e = row.event;
        if (IsVersion(e.kind))
            recorded.insert(e.version);
        entries.push_back({e.at, e.osUser + u'@' + e.host, e.kind, e.version, e.target, e.detail});
    }
    if (!AddUnrecordedVersions(connection, examinationId, recorded, entries)) {
        fault = connection.LastFault();
        return {};
    }
    // Table entries were appended after the trail's, so they need sorting in. Being stable, the
    // sort leaves entries of the same time in the order they were read, the trail's first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const HistoryEntry& a, const HistoryEntry& b) { return a.at < b.at; });
    return entries;
}

BackupTimes AuditHistory::LastBackups(RegisterConnection& connection, RegisterFault& fault)
{
    BackupTimes times;
    QSqlQuery q(connection.Database());
    q.setForwardOnly(true);
    // The trail's times are UTC text of one width: the greatest is the newest.
    if (!connection.Exec(q, QStringLiteral("SELECT event, MAX(at) FROM kel_audit WHERE event IN (?, ?) GROUP BY event"),
                         {QString::fromLatin1(AuditWords::KindWord(AuditEvent::Kind::BackedUp)),
                          QString::fromLatin1(AuditWords::KindWord(AuditEvent::Kind::BackupVerified))})) {
        fault = connection.LastFault();
        return times;
    }
    // Grouping gives at most one row per event, and an event never recorded gives none, so its
    // time stays invalid. The query asks for two words only, which is why the else can be the
    // check.
    while (q.next()) {
        const QDateTime at = RegisterStamp::ParseTime(q.value(1).toString());
        if (AuditWords::KindOf(q.value(0).toString()) == AuditEvent::Kind::BackedUp)
            times.lastBackup = at;
        else
            times.lastVerified = at;
    }
    return times;
}
