/*
 * Looks up the effective user in the password database, falling back to USER, then "unknown".
 */
#include "platform/account.h"

#include <pwd.h>
#include <unistd.h>

QString Account::LoginName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER", QStringLiteral("unknown"));
}
