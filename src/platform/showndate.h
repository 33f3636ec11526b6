// Dates, times and numbers as Kel shows them in its windows: the locale's form, Solar Hijri with Persian digits in Persian.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ShownDate {

// A moment as the local date and time, in lists and summaries: the locale's
// short form with a four-digit year in English; in Persian the Solar Hijri date and the time in Persian digits
// ("۱۴۰۴/۰۱/۰۱ ۰۹:۳۰").
QString DateTime(const QDateTime& time);
// A date alone ("۱۴۰۴/۰۱/۰۱" for 2025-03-21 in Persian).
QString Date(const QDate& date);
// A whole number written in the interface's digits.
QString Number(qint64 number);
// A figure Kel wrote ("38.75", "≥ 46.25 dB") with the interface's digits and decimal separator.
QString Digits(const QString& figure);

}
