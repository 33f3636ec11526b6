/*
 * Formats values for display, choosing on each call between Persian and the other interface
 * languages. The default QLocale supplies digits, separators and short formats, so it must already
 * fit the interface language when these functions are called.
 */
#include "platform/showndate.h"

#include "platform/interfacelanguage.h"

#include <QCalendar>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Year first, as Iranian forms write the Solar Hijri date.
constexpr char kPersianDate[] = "yyyy/MM/dd";
constexpr char kPersianDateTime[] = "yyyy/MM/dd HH:mm";

QCalendar Jalali()
{
    return QCalendar(QCalendar::System::Jalali);
}

// The locale's short form with the year in four digits: "1/5/2027 2:49 AM", never "1/5/27".
QString FourDigitYears(QString format)
{
    // Matches a run of one or two y only: "M/d/yy" becomes "M/d/yyyy", while "yyyy" is left alone.
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)y{1,2}(?!y)"));
    return format.replace(shortYear, QStringLiteral("yyyy"));
}

}

namespace ShownDate {

QString DateTime(const QDateTime& time)
{
    // Converted first, as the calendar day depends on the zone: 23:30 UTC on 4 January is 00:30 on
    // the 5th one hour east.
    const QDateTime local = time.toLocalTime();
    if (InterfaceLanguage::IsPersian())
        return QLocale().toString(local, QString::fromLatin1(kPersianDateTime), Jalali());
    return QLocale().toString(local, FourDigitYears(QLocale().dateTimeFormat(QLocale::ShortFormat)));
}

QString Date(const QDate& date)
{
    if (InterfaceLanguage::IsPersian())
        return QLocale().toString(date, QString::fromLatin1(kPersianDate), Jalali());
    return QLocale().toString(date, FourDigitYears(QLocale().dateFormat(QLocale::ShortFormat)));
}

QString Digits(const QString& figure)
{
    if (!InterfaceLanguage::IsPersian())
        return figure;
    const QLocale locale;
    // A string, because a digit may need two UTF-16 units; in that case the figures stay as they
    // are.
    const QString zero = locale.zeroDigit();
    QString shown;
    shown.reserve(figure.size());
    for (qsizetype i = 0; i < figure.size(); ++i) {
        const QChar c = figure.at(i);
        // Only a point between two digits is a decimal point; one that ends a text is kept.
        const bool betweenDigits =
            i > 0 && i + 1 < figure.size() && figure.at(i - 1).isDigit() && figure.at(i + 1).isDigit();
        // With the Persian zero U+06F0, '3' becomes U+06F3.
        if (c >= u'0' && c <= u'9' && zero.size() == 1)
            shown += QChar(zero.at(0).unicode() + (c.unicode() - u'0'));
        else if (c == u'.' && betweenDigits)
            shown += locale.decimalPoint();
        else
            shown += c;
    }
    return shown;
}

QString Number(qint64 number)
{
    // The locale may also group the digits; the plain form below does not, so 12345 stays "12345".
    if (InterfaceLanguage::IsPersian())
        return QLocale().toString(number);
    return QString::number(number);
}

}
