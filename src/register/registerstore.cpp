/*
 * Writes examinations into the register, each write as one transaction that either goes in whole
 * or not at all. Inside it the patient's row comes first, then the examination, its revision with
 * the audit row, and last the patient's count and latest date. Updates rest on the version the
 * caller knows, imports on the document's digest. The audit row gathers in m_writingAudit and
 * reaches m_lastAudit only once the transaction has succeeded.
 */
#include "register/registerstore.h"

#include "register/audittrail.h"
#include "register/examorder.h"
#include "register/registerconnection.h"
#include "register/registerschema.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QStringList>

#include <tuple>

namespace {

using Result = RegisterOutcome::Result;

// A text or bytes always given, empty when there are none (never NULL). A
// text as the engines keep it: a NUL (which the server's driver would take
// for the end of the statement) as U+FFFD; the document's bytes stay whole.
QVariant Given(const QString& text)
{
    // Qt binds a null QString as SQL NULL, so a null text is swapped for an empty one that is not
    // null.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(SearchKey::Storable(text));
}

QVariant Given(const QByteArray& bytes)
{
    return bytes.isNull() ? QVariant(QByteArray("")) : QVariant(bytes);
}

// A missing figure or text of the summary is NULL: not known.
QVariant Text(const QString& text)
{
    // Unlike Given, an empty text that is not null becomes NULL as well, typed as text for the
    // driver.
    return text.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(SearchKey::Storable(text));
}

// The examination's columns that each save writes, and where their values come from.
struct Column {
    // Goes into the SQL text itself, unquoted, so it must be a plain column name; the values are
    // bound.
    const char* name;
    QVariant (*value)(const ExamEntry& r);
};
// The one order that names, placeholders and values share: InsertSql, UpdateSql and ColumnValues
// all walk this array, so a column added here reaches all three. Columns with rules of their own
// (id, patient_id, version, created_at) stay out and are placed by hand in the statements.
const Column kColumns[] = {
    {"name", [](const ExamEntry& r) { return Given(r.identity.name); }},
    {"family", [](const ExamEntry& r) { return Given(r.identity.family); }},
    {"number", [](const ExamEntry& r) { return Given(r.identity.number); }},
    {"sex", [](const ExamEntry& r) { return Given(r.identity.sex); }},
    {"age", [](const ExamEntry& r) { return Given(r.identity.age); }},
    {"exam_date", [](const ExamEntry& r) { return Given(r.identity.date); }},
    {"audiologist", [](const ExamEntry& r) { return Given(r.identity.audiologist); }},
    {"referral", [](const ExamEntry& r) { return Given(r.identity.referral); }},
    {"path", [](const ExamEntry& r) { return Given(r.path); }},
    {"path_name", [](const ExamEntry& r) { return Given(r.pathName); }},
    {"host", [](const ExamEntry& r) { return Given(r.host); }},
    {"document", [](const ExamEntry& r) { return Given(r.document); }},
    {"report",
     [](const ExamEntry& r) {
         // Null means registered without a report and is stored as NULL; an empty report that is
         // not null stays empty bytes.
         return r.report.isNull() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(r.report);
     }},
    {"sha256", [](const ExamEntry& r) { return Given(r.sha256); }},
    {"saved_at", [](const ExamEntry& r) { return QVariant(RegisterStamp::TimeText(r.savedAt)); }},
    {"saved_by", [](const ExamEntry& r) { return Given(r.savedBy); }},
    {"average_right", [](const ExamEntry& r) { return Text(r.summary.averageRight); }},
    {"average_left", [](const ExamEntry& r) { return Text(r.summary.averageLeft); }},
    {"grade_right", [](const ExamEntry& r) { return Text(r.summary.gradeRight); }},
    {"grade_left", [](const ExamEntry& r) { return Text(r.summary.gradeLeft); }},
    {"grade_better", [](const ExamEntry& r) { return Text(r.summary.gradeBetter); }},
    {"loss_right", [](const ExamEntry& r) { return Text(r.summary.lossRight); }},
    {"loss_left", [](const ExamEntry& r) { return Text(r.summary.lossLeft); }},
};

// The values in the order of kColumns. Callers put the statement's leading values before them and,
// for an update, the id and version after.
QVariantList ColumnValues(const ExamEntry& record)
{
    QVariantList values;
    for (const Column& column : kColumns)
        values << column.value(record);
    return values;
}

// Binds id, patient_id and created_at, then one value per column; the version is the literal 1.
// With the 23 columns of kColumns that makes 26 placeholders.
QString InsertSql()
{
    QStringList names;
    for (const Column& column : kColumns)
        names << QLatin1String(column.name);
    return QStringLiteral("INSERT INTO kel_examination (id, patient_id, version, created_at, %1) "
                          "VALUES (?, ?, 1, ?%2)")
        .arg(names.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(names.size()));
}

// Binds patient_id, the columns, then id and the known version. The version in the WHERE makes the
// check and the write one statement: a row at version 4 is not touched by a save that knows
// version 3. created_at is not set, so an examination keeps it through every update.
QString UpdateSql()
{
    QStringList sets;
    for (const Column& column : kColumns)
        sets << QStringLiteral("%1 = ?").arg(QLatin1String(column.name));
    return QStringLiteral("UPDATE kel_examination SET patient_id = ?, version = version + 1, %1 "
                          "WHERE id = ? AND version = ?")
        .arg(sets.join(QStringLiteral(", ")));
}

// A record without a valid creation time counts as created when it was saved.
QDateTime CreatedAt(const ExamEntry& record)
{
    return record.createdAt.isValid() ? record.createdAt : record.savedAt;
}

}

RegisterStore::RegisterStore(RegisterConnection& connection)
    : m_connection(connection)
{
}

// Starts from a fresh outcome, so an exam that InsertRows filled in before the transaction failed
// is not handed to the caller. Call it before anything else uses the connection, as it takes the
// last fault.
RegisterOutcome RegisterStore::Failed() const
{
    RegisterOutcome outcome;
    outcome.fault = m_connection.LastFault();
    return outcome;
}

// Asked before any transaction begins; on false the outcome already carries the fault and is
// returned as it is.
bool RegisterStore::Writable(RegisterOutcome& outcome) const
{
    if (m_connection.IsReadOnly()) {
        outcome.fault = m_connection.LastFault();
        return false;
    }
    return true;
}

RegisterOutcome RegisterStore::Add(const ExamEntry& record)
{
    RegisterOutcome outcome;
    if (!Writable(outcome))
        return outcome;
    // Cleared first, so that a row left by an earlier write that failed cannot pass for this
    // one's.
    m_writingAudit.reset();
    if (!m_connection.InTransaction([&] { return m_connection.ClaimForWriting() && InsertRows(record, outcome); }))
        return Failed();
    m_lastAudit = m_writingAudit;
    outcome.result = Result::Registered;
    return outcome;
}

RegisterOutcome RegisterStore::Update(const ExamEntry& record, const ExamVersion& known)
{
    RegisterOutcome outcome;
    if (!Writable(outcome))
        return outcome;
    // Read before the transaction: a file's register is then locked only for the write.
    RegisterFault fault;
    // An unchanged save ends here without a transaction, revision or audit row, and m_lastAudit
    // stays that of the earlier write.
    if (IsUnchanged(record, known, fault)) {
        outcome.result = Result::Unchanged;
        outcome.exam = known;
        return outcome;
    }
    // False from IsUnchanged means either changed or not readable; the fault tells them apart.
    if (fault)
        return Failed();
    m_writingAudit.reset();
    // A conflict also makes the transaction fail, but it is an answer and not a fault: the outcome
    // is returned with the change that UpdateRows read. Other failures are reported through
    // Failed.
    if (!m_connection.InTransaction([&] { return UpdateRows(record, known, outcome); }))
        return outcome.result == Result::Conflict ? outcome : Failed();
    m_lastAudit = m_writingAudit;
    outcome.result = Result::Registered;
    return outcome;
}

// Compares the version, the digest and the report, not the other columns. An examination no longer
// in the register gives no row and so false, which sends Update on to register it anew. A null and
// an empty report compare equal here.
bool RegisterStore::IsUnchanged(const ExamEntry& record, const ExamVersion& known, RegisterFault& fault)
{
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query, QStringLiteral("SELECT version, sha256, report FROM kel_examination WHERE id = ?"),
                           {known.id})) {
        fault = m_connection.LastFault();
        return false;
    }
    // A report changed alone is a change too.
    return query.next() && query.value(0).toInt() == known.version && query.value(1).toString() == record.sha256
        && query.value(2).toByteArray() == record.report;
}

RegisterOutcome RegisterStore::Import(const ExamEntry& record)
{
    // The result has one outcome per record, so front is there for this list of one.
    return ImportAll(std::span(&record, 1)).front();
}

// All the records go in together or none does: when one fails, every outcome is the same failure,
// even for records already found or inserted before it. On success the outcomes stand in the order
// of the records.
std::vector<RegisterOutcome> RegisterStore::ImportAll(std::span<const ExamEntry> records)
{
    std::vector<RegisterOutcome> outcomes(records.size());
    RegisterOutcome refused;
    if (!Writable(refused))
        return std::vector<RegisterOutcome>(records.size(), refused);
    // Read by AddRevision to mark the audit events as imported; set back after the transaction
    // whether it succeeded or not, or later saves would be marked so too.
    m_bImporting = true;
    m_writingAudit.reset();
    const bool done = m_connection.InTransaction([&] {
        // Two imports of one folder at once: the second looks for each
        // document only after the first has registered it.
        if (!m_connection.ClaimForWriting())
            return false;
        for (size_t i = 0; i < records.size(); ++i) {
            RegisterFault fault;
            // The search runs inside the transaction and so sees the rows inserted earlier in this
            // loop. The same document twice in the list is registered once: the second gets
            // AlreadyThere with the first one's examination.
            if (std::optional<ExamVersion> known = Find(records[i].sha256, fault)) {
                outcomes[i].result = Result::AlreadyThere;
                outcomes[i].exam = *known;
            } else if (fault || !InsertRows(records[i], outcomes[i])) {
                return false;
            } else {
                outcomes[i].result = Result::Registered;
            }
        }
        return true;
    });
    m_bImporting = false;
    if (!done)
        return std::vector<RegisterOutcome>(records.size(), Failed());
    // Holds the audit row of the last record inserted, and is empty when every document was there
    // already.
    m_lastAudit = m_writingAudit;
    return outcomes;
}

// Looks through the revisions, not only the current documents, so a document since replaced by a
// newer save is still found. If a digest is version 2 of an examination now at 3, and version 1 of
// another still at 1, the second is returned. The version given is that of the revision, which may
// be older than the examination's current one.
std::optional<ExamVersion> RegisterStore::Find(const QString& sha256, RegisterFault& fault)
{
    QSqlQuery query(m_connection.Database());
    // The examination whose current version it is first, then the most recent.
    if (!m_connection.Exec(query,
                           QStringLiteral("SELECT r.examination_id, r.version FROM kel_revision r "
                                          "JOIN kel_examination e ON e.id = r.examination_id "
                                          "WHERE r.sha256 = ? "
                                          "ORDER BY CASE WHEN e.version = r.version THEN 0 ELSE 1 END, "
                                          "r.saved_at DESC LIMIT 1"),
                           {sha256})) {
        fault = m_connection.LastFault();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return ExamVersion{query.value(0).toString(), query.value(1).toInt()};
}

// Finds or makes the patient for the record's family, name and number, and must run inside the
// caller's transaction. On a known key the new id is dropped and the names first stored stay,
// hence the SELECT for the id that is really in the table.
std::optional<QString> RegisterStore::PatientOf(const ExamEntry& record)
{
    const PatientIdentity& who = record.identity;
    const QString key = SearchKey::PatientKey(who.family, who.name, who.number);
    QSqlQuery query(m_connection.Database());
    // Two PCs may register a new patient at once: one row wins, both use it.
    // The patient's row stays locked to this transaction (the update that
    // changes nothing), so that its count is made from every examination.
    if (!m_connection.Exec(
            query,
            QStringLiteral("INSERT INTO kel_patient (id, patient_key, search_text, family, name, number) "
                           "VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (patient_key) "
                           "DO UPDATE SET patient_key = excluded.patient_key"),
            {RegisterStamp::NewId(), key, SearchKey::PatientText(who.family, who.name, who.number),
             Given(SearchKey::CappedBytes(who.family, SearchKey::kMostNameBytes)),
             Given(SearchKey::CappedBytes(who.name, SearchKey::kMostNameBytes)),
             Given(SearchKey::CappedBytes(who.number, SearchKey::kMostNameBytes))})
        || !m_connection.Exec(query, QStringLiteral("SELECT id FROM kel_patient WHERE patient_key = ?"), {key})
        || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

// Used by Add, by imports and by an update whose examination is gone. The outcome gets only the
// exam; the callers set the result once the transaction has succeeded.
bool RegisterStore::InsertRows(const ExamEntry& record, RegisterOutcome& outcome)
{
    const std::optional<QString> patient = PatientOf(record);
    if (!patient)
        return false;
    const ExamVersion exam{RegisterStamp::NewId(), 1};
    QSqlQuery query(m_connection.Database());
    QVariantList values{exam.id, *patient, RegisterStamp::TimeText(CreatedAt(record))};
    values += ColumnValues(record);
    // The order matters: RefreshPatient counts the rows of kel_examination, so it must come after
    // the insert.
    if (!m_connection.Exec(query, InsertSql(), values) || !AddRevision(record, exam) || !RefreshPatient(*patient))
        return false;
    outcome.exam = exam;
    return true;
}

bool RegisterStore::UpdateRows(const ExamEntry& record, const ExamVersion& known, RegisterOutcome& outcome)
{
    // The patient first: its write takes the file register's lock for the whole transaction.
    const std::optional<QString> patient = PatientOf(record);
    if (!patient)
        return false;
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query, QStringLiteral("SELECT patient_id FROM kel_examination WHERE id = ?"), {known.id}))
        return false;
    // Read before the UPDATE overwrites patient_id. It stays empty when the examination is gone,
    // and then the code below leaves before using it.
    const QString previousPatient = query.next() ? query.value(0).toString() : QString();
    QVariantList values{*patient};
    values += ColumnValues(record);
    values << known.id << known.version;
    if (!m_connection.Exec(query, UpdateSql(), values))
        return false;
    // No row changed: either the id is gone or its version has moved on. Knowing version 3 while
    // the register holds 4 ends as a conflict; with no row at all, the record goes in under a new
    // id at version 1.
    if (query.numRowsAffected() != 1) {
        bool exists = false;
        if (!ReadChange(known.id, outcome.change, exists))
            return false;
        if (!exists)
            return InsertRows(record, outcome); // gone from the register: a new examination
        outcome.result = Result::Conflict;
        return false;
    }
    // The same step the UPDATE made in SQL, where the WHERE has just proved the row was at
    // known.version: 3 becomes 4.
    outcome.exam = {known.id, known.version + 1};
    if (!AddRevision(record, outcome.exam) || !RefreshPatient(*patient))
        return false;
    // The patient the examination leaves goes when nothing else is theirs.
    return previousPatient == *patient
        || (RefreshPatient(previousPatient)
            && m_connection.Exec(query, QStringLiteral("DELETE FROM kel_patient WHERE id = ? AND examinations = 0"),
                                 {previousPatient}));
}

// Counts anew instead of adding or taking one, so it can be run for the patient an examination
// joins and for the one it leaves. The first statement sets the count and a provisional last
// examination by creation time; the loop then replaces the latter.
bool RegisterStore::RefreshPatient(const QString& patientId)
{
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query, QLatin1String(RegisterSchema::kRefreshPatients) + QLatin1String(" WHERE id = ?"),
                           {patientId}))
        return false;
    // The most recent examination by the day typed on it, which SQL cannot
    // read in the Solar Hijri calendar: an old file registered today is not
    // the patient's last examination.
    if (!m_connection.Exec(query,
                           QStringLiteral("SELECT exam_date, created_at FROM kel_examination WHERE patient_id = ?"),
                           {patientId}))
        return false;
    QString lastKey, lastDate, lastCreatedAt;
    while (query.next()) {
        const QString date = query.value(0).toString();
        const QString createdAt = query.value(1).toString();
        const QString key = ExamOrder::Key(date, RegisterStamp::ParseTime(createdAt));
        // A null lastKey marks that no row has been taken yet, so the first is taken whatever its
        // key.
        if (lastKey.isNull() || key > lastKey)
            std::tie(lastKey, lastDate, lastCreatedAt) = std::tie(key, date, createdAt);
    }
    // Without examinations the empty texts written by the first statement stand, and the count of
    // 0 lets UpdateRows delete the patient.
    return lastKey.isNull()
        || m_connection.Exec(query,
                             QStringLiteral("UPDATE kel_patient SET last_date = ?, last_created_at = ? WHERE id = ?"),
                             {Given(lastDate), lastCreatedAt, patientId});
}

// Called once for each new version, after the examination's row is written and in the same
// transaction. These rows are what Find searches, so a version without one would not be recognised
// at an import.
bool RegisterStore::AddRevision(const ExamEntry& record, const ExamVersion& version)
{
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query,
                           QStringLiteral("INSERT INTO kel_revision (examination_id, version, sha256, saved_at, "
                                          "saved_by, host, path) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {version.id, version.version, record.sha256, RegisterStamp::TimeText(record.savedAt),
                            Given(record.savedBy), Given(record.host), Given(record.path)}))
        return false;
    // The new version and its trace in the audit trail are one change.
    AuditEvent event;
    event.kind = m_bImporting ? AuditEvent::Kind::Imported : AuditEvent::Kind::Registered;
    event.examinationId = version.id;
    event.version = version.version;
    event.sha256 = record.sha256;
    event.target = record.path;
    event.at = record.savedAt;
    // The part before the first @: "user@host" gives "user".
    event.osUser = record.savedBy.section(u'@', 0, 0);
    event.host = record.host;
    event.kelVersion = QCoreApplication::applicationVersion();
    AuditRow row;
    if (!AuditTrail(m_connection).Append(event, &row))
        return false;
    // Each revision replaces the one before, so an import of several records ends with the last
    // one's row.
    m_writingAudit = row;
    return true;
}

// False means the query failed. A missing examination is no failure: it returns true with exists
// false and leaves change as it was.
bool RegisterStore::ReadChange(const QString& id, ExamChange& change, bool& exists)
{
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query,
                           QStringLiteral("SELECT version, saved_by, host, path, saved_at FROM kel_examination "
                                          "WHERE id = ?"),
                           {id}))
        return false;
    exists = query.next();
    if (exists) {
        change.current = {id, query.value(0).toInt()};
        change.savedBy = query.value(1).toString();
        change.host = query.value(2).toString();
        change.path = query.value(3).toString();
        change.savedAt = RegisterStamp::ParseTime(query.value(4).toString());
    }
    return true;
}
