/*
 * Asks the POSIX calls directly about folders and their entries. Names cross into system bytes
 * through FileName::Encode and come back through FileName::Decode, and a failure with a reason to
 * give passes errno to Why.
 */
#include "platform/nativefolder.h"

#include "platform/nativefile.h"

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Why(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}

bool NativeFolder::List(const QString& folder, std::vector<QString>& names, QString* why)
{
    DIR* dir = ::opendir(FileName::Encode(folder).constData());
    if (!dir) {
        if (why)
            *why = Why(errno);
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.push_back(FileName::Decode(QByteArray(entry->d_name)));
    }
    ::closedir(dir);
    return true;
}

NativeFolder::Entry NativeFolder::Look(const QString& path)
{
    const QByteArray bytes = FileName::Encode(path);
    Entry entry;
    struct stat st { };
    // lstat judges the link itself and stat below follows it, so a dangling link ends as Other
    // with leadsToFile false. Any lstat failure, a forbidden folder included, leaves the entry
    // Gone.
    if (::lstat(bytes.constData(), &st) != 0)
        return entry;
    entry.kind = S_ISDIR(st.st_mode) ? Entry::Kind::Folder
        : S_ISREG(st.st_mode)        ? Entry::Kind::File
                                     : Entry::Kind::Other;
    if (::stat(bytes.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        entry.leadsToFile = true;
        entry.device = quint64(st.st_dev);
        entry.inode = quint64(st.st_ino);
    }
    return entry;
}

bool NativeFolder::CanRead(const QString& path, QString* why)
{
    // Tests the effective user, where plain access would test the real one.
    if (::euidaccess(FileName::Encode(path).constData(), R_OK) == 0)
        return true;
    if (why)
        *why = Why(errno);
    return false;
}

bool NativeFolder::MakePath(const QString& folder)
{
    QString path;
    // For "/a/b" the parts are "", "a" and "b": the empty prefix is skipped, then "/a" and "/a/b"
    // are made in turn.
    for (const QString& part : folder.split(u'/')) {
        path += part;
        if (!path.isEmpty()) {
            const QByteArray name = FileName::Encode(path);
            struct stat st { };
            // EEXIST alone is not enough, since a file may hold the name; stat follows links, so a
            // link to a folder counts as one.
            if (::mkdir(name.constData(), 0777) != 0
                && !(errno == EEXIST && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode)))
                return false;
        }
        path += u'/';
    }
    return true;
}
