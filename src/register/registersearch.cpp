#include "register/registersearch.h"

#include "register/examorder.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// One condition per typed word; none lists every patient.
QString MatchCondition(const QStringList& patterns, const char* table = "p")
{
    QStringList conditions;
    for (qsizetype i = 0; i < patterns.size(); ++i)
        conditions << QStringLiteral("%1.search_text LIKE ? ESCAPE '%2'")
                          .arg(QLatin1String(table), QString(QLatin1Char(SearchKey::kLikeEscape)));
    return conditions.isEmpty() ? QStringLiteral("1 = 1") : conditions.join(QStringLiteral(" AND "));
}

// The trigrams of the words of three letters or more, as a query of the
// file's trigram table: every one of them, each quoted. The table keeps no
// positions (a patient holding them all in another order is compared and
// dropped like any other), which makes it a third of the size and quick.
QString TrigramQuery(const QStringList& words)
{
    QStringList trigrams;
    for (const QString& word : words) {
        // Letters, not UTF-16 units: the table's trigrams are of letters.
        const QList<uint> letters = word.toUcs4();
        for (qsizetype i = 0; i + SearchKey::kTrigramLetters <= letters.size(); ++i) {
            const QString trigram = QString::fromUcs4(reinterpret_cast<const char32_t*>(letters.constData() + i),
                                                      SearchKey::kTrigramLetters);
            const QString quoted = u'"' + QString(trigram).replace(u'"', QStringLiteral("\"\"")) + u'"';
            if (!trigrams.contains(quoted))
                trigrams << quoted;
        }
    }
    return trigrams.join(QStringLiteral(" AND "));
}

// The columns of a patient row, as Patients reads them.
constexpr char kPatientColumns[] = "p.id, p.name, p.family, p.number, p.examinations, p.last_date, p.last_created_at";

// The search as the engine is to do it. Without a word of three letters or
// more, the patients are read in their order until enough match: short words
// match often, so that is soon. With one, the patients holding its trigrams
// are found through the index, compared as before, sorted and cut: a word
// that few hold no longer walks the whole register in order.
QString PatientsSql(bool file, const QStringList& patterns, RegisterSearch::Plan plan)
{
    const QString condition = MatchCondition(patterns);
    if (plan == RegisterSearch::Plan::InOrder) {
        return QStringLiteral("SELECT %1 FROM kel_patient p WHERE %2 ORDER BY p.patient_key LIMIT ?")
            .arg(QLatin1String(kPatientColumns), condition);
    }
    if (plan == RegisterSearch::Plan::FirstRows) {
        // The first patients in order, from the index that holds all the list reads, compared as always.
        return QStringLiteral("SELECT %1 FROM (SELECT p.id, p.name, p.family, p.number, p.examinations, p.last_date, "
                              "p.last_created_at, p.search_text, p.patient_key FROM kel_patient p "
                              "ORDER BY p.patient_key LIMIT ?) p WHERE %2 ORDER BY p.patient_key LIMIT ?")
            .arg(QLatin1String(kPatientColumns), condition);
    }
    if (file) {
        // CROSS JOIN: SQLite goes from the table's matches to the patients, never the other way.
        // The matches are compared and sorted in the narrow table, and only the list's rows read whole.
        return QStringLiteral("SELECT %1 FROM (SELECT r.id, r.patient_key FROM kel_patient_trigram t "
                              "CROSS JOIN kel_patient_row r ON r.row = t.rowid WHERE kel_patient_trigram MATCH ? "
                              "AND %2 ORDER BY r.patient_key LIMIT ?) m CROSS JOIN kel_patient p ON p.id = m.id "
                              "ORDER BY m.patient_key")
            .arg(QLatin1String(kPatientColumns), MatchCondition(patterns, "r"));
    }
    // MATERIALIZED: the server finds the matches first, as the planner would not for a word it thinks common.
    return QStringLiteral("WITH m AS MATERIALIZED (SELECT %1, p.patient_key FROM kel_patient p WHERE %2) "
                          "SELECT id, name, family, number, examinations, last_date, last_created_at FROM m "
                          "ORDER BY patient_key LIMIT ?")
        .arg(QLatin1String(kPatientColumns), condition);
}

QVariantList Values(const QStringList& patterns)
{
    QVariantList values;
    for (const QString& pattern : patterns)
        values << pattern;
    return values;
}

// The examinations' columns ReadExams reads, in order.
constexpr char kExamColumns[] =
    "e.id, e.patient_id, e.name, e.family, e.number, e.sex, e.age, e.exam_date, e.audiologist, e.referral, "
    "e.path, e.path_name, e.host, e.sha256, e.saved_by, e.saved_at, e.created_at, e.version, "
    "e.average_right, e.average_left, e.grade_right, e.grade_left, e.grade_better, e.loss_right, e.loss_left";

// Reads by position, so kExamColumns and these numbers change together: 2 to 9 follow
// PatientIdentity's fields in their order, 18 to 24 those of ExamSummary. The query must already
// stand on a row.
ExamRow ExamFrom(const QSqlQuery& q)
{
    ExamRow row;
    row.id = q.value(0).toString();
    row.patientId = q.value(1).toString();
    row.identity = {q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                    q.value(6).toString(), q.value(7).toString(), q.value(8).toString(), q.value(9).toString()};
    row.path = q.value(10).toString();
    row.pathName = q.value(11).toByteArray();
    row.host = q.value(12).toString();
    row.sha256 = q.value(13).toString();
    row.savedBy = q.value(14).toString();
    row.savedAt = RegisterStamp::ParseTime(q.value(15).toString());
    row.createdAt = RegisterStamp::ParseTime(q.value(16).toString());
    row.version = q.value(17).toInt();
    // NULL, a figure not known, reads as an empty text.
    row.summary = {q.value(18).toString(), q.value(19).toString(), q.value(20).toString(), q.value(21).toString(),
                   q.value(22).toString(), q.value(23).toString(), q.value(24).toString()};
    return row;
}

}

RegisterSearch::RegisterSearch(RegisterConnection& connection)
    : m_connection(connection)
{
}

bool RegisterSearch::Dense(const QString& trigrams, RegisterFault& fault)
{
    // The server's planner weighs its index against the order itself.
    if (m_connection.Config().engine != RegisterConfig::Engine::File)
        return false;
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query,
                           QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM kel_patient_trigram "
                                          "WHERE kel_patient_trigram MATCH ? LIMIT ?)"),
                           {trigrams, m_nDenseMatches})
        || !query.next()) {
        fault = m_connection.LastFault();
        return false;
    }
    return query.value(0).toInt() >= m_nDenseMatches;
}

std::vector<PatientRow> RegisterSearch::Patients(const QString& typed, int limit, RegisterFault& fault)
{
    const QStringList patterns = SearchKey::LikePatterns(typed);
    const QString trigrams = TrigramQuery(SearchKey::Words(typed));
    if (!m_bThroughIndex || !m_connection.HasSearchIndex() || trigrams.isEmpty())
        return Read(Plan::InOrder, trigrams, patterns, limit, fault);
    // Thousands hold the trigrams: the first patients in order may already
    // give a whole list (a number's digits, found everywhere). When they do
    // not, the matches are bunched further on (a family's letters): through the index.
    if (Dense(trigrams, fault)) {
        std::vector<PatientRow> rows = Read(Plan::FirstRows, trigrams, patterns, limit, fault);
        if (fault || int(rows.size()) == limit)
            return rows;
    }
    if (fault)
        return {};
    return Read(Plan::ThroughIndex, trigrams, patterns, limit, fault);
}

std::vector<PatientRow> RegisterSearch::Read(Plan plan, const QString& trigrams, const QStringList& patterns, int limit,
                                             RegisterFault& fault)
{
    const bool file = m_connection.Config().engine == RegisterConfig::Engine::File;
    QVariantList values;
    if (plan == Plan::ThroughIndex && file)
        values << trigrams;
    if (plan == Plan::FirstRows)
        values << m_nFirstRows;
    values += Values(patterns);
    values << limit;
    QSqlQuery query(m_connection.Database());
    query.setForwardOnly(true);
    std::vector<PatientRow> rows;
    if (!m_connection.Exec(query, PatientsSql(file, patterns, plan), values)) {
        fault = m_connection.LastFault();
        return rows;
    }
    while (m_connection.Next(query)) {
        rows.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString(), query.value(5).toString(),
                        RegisterStamp::ParseTime(query.value(6).toString()), query.value(4).toInt()});
    }
    // Rows cut short (a server that stopped answering while they came) are no answer.
    if (query.lastError().isValid()) {
        fault = m_connection.LastFault();
        rows.clear();
    }
    return rows;
}

std::vector<ExamRow> RegisterSearch::ReadExams(const QString& where, const QVariantList& values, RegisterFault& fault)
{
    QSqlQuery query(m_connection.Database());
    query.setForwardOnly(true);
    std::vector<ExamRow> rows;
    if (!m_connection.Exec(query,
                           QStringLiteral("SELECT %1 FROM kel_examination e JOIN kel_patient p ON p.id = e.patient_id "
                                          "WHERE %2 ORDER BY p.patient_key, e.created_at, e.id")
                               .arg(QLatin1String(kExamColumns), where),
                           values)) {
        fault = m_connection.LastFault();
        return rows;
    }
    while (m_connection.Next(query))
        rows.push_back(ExamFrom(query));
    if (query.lastError().isValid()) {
        fault = m_connection.LastFault();
        return {};
    }
    // Each patient's examinations as they happened, by the day typed on them
    // in either calendar, which SQL cannot read.
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end =
            std::find_if(first, rows.end(), [&](const ExamRow& r) { return r.patientId != first->patientId; });
        std::stable_sort(first, end, [](const ExamRow& a, const ExamRow& b) {
            return ExamOrder::Key(a.identity.date, a.createdAt) < ExamOrder::Key(b.identity.date, b.createdAt);
        });
        first = end;
    }
    return rows;
}

std::vector<ExamRow> RegisterSearch::Examinations(const QString& patientId, RegisterFault& fault)
{
    return ReadExams(QStringLiteral("e.patient_id = ?"), {patientId}, fault);
}

std::vector<ExamRow> RegisterSearch::MatchingExaminations(const QString& typed, RegisterFault& fault)
{
    const QStringList patterns = SearchKey::LikePatterns(typed);
    return ReadExams(MatchCondition(patterns), Values(patterns), fault);
}

std::optional<ExamRow> RegisterSearch::Examination(const QString& examId, RegisterFault& fault)
{
    std::vector<ExamRow> rows = ReadExams(QStringLiteral("e.id = ?"), {examId}, fault);
    // Empty both after a failure and for an unknown id; only the fault tells them apart. The id is
    // the primary key, so there is never a second row.
    if (rows.empty())
        return std::nullopt;
    return rows.front();
}

std::optional<QByteArray> RegisterSearch::Document(const QString& examId, RegisterFault& fault)
{
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query, QStringLiteral("SELECT document, sha256 FROM kel_examination WHERE id = ?"),
                           {examId})) {
        fault = m_connection.LastFault();
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    QByteArray document = query.value(0).toByteArray();
    // The digest is made afresh from the bytes read and compared as text, which works because both
    // sides are lower-case hexadecimal.
    if (RegisterStamp::Sha256(document) != query.value(1).toString()) {
        fault = {RegisterFault::Kind::Damaged, tr("the copy of the examination does not match its SHA-256")};
        return std::nullopt;
    }
    return document;
}

QByteArray RegisterSearch::Report(const QString& examId, RegisterFault& fault)
{
    QSqlQuery query(m_connection.Database());
    if (!m_connection.Exec(query, QStringLiteral("SELECT report FROM kel_examination WHERE id = ?"), {examId})) {
        fault = m_connection.LastFault();
        return {};
    }
    return query.next() && !query.isNull(0) ? query.value(0).toByteArray() : QByteArray();
}
