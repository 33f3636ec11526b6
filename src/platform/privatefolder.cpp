/*
 * Creates folders and files with their private mode given in the creating call itself, so there is
 * no moment when a wider mode applies.
 */
#include "platform/privatefolder.h"

#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// Reads errno, so it must be called straight after the call that failed.
bool Failed(QString* errorText, const QString& path)
{
    if (errorText)
        *errorText = QCoreApplication::translate("PrivateFolder", "\"%1\" cannot be made (%2)")
                         .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

}

namespace PrivateFolder {

bool Make(const QString& path, QString* errorText)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    // Parents are made first; the recursion ends at a folder that exists, or at the root, which is
    // its own parent.
    if (parent != absolute && !Make(parent, errorText))
        return false;
    // EEXIST is no failure: another process may have made the folder since the check above.
    if (::mkdir(FileName::Encode(absolute).constData(), kFolderMode) != 0 && errno != EEXIST)
        return Failed(errorText, absolute);
    return true;
}

bool MakeFile(const QString& path, QString* errorText)
{
    // O_EXCL makes the call fail with EEXIST rather than open a file already there.
    const int fd = ::open(FileName::Encode(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST || Failed(errorText, path);
}

}
