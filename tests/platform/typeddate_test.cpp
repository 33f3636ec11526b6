// Dates as clinics type them: Gregorian, or Solar Hijri in Latin or Persian digits.
#include "platform/typeddate.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

TEST(TypedDate, ReadsGregorianAndSolarHijriDatesAndNothingElse)
{
    const struct {
        const char* typed;
        QDate date; // invalid: no date
    } cases[] = {
        {"2026-01-15", QDate(2026, 1, 15)},
        {" 2026/01/15 ", QDate(2026, 1, 15)},
        {"1404/01/01", QDate(2025, 3, 21)},
        {"1405/01/20", QDate(2026, 4, 9)},
        {"1405-1-20", QDate(2026, 4, 9)},
        {"\u06F1\u06F4\u06F0\u06F5/\u06F0\u06F1/\u06F2\u06F0", QDate(2026, 4, 9)}, // Persian digits
        {"\u0661\u0664\u0660\u0665-\u0660\u0661-\u0662\u0660", QDate(2026, 4, 9)}, // Arabic-Indic digits
        {"1403/12/30", QDate(2025, 3, 20)}, // 1403 is a leap year of the Solar Hijri calendar
        {"1404/12/30", QDate()},            // 1404 is not
        {"1405/13/01", QDate()},
        {"2026-02-30", QDate()},
        {"20/01/1405", QDate()},
        {"1405/01/20 morning", QDate()},
        {"", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QDate> read = TypedDate::Read(QString::fromUtf8(c.typed));
        EXPECT_EQ(read.value_or(QDate()), c.date);
        EXPECT_EQ(read.has_value(), c.date.isValid());
    }
    EXPECT_TRUE(TypedDate::IsSolarHijri(QStringLiteral("1405/01/20")));
    EXPECT_FALSE(TypedDate::IsSolarHijri(QStringLiteral("2026-01-15")));
}

}
