/*
 * Takes the folder from KEL_LIBDIR or, when that is empty, from Windows.
 */
#include "platform/libraryfolder.h"

#include <QDir>

#include <windows.h>

QString UserLibraryFolder()
{
    const QString folder = qEnvironmentVariable("KEL_LIBDIR");
    if (!folder.isEmpty())
        return folder;
    wchar_t system[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(system, MAX_PATH);
    // Zero means failure, MAX_PATH or more a buffer too small: both give an empty string.
    return length > 0 && length < MAX_PATH ? QDir::fromNativeSeparators(QString::fromWCharArray(system, int(length)))
                                           : QString();
}

QString LibraryFileName(const QString& name)
{
    return name.toUpper() + QStringLiteral(".DLL");
}
