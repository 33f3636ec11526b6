#include "platform/inplacerewrite.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ReadAll(int fd, QByteArray& bytes)
{
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, qsizetype(n));
        at += n;
    }
}

// A write beyond the file-size limit fails with EFBIG once it gets there:
// the room is known to be too small before anything is written.
bool WithinSizeLimit(qsizetype size)
{
    struct rlimit limit { };
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    if (rlim_t(size) <= limit.rlim_cur)
        return true;
    errno = EFBIG;
    return false;
}

// Takes the disk space for size bytes without changing what the file holds:
// blocks beyond its end, kept for the writes to come.
bool Reserve(int fd, qsizetype current, qsizetype size)
{
    if (size <= current)
        return true;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(size)) == 0)
        return true;
    if (errno != EOPNOTSUPP && errno != ENOSYS)
        return false;
    // A file system without that kind of allocation: the room is taken by
    // writing zeros after the old contents, which are cut off again if the
    // rewrite does not happen.
    const int error = posix_fallocate(fd, off_t(current), off_t(size - current));
    if (error == 0)
        return true;
    (void)::ftruncate(fd, off_t(current));
    errno = error;
    return false;
}

}

bool InPlaceRewrite::WriteFromStart(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

InPlaceRewrite::~InPlaceRewrite()
{
    Close();
}

InPlaceRewrite::InPlaceRewrite(InPlaceRewrite&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_bytes(other.m_bytes)
    , m_old(std::move(other.m_old))
    , m_bTouched(other.m_bTouched)
    , m_bReserved(other.m_bReserved)
{
}

InPlaceRewrite& InPlaceRewrite::operator=(InPlaceRewrite&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_bytes = other.m_bytes;
        m_old = std::move(other.m_old);
        m_bTouched = other.m_bTouched;
        m_bReserved = other.m_bReserved;
    }
    return *this;
}

bool InPlaceRewrite::Prepare(const QByteArray& target, const QByteArray& bytes)
{
    Close();
    m_bytes = &bytes;
    m_old.clear();
    m_bTouched = false;
    m_bReserved = false;
    // Non-blocking: a FIFO put in the file's place would wait for a reader.
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st { };
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && !S_ISREG(st.st_mode)) {
        errno = EINVAL;
        ok = false;
    }
    ok = ok && ReadAll(fd, m_old);
    const qsizetype room = std::max(m_old.size(), bytes.size());
    ok = ok && WithinSizeLimit(room) && Reserve(fd, m_old.size(), room);
    m_bReserved = ok && room > m_old.size();
    if (!ok) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    m_fd = fd;
    return true;
}

bool InPlaceRewrite::Write(bool flush)
{
    m_bTouched = true;
    return WriteFromStart(m_fd, *m_bytes)
        && (m_bytes->size() >= m_old.size() || ::ftruncate(m_fd, off_t(m_bytes->size())) == 0)
        && (!flush || ::fsync(m_fd) == 0);
}

bool InPlaceRewrite::Restore()
{
    if (!m_bTouched)
        return true;
    const bool ok = WriteFromStart(m_fd, m_old) && ::ftruncate(m_fd, off_t(m_old.size())) == 0 && ::fsync(m_fd) == 0;
    m_bTouched = !ok;
    return ok;
}

void InPlaceRewrite::Close()
{
    if (m_fd < 0)
        return;
    // The room taken for contents that were never written goes again (the
    // zeros of a file system without reserved room, the blocks kept beyond
    // the end on the others).
    if (m_bReserved && !m_bTouched)
        (void)::ftruncate(m_fd, off_t(m_old.size()));
    ::close(m_fd);
    m_fd = -1;
}

int InPlaceRewrite::WriteAll(std::span<InPlaceRewrite* const> rewrites, bool flush)
{
    for (size_t i = 0; i < rewrites.size(); ++i) {
        if (!rewrites[i]->IsPrepared() || rewrites[i]->Write(flush))
            continue;
        const int error = errno;
        for (size_t k = 0; k <= i; ++k) {
            if (rewrites[k]->IsPrepared())
                rewrites[k]->Restore();
        }
        errno = error;
        return int(i);
    }
    return -1;
}
