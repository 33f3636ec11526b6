// Finding patients as one types, on both engines, and a patient's examinations in the order they came.
#include "register/registersearch.h"
#include "register/registerstore.h"
#include "registerfixture.h"

#include <QStringList>

namespace {

class RegisterSearchTest : public RegisterTest {
protected:
    // Sorts the families because the order in which Patients returns them is not what these cases
    // check. The limit of 100 is far above the five patients registered, so it cuts nothing off.
    QStringList Families(RegisterConnection& connection, const QString& typed)
    {
        RegisterFault fault;
        QStringList families;
        for (const PatientRow& row : RegisterSearch(connection).Patients(typed, 100, fault))
            families << row.family;
        EXPECT_FALSE(fault) << fault.detail.toStdString();
        families.sort();
        return families;
    }
};

TEST_P(RegisterSearchTest, FindsPatientsWhateverTheCaseAccentsOrLetterForms)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    const struct {
        const char* family;
        const char* name;
        const char* number;
    } patients[] = {
        {"Rezaei", "Ali", "1001"},     {"Müller", "Jürgen", "2002"},
        {"کریمی", "مریم", "3003"}, // typed on a Persian keyboard
        {"Underscore", "Test", "A_1"}, {"Percent", "Test", "50%"},
    };
    for (const auto& p : patients) {
        ASSERT_EQ(store
                      .Add(Record(QString::fromUtf8(p.family), QString::fromUtf8(p.name), QString::fromUtf8(p.number),
                                  QByteArray(p.family) + p.number))
                      .result,
                  RegisterOutcome::Result::Registered);
    }
    const struct {
        const char* typed;
        QStringList families;
    } cases[] = {
        {"rez", {"Rezaei"}},
        {"  REZAEI   ali ", {"Rezaei"}},
        {"muller", {"Müller"}},
        {"JÜRGEN", {"Müller"}},
        {"كريمي", {"کریمی"}}, // Arabic kaf and yeh find the Persian forms
        {"مري", {"کریمی"}},
        {"۳۰۰", {"کریمی"}}, // Persian digits
        {"100", {"Rezaei"}},
        {"_", {"Underscore"}}, // the pattern characters are only themselves
        {"%", {"Percent"}},
        {"ali müller", {}}, // every word, in one patient
        {"zzz", {}},
        {"", {"Percent", "Rezaei", "Underscore", "Müller", "کریمی"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList expected = c.families;
        expected.sort();
        EXPECT_EQ(Families(*connection, QString::fromUtf8(c.typed)), expected);
    }
}

TEST_P(RegisterSearchTest, GivesAPatientsExaminationsOldestFirst)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    // Fixed and in UTC, so the comparison with lastCreatedAt does not depend on the clock or time
    // zone of the machine.
    const QDateTime start = QDateTime(QDate(2023, 1, 10), QTime(9, 0), Qt::UTC);
    // Registered out of order, as an import of old files may be.
    for (int day : {30, 0, 10}) {
        ExamEntry record = Record("Sadeghi", "Parisa", "88", QByteArray::number(day));
        record.identity.date = QStringLiteral("day %1").arg(day);
        // Record leaves createdAt unset. Setting it here separates the time of the examination
        // from the order of saving: day 30 is saved first and day 10 last.
        record.createdAt = start.addDays(day);
        ASSERT_EQ(store.Add(record).result, RegisterOutcome::Result::Registered);
    }
    // Shows that the counts and lists below keep to the patient asked for.
    store.Add(Record("Other", "Patient", "1", "another patient's"));

    RegisterSearch search(*connection);
    RegisterFault fault;
    const std::vector<PatientRow> patients = search.Patients("sadeghi", 10, fault);
    ASSERT_EQ(patients.size(), 1u);
    EXPECT_EQ(patients[0].examinations, 3);
    // Day 10 was saved last, so "day 30" shows that the last date follows createdAt. The text
    // comes back as it was typed, though it is no calendar date.
    EXPECT_EQ(patients[0].lastDate, QStringLiteral("day 30"));
    EXPECT_EQ(patients[0].lastCreatedAt, start.addDays(30));

    QStringList dates;
    for (const ExamRow& exam : search.Examinations(patients[0].id, fault))
        dates << exam.identity.date;
    EXPECT_EQ(dates, QStringList({"day 0", "day 10", "day 30"}));
    // Takes typed text instead of a patient's id, and gives one row for each of the patient's
    // three examinations.
    EXPECT_EQ(search.MatchingExaminations("parisa", fault).size(), 3u);
    EXPECT_FALSE(fault);
}

// The patients as the window lists them, each by its id and family, in order.
std::vector<std::string> Listed(const std::vector<PatientRow>& rows)
{
    std::vector<std::string> listed;
    for (const PatientRow& row : rows)
        listed.push_back((row.id + u' ' + row.family + u'/' + row.name + u'/' + row.number).toStdString());
    return listed;
}

// The trigram index finds what reading the patients in order found, in the
// same order and cut at the same place, whatever the letters typed.
TEST_P(RegisterSearchTest, FindsThroughTheIndexWhatTheOrderedReadingFinds)
{
    auto connection = Opened();
    ASSERT_TRUE(connection->HasSearchIndex()) << connection->SearchIndexNotice().toStdString();
    const char* const families[] = {"Rezaei",   "Rezaie", "Müller", "MÜLLER-Lüdenscheidt", "کریمی",
                                    "Tahmasbi", "100%",   "A_B",    "Back\\slash",         "Bang!",
                                    "Quote\"d", "محمّدی",  "😀smile"};
    const char* const names[] = {"Ali", "Alireza", "مريم", "Zahra", "Jürgen", "_x_", "50%off", "a\\b"};
    const char* const numbers[] = {"1001", "P-000123", "۱۲۳"};
    std::vector<ExamEntry> records;
    for (const char* family : families) {
        for (const char* name : names) {
            for (const char* number : numbers) {
                const QByteArray document = QByteArray(family) + '/' + name + '/' + number;
                records.push_back(
                    Record(QString::fromUtf8(family), QString::fromUtf8(name), QString::fromUtf8(number), document));
            }
        }
    }
    for (const RegisterOutcome& outcome : RegisterStore(*connection).ImportAll(records))
        ASSERT_EQ(outcome.result, RegisterOutcome::Result::Registered) << outcome.fault.detail.toStdString();

    const char* const typed[] = {
        "rez",
        "REZAEI ali",
        "müll",
        "muller lüd",
        "كريمي",
        "کریمی مریم",
        "مري",
        "حمد",
        "100%",
        "0%",
        "%",
        "_",
        "a_b",
        "x_ ali",
        "\\",
        "k\\s",
        "a\\b",
        "bang!",
        "!",
        "\"",
        "quote\"d",
        "😀sm",
        "😀s",
        "😀",
        "sm",
        "ali",
        "li",
        "123",
        "۱۲۳",
        "١٢٣",
        "00012",
        "p-0",
        "zzz",
        "",
        "ahm zah 100",
        "ali ali",
        "ی",
        "ـیـ",
        "a%b",
        "e_i",
        "50%",
        "%off",
        "rezaei zahra 1001 p- x y",
    };
    RegisterSearch inOrder(*connection);
    inOrder.m_bThroughIndex = false;
    // Through the index alone; the first rows tried first, a whole list found there or not.
    const struct {
        int denseMatches;
        int firstRows;
    } plans[] = {{1 << 30, 0}, {5, 40}, {5, 1 << 30}};
    for (const auto& plan : plans) {
        RegisterSearch search(*connection);
        search.m_nDenseMatches = plan.denseMatches;
        search.m_nFirstRows = plan.firstRows;
        for (const char* text : typed) {
            for (int limit : {500, 7}) {
                SCOPED_TRACE(std::string(text) + " / " + std::to_string(limit) + " / "
                             + std::to_string(plan.firstRows));
                RegisterFault fault;
                const std::vector<std::string> found = Listed(search.Patients(QString::fromUtf8(text), limit, fault));
                ASSERT_FALSE(fault) << fault.detail.toStdString();
                const std::vector<std::string> expected =
                    Listed(inOrder.Patients(QString::fromUtf8(text), limit, fault));
                ASSERT_FALSE(fault) << fault.detail.toStdString();
                EXPECT_EQ(found, expected);
            }
        }
    }
    // A patient registered afterwards is in the index at once.
    ExamEntry moved = records.front();
    moved.identity.family = QStringLiteral("Zandi");
    const RegisterOutcome registered = RegisterStore(*connection).Add(moved);
    ASSERT_EQ(registered.result, RegisterOutcome::Result::Registered);
    RegisterFault fault;
    EXPECT_EQ(RegisterSearch(*connection).Patients("zandi", 10, fault).size(), 1u);
}

// The patient's last examination is the one that happened last, by the day
// typed on it in either calendar, not the one registered last: "1405/01/20"
// (2026-04-09) comes after "2026-01-15", in Persian digits too; a date that
// does not read stands at the day the examination came into being.
TEST_P(RegisterSearchTest, APatientsLastExaminationIsTheOneThatHappenedLast)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    const QDateTime registered = QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    const struct {
        const char* family;
        std::vector<const char*> dates; // in the order they are registered
        const char* last;
    } cases[] = {
        {"Solar", {"1405/01/20", "2026-01-15"}, "1405/01/20"},
        {"Persian",
         {"\u06F1\u06F4\u06F0\u06F5/\u06F0\u06F1/\u06F2\u06F0", "2026/04/08"},
         "\u06F1\u06F4\u06F0\u06F5/\u06F0\u06F1/\u06F2\u06F0"},
        {"Undated", {"2026/04/30", "not a date"}, "not a date"}, // registered 2026-05-01, after 2026-04-30
        {"Later", {"2026/05/02", "next week"}, "2026/05/02"},
    };
    int n = 0;
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.dates.size(); ++i) {
            ExamEntry record = Record(c.family, "Parisa", "88", QByteArray(c.family) + QByteArray::number(int(i)));
            record.identity.date = QString::fromUtf8(c.dates[i]);
            record.createdAt = registered.addSecs(60 * ++n);
            ASSERT_EQ(store.Add(record).result, RegisterOutcome::Result::Registered);
        }
    }
    RegisterSearch search(*connection);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        RegisterFault fault;
        const std::vector<PatientRow> patients = search.Patients(c.family, 10, fault);
        ASSERT_EQ(patients.size(), 1u);
        EXPECT_EQ(patients[0].lastDate, QString::fromUtf8(c.last));
        EXPECT_EQ(patients[0].examinations, 2);
        // Oldest first in the same order, as kel --patients prints them.
        const std::vector<ExamRow> exams = search.Examinations(patients[0].id, fault);
        ASSERT_EQ(exams.size(), 2u);
        EXPECT_EQ(exams[1].identity.date, QString::fromUtf8(c.last));
        EXPECT_EQ(search.MatchingExaminations(c.family, fault).back().identity.date, QString::fromUtf8(c.last));
        EXPECT_FALSE(fault);
    }
}

KEL_ON_BOTH_ENGINES(RegisterSearchTest);

}
