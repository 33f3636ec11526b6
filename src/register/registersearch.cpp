#include "register/registersearch.h"

#include "register/examorder.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// One condition per typed word; none lists every patient.
QString MatchCondition(const QStringList& patterns)
{
    QStringList conditions;
    for (qsizetype i = 0; i < patterns.size(); ++i)
        conditions << QStringLiteral("p.search_text LIKE ? ESCAPE '%1'").arg(QLatin1Char(SearchKey::kLikeEscape));
    return conditions.isEmpty() ? QStringLiteral("1 = 1") : conditions.join(QStringLiteral(" AND "));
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

std::vector<PatientRow> RegisterSearch::Patients(const QString& typed, int limit, RegisterFault& fault)
{
    const QStringList patterns = SearchKey::LikePatterns(typed);
    QVariantList values = Values(patterns);
    values << limit;
    QSqlQuery query(m_connection.Database());
    query.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT p.id, p.name, p.family, p.number, p.examinations, p.last_date, "
                                       "p.last_created_at FROM kel_patient p WHERE %1 ORDER BY p.patient_key LIMIT ?")
                            .arg(MatchCondition(patterns));
    std::vector<PatientRow> rows;
    if (!m_connection.Exec(query, sql, values)) {
        fault = m_connection.LastFault();
        return rows;
    }
    while (query.next()) {
        rows.push_back({query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                        query.value(3).toString(), query.value(5).toString(),
                        RegisterStamp::ParseTime(query.value(6).toString()), query.value(4).toInt()});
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
    while (query.next())
        rows.push_back(ExamFrom(query));
    // Each patient's examinations as they happened, by the day typed on them
    // in either calendar, which SQL cannot read.
    for (auto first = rows.begin(); first != rows.end();) {
        const auto end = std::find_if(first, rows.end(), [&](const ExamRow& r) { return r.patientId != first->patientId; });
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
    if (RegisterStamp::Sha256(document) != query.value(1).toString()) {
        fault = {RegisterFault::Kind::Damaged, tr("the copy of the examination does not match its SHA-256")};
        return std::nullopt;
    }
    return document;
}
