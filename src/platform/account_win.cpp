/*
 * Asks Windows for the user name, falling back to USERNAME, then "unknown".
 */
#include "platform/account.h"

#include <windows.h>

QString Account::LoginName()
{
    wchar_t name[257];
    DWORD size = sizeof name / sizeof name[0];
    // On success size includes the terminating null, so 1 means an empty name.
    if (::GetUserNameW(name, &size) && size > 1)
        return QString::fromWCharArray(name, int(size - 1));
    return qEnvironmentVariable("USERNAME", QStringLiteral("unknown"));
}
