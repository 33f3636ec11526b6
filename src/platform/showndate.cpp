#include "platform/showndate.h"

#include "platform/interfacelanguage.h"

#include <QCalendar>
#include <QLocale>

namespace {

// Year first, as Iranian forms write the Solar Hijri date.
constexpr char kPersianDate[] = "yyyy/MM/dd";
constexpr char kPersianDateTime[] = "yyyy/MM/dd HH:mm";

QCalendar Jalali()
{
    return QCalendar(QCalendar::System::Jalali);
}

}

namespace ShownDate {

QString DateTime(const QDateTime& time)
{
    if (InterfaceLanguage::IsPersian())
        return QLocale().toString(time, QString::fromLatin1(kPersianDateTime), Jalali());
    return QLocale().toString(time, QLocale::ShortFormat);
}

QString Date(const QDate& date)
{
    if (InterfaceLanguage::IsPersian())
        return QLocale().toString(date, QString::fromLatin1(kPersianDate), Jalali());
    return QLocale().toString(date, QLocale::ShortFormat);
}

QString Number(qint64 number)
{
    if (InterfaceLanguage::IsPersian())
        return QLocale().toString(number);
    return QString::number(number);
}

}
