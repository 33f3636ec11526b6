#include "register/registerstamp.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr char kTimeFormat[] = "yyyy-MM-dd'T'HH:mm:ss.zzz'Z'";

QString LoginName()
{
    // The account's own name, whatever the environment says.
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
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
    return time.toUTC().toString(QLatin1String(kTimeFormat));
}

QDateTime ParseTime(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, QLatin1String(kTimeFormat));
    time.setTimeZone(QTimeZone::utc());
    return time;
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
