/*
 * Makes writes run out of room in two ways: a tmpfs of a set size mounted over a folder, or a
 * lowered file-size limit for the whole process. Each constructor sets its condition up and the
 * matching destructor undoes it.
 */
#include "smalldisk.h"

#include "platform/nativefile.h"

#include <QByteArray>

#include <cstdint>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

SmallDisk::SmallDisk(const QString& folder, int nKiB)
    : m_strFolder(folder)
{
    const QByteArray options = "size=" + QByteArray::number(nKiB) + "k,mode=0777";
    m_bMounted =
        ::mount("tmpfs", FileName::Encode(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH takes the mount away even while a file in it is still open, where a plain unmount
    // would fail as busy.
    if (m_bMounted)
        ::umount2(FileName::Encode(m_strFolder).constData(), MNT_DETACH);
}

bool SmallDisk::LeaveFree(int nKiB) const
{
    const QByteArray filler = FileName::Encode(m_strFolder) + "/.filler";
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'f');
    const auto freeBytes = [fd] {
        struct statvfs st { };
        return ::fstatvfs(fd, &st) == 0 ? std::uint64_t(st.f_bavail) * st.f_frsize : 0;
    };
    const std::uint64_t wanted = std::uint64_t(nKiB) * 1024;
    // Space is measured before each 4 KiB block, so filling can end below the wanted amount: with
    // 8 KiB free and 6 wanted, one more block leaves 4.
    while (freeBytes() > wanted && ::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    const bool ok = freeBytes() <= wanted;
    ::close(fd);
    return ok;
}

FileSizeLimit::FileSizeLimit(quint64 bytes)
{
    NativeFile::IgnoreFileSizeSignal();
    struct rlimit previous { };
    ::getrlimit(RLIMIT_FSIZE, &previous);
    m_previousSoft = previous.rlim_cur;
    m_previousHard = previous.rlim_max;
    struct rlimit limited = previous;
    // Only the soft limit is lowered; with the hard one kept, the destructor can raise it again
    // without root.
    limited.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    const struct rlimit previous = {rlim_t(m_previousSoft), rlim_t(m_previousHard)};
    ::setrlimit(RLIMIT_FSIZE, &previous);
}
