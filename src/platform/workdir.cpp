#include "platform/workdir.h"

#include <QDir>

QString CurrentDirectory()
{
    QString dir = QDir::currentPath();
    // A root ("/" or "C:/") would double the slash that every name begins with.
    if (dir.endsWith('/'))
        dir.chop(1);
    return dir;
}

QString WorkingPath(const QString& directory, const QString& name)
{
    return directory + name;
}
