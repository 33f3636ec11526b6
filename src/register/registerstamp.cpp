/*
 * Makes the names, times, keys and digests that the register stores as text; the functions share
 * no state. TimeText and ParseTime are a pair: what one writes the other reads back, to the
 * millisecond.
 */
#include "register/registerstamp.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace {


QString LoginName()
{
    // The account's own name, whatever the environment says.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    // Reached when the account has no entry; "unknown" stands in only if USER is not set.
    return qEnvironmentVariable("USER", QStringLiteral("unknown"));
}

}

namespace RegisterStamp {

QString HostName()
{
    return QSysInfo::machineHostName();
}

QString UserAtHost()
{
    return LoginName() + u'@' + HostName();
}

QString TimeText(const QDateTime& time)
{
    // ISO 8601 in UTC with milliseconds: "2024-05-01T09:30:00.000Z".
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime ParseTime(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODateWithMs).toUTC();
}

QString NewId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}
