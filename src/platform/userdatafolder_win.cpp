#include "platform/userdatafolder.h"

#include <QDir>
#include <QStandardPaths>

QString UserDataFolder()
{
    // Qt asks the shell for the known folder and would pass over the
    // variable; the variable wins, as it does for Windows' own programs.
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    if (QDir::isAbsolutePath(local))
        return QDir::fromNativeSeparators(local);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
