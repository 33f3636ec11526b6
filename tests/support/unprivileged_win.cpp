#include "unprivileged.h"

#include <QDir>

#include <io.h>
#include <sys/stat.h>

// Windows' administrators are stopped by a read-only file like anyone else:
// nothing to switch.
Unprivileged::Unprivileged(const QString&)
{
}

Unprivileged::~Unprivileged() = default;

bool SetMode(const QString& path, unsigned mode)
{
    // Windows keeps one bit of it: whether the owner may write.
    return ::_wchmod(QDir::toNativeSeparators(path).toStdWString().c_str(),
                     (mode & 0200) ? _S_IREAD | _S_IWRITE : _S_IREAD)
        == 0;
}

bool RunningAsRoot()
{
    return false;
}

bool GiveToNobody(const QString&)
{
    return false;
}
