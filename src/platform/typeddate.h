// A date as it was typed: Gregorian, or Solar Hijri as Iranian clinics write it, in Latin, Persian or Arabic-Indic digits.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace TypedDate {

// Years below this are Solar Hijri: no examination is dated 1700 in either calendar.
inline constexpr int kSolarHijriBelow = 1700;

// "year/month/day" or "year-month-day", spaces around it allowed, its digits
// Latin, Persian or Arabic-Indic; a year below kSolarHijriBelow read in the
// Solar Hijri (Jalali) calendar. Nothing for any other text or a day that
// does not exist: never a guessed date.
std::optional<QDate> Read(const QString& typed);

// Whether the text is a Solar Hijri date Read converts.
bool IsSolarHijri(const QString& typed);

}
