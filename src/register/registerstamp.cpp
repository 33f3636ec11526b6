/*
 * Makes the register's keys, times, digests and user and host names from Qt's and the platform's
 * own functions. No state is kept here, and TimeText and ParseTime undo each other to the
 * millisecond.
 */
#include "register/registerstamp.h"

#include "platform/account.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QUuid>

namespace RegisterStamp {

QString HostName()
{
    return QSysInfo::machineHostName();
}

QString UserAtHost()
{
    return Account::LoginName() + u'@' + HostName();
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
    // Random; 36 characters, hyphens included.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString Sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

}
