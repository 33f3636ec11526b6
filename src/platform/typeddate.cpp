/*
 * Turns typed text into a date along one path: digits become Latin, a pattern splits them into
 * year, month and day, and the size of the year picks the calendar that checks and converts them.
 * Both public functions use the same split.
 */
#include "platform/typeddate.h"

#include <QCalendar>
#include <QRegularExpression>

namespace {

// The digits' first code points: Latin 0 is plain '0'.
constexpr char16_t kPersianZero = 0x06F0;
constexpr char16_t kArabicIndicZero = 0x0660;

QString LatinDigits(const QString& typed)
{
    QString latin = typed.trimmed();
    for (QChar& c : latin) {
        for (char16_t zero : {kPersianZero, kArabicIndicZero}) {
            // The distance from the script's zero is the digit's value: U+06F5 less U+06F0 is 5.
            if (c.unicode() >= zero && c.unicode() <= zero + 9)
                c = QChar(u'0' + (c.unicode() - zero));
        }
    }
    return latin;
}

struct Parts {
    int year = 0, month = 0, day = 0;
};

std::optional<Parts> Split(const QString& typed)
{
    // The back-reference demands the same separator twice, so "1403/5-12" is refused.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,4})([/-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QRegularExpressionMatch m = pattern.match(LatinDigits(typed));
    if (!m.hasMatch())
        return std::nullopt;
    return Parts{m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt()};
}

}

std::optional<QDate> TypedDate::Read(const QString& typed)
{
    const std::optional<Parts> parts = Split(typed);
    if (!parts)
        return std::nullopt;
    // 1403/1/1 is taken as Jalali and becomes 20 March 2024. Qt can be built without that
    // calendar, hence the isValid test.
    const QCalendar calendar = parts->year < kSolarHijriBelow ? QCalendar(QCalendar::System::Jalali) : QCalendar();
    if (!calendar.isValid() || !calendar.isDateValid(parts->year, parts->month, parts->day))
        return std::nullopt;
    const QDate date = calendar.dateFromParts(parts->year, parts->month, parts->day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

bool TypedDate::IsSolarHijri(const QString& typed)
{
    const std::optional<Parts> parts = Split(typed);
    return parts && parts->year < kSolarHijriBelow && Read(typed);
}
