/*
 * Takes the folder from KEL_LIBDIR, an empty value counting as unset, and keeps the library name's
 * case.
 */
#include "platform/libraryfolder.h"

#include <QDir>

QString UserLibraryFolder()
{
    const QString folder = qEnvironmentVariable("KEL_LIBDIR");
    if (!folder.isEmpty())
        return folder;
    return QDir::homePath() + QStringLiteral("/.local/lib");
}

QString LibraryFileName(const QString& name)
{
    return QStringLiteral("lib") + name + QStringLiteral(".so");
}
