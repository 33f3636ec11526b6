#include "platform/nativefile.h"

#include "platform/inplacerewrite.h"
#include "platform/stagedreplace.h"
#include "platform/temporaryfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

void SetError(QString* errorText, int error)
{
    if (errorText)
        *errorText = ErrorText(error);
}

// Writes, flushes to the disk and closes; the file descriptor is closed in every case.
bool WriteAndClose(int fd, const QByteArray& bytes, bool truncate, bool flush)
{
    bool ok = InPlaceRewrite::WriteFromStart(fd, bytes) && (!truncate || ::ftruncate(fd, off_t(bytes.size())) == 0)
        && (!flush || ::fsync(fd) == 0);
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok && errno != error)
        errno = error;
    return ok;
}

bool IsReadOnly(const QByteArray& path, const struct stat& st)
{
    // No write bit at all is a file the user made read-only, even for a
    // user (root) whom the permissions would not stop. The owner's own bit
    // says the rest for the owner; for anyone else the system is asked.
    static const uid_t self = ::geteuid();
    if ((st.st_mode & kAnyWrite) == 0)
        return true;
    if (st.st_uid == self)
        return (st.st_mode & S_IWUSR) == 0;
    return ::euidaccess(path.constData(), W_OK) != 0;
}

}

QStringList FileName::Arguments(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << Decode(QByteArray(argv[i]));
    return args;
}

namespace {

NativeFile::ReadResult TooLarge(QString* errorText, qint64 limit)
{
    if (errorText)
        *errorText =
            QCoreApplication::translate("NativeFile", "it is larger than %1 bytes").arg(QString::number(limit));
    return NativeFile::ReadResult::TooLarge;
}

NativeFile::ReadResult NotRegular(QString* errorText)
{
    if (errorText)
        *errorText = QCoreApplication::translate("NativeFile", "it is not a regular file");
    return NativeFile::ReadResult::NotRegularFile;
}

// Reads what is left of the open file into bytes, at most limit bytes when
// limit is not negative (a file that grows while it is read stays under it
// too); fd is closed.
NativeFile::ReadResult ReadOpen(int fd, qint64 sizeHint, qint64 limit, QByteArray& bytes, QString* errorText)
{
    bytes.reserve(qsizetype(limit >= 0 ? std::min(sizeHint, limit) : sizeHint));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            SetError(errorText, errno);
            ::close(fd);
            bytes.clear();
            return NativeFile::ReadResult::ReadError;
        }
        if (n == 0)
            break;
        if (limit >= 0 && bytes.size() + n > limit) {
            ::close(fd);
            bytes.clear();
            return TooLarge(errorText, limit);
        }
        bytes.append(buffer, qsizetype(n));
    }
    ::close(fd);
    return NativeFile::ReadResult::Read;
}

constexpr qint64 kNanosecondsPerSecond = 1000000000;

qint64 Nanoseconds(const timespec& t)
{
    return qint64(t.tv_sec) * kNanosecondsPerSecond + t.tv_nsec;
}

NativeFile::FileStamp StampFrom(const struct stat& st)
{
    return {quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), Nanoseconds(st.st_mtim),
            Nanoseconds(st.st_ctim)};
}

}

NativeFile::ReadResult NativeFile::ReadWhole(const QString& path, QByteArray& bytes, QString* errorText,
                                             qint64 maxBytes, FileStamp* stamp)
{
    bytes.clear();
    const QByteArray name = FileName::Encode(path);
    // Looked at before it is opened: opening a device may do something (a
    // terminal, a tape), and a link to one leads there.
    struct stat st { };
    if (::stat(name.constData(), &st) != 0) {
        SetError(errorText, errno);
        return ReadResult::CannotOpen;
    }
    if (!S_ISREG(st.st_mode))
        return NotRegular(errorText);
    if (maxBytes >= 0 && qint64(st.st_size) > maxBytes)
        return TooLarge(errorText, maxBytes);
    // Non-blocking, and looked at again once open: the name may lead to a
    // FIFO by now, and opening a FIFO for reading would wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        SetError(errorText, errno);
        return ReadResult::CannotOpen;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return NotRegular(errorText);
    }
    if (stamp)
        *stamp = StampFrom(st);
    return ReadOpen(fd, qint64(st.st_size), maxBytes, bytes, errorText);
}

std::optional<NativeFile::FileStamp> NativeFile::StampOf(const QString& path)
{
    struct stat st { };
    if (::stat(FileName::Encode(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return StampFrom(st);
}

std::optional<NativeFile::FileStamp> NativeFile::FolderStampOf(const QString& path)
{
    struct stat st { };
    if (::stat(FileName::Encode(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return StampFrom(st);
}

namespace {

// One file on its way to replacement: the new bytes wait in a file of their
// own (or, where the folder takes no new file, are written in place at commit).
struct Staged {
    QByteArray target;
    QByteArray temp;
    const QByteArray* bytes = nullptr;
    InPlaceRewrite rewrite; // prepared when the file is rewritten in place
    bool flush = true;
};

void SetText(QString* errorText, const char* text)
{
    if (errorText)
        *errorText = QCoreApplication::translate("NativeFile", text);
}

// A folder anyone may write to, its files kept apart by the sticky bit, that belongs to someone else.
bool IsOthersSharedFolder(const QByteArray& target)
{
    struct stat folder { };
    if (::stat(TemporaryFile::FolderOf(target).constData(), &folder) != 0)
        return false;
    return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && folder.st_uid != ::geteuid();
}

bool Stage(const QString& path, const QByteArray& bytes, NativeFile::Durable durable, Staged& staged,
           QString* errorText, NativeFile::Links links = NativeFile::Links::Follow)
{
    staged.target = FileName::Encode(path);
    staged.bytes = &bytes;
    staged.flush = durable == NativeFile::Durable::Yes;
    struct stat st { };
    bool exists = ::lstat(staged.target.constData(), &st) == 0;
    if (links == NativeFile::Links::Replace) {
        if (IsOthersSharedFolder(staged.target)) {
            SetText(errorText,
                    QT_TRANSLATE_NOOP("NativeFile",
                                      "it is in a folder that everyone may write to and "
                                      "that belongs to another user"));
            return false;
        }
        // The link itself is replaced by a new file: nothing of its target is kept or touched.
        if (exists && S_ISLNK(st.st_mode))
            exists = false;
    }
    // A link is followed: the file it leads to is the one replaced.
    if (exists && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(staged.target.constData(), nullptr)) {
            staged.target = real;
            std::free(real);
        }
        exists = ::stat(staged.target.constData(), &st) == 0;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        SetText(errorText, QT_TRANSLATE_NOOP("NativeFile", "it is not a regular file"));
        return false;
    }
    if (exists && IsReadOnly(staged.target, st)) {
        SetText(errorText, QT_TRANSLATE_NOOP("NativeFile", "the file is read-only"));
        return false;
    }
    const int fd = TemporaryFile::Create(staged.target, exists ? &st : nullptr, staged.temp);
    if (fd < 0) {
        // A folder that lets its files be changed but takes no new one.
        const bool inPlace = exists && (errno == EACCES || errno == EPERM);
        staged.temp.clear(); // no temporary file: nothing to rename, nothing to remove
        if (!inPlace || !staged.rewrite.Prepare(staged.target, bytes)) {
            SetError(errorText, errno);
            return false;
        }
        return true;
    }
    if (!WriteAndClose(fd, bytes, false, staged.flush)) {
        SetError(errorText, errno);
        ::unlink(staged.temp.constData());
        staged.temp.clear();
        return false;
    }
    return true;
}

// Writes the files rewritten in place, all of them or none (see
// InPlaceRewrite); -1 on success, else the index of the one that failed.
int CommitInPlace(std::vector<Staged>& staged, QString* errorText)
{
    std::vector<InPlaceRewrite*> rewrites;
    for (Staged& file : staged)
        rewrites.push_back(&file.rewrite);
    const int failed = InPlaceRewrite::WriteAll(rewrites, !staged.empty() && staged.front().flush);
    if (failed >= 0)
        SetError(errorText, errno);
    for (Staged& file : staged)
        file.rewrite.Close();
    return failed;
}

bool Commit(Staged& staged, QString* errorText)
{
    if (staged.temp.isEmpty())
        return true; // rewritten in place already
    const bool ok = ::rename(staged.temp.constData(), staged.target.constData()) == 0;
    if (!ok) {
        SetError(errorText, errno);
        ::unlink(staged.temp.constData());
    }
    staged.temp.clear();
    return ok;
}

void Abandon(Staged& staged)
{
    if (!staged.temp.isEmpty())
        ::unlink(staged.temp.constData());
    staged.temp.clear();
    staged.rewrite.Close();
}

}

bool NativeFile::Replace(const QString& path, const QByteArray& bytes, QString* errorText, Durable durable, Links links)
{
    std::vector<Staged> staged(1);
    return Stage(path, bytes, durable, staged[0], errorText, links) && CommitInPlace(staged, errorText) < 0
        && Commit(staged[0], errorText);
}

int NativeFile::ReplaceAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* errorText,
                           Durable durable)
{
    return StagedReplace::ReplaceAll<Staged>(
        files, errorText,
        [durable](const QString& path, const QByteArray& bytes, Staged& staged, QString* error) {
            return Stage(path, bytes, durable, staged, error);
        },
        CommitInPlace, Commit, Abandon);
}

bool NativeFile::CanReplace(const QString& path)
{
    const QByteArray target = FileName::Encode(path);
    struct stat st { };
    if (::stat(target.constData(), &st) == 0)
        return S_ISREG(st.st_mode) && !IsReadOnly(target, st);
    return ::euidaccess(TemporaryFile::FolderOf(target).constData(), W_OK | X_OK) == 0;
}

bool NativeFile::SameFile(const QString& first, const QString& second)
{
    struct stat a { };
    struct stat b { };
    return ::stat(FileName::Encode(first).constData(), &a) == 0 && ::stat(FileName::Encode(second).constData(), &b) == 0
        && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void NativeFile::IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
