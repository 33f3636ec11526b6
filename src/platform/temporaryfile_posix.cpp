#include "platform/temporaryfile.h"

#include "platform/nativefile.h"

#include <QFile>

#include <atomic>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file made new is its user's alone: a patient's examination, forms and
// exports are read by nobody else on the PC. In a folder whose group is
// handed down (setgid), which a clinic makes to share its files on purpose,
// the group shares it too. Less the umask, as open() applies it.
constexpr mode_t kNewFileMode = 0600;
constexpr mode_t kSharedFileMode = 0660;
constexpr int kTempAttempts = 100;

mode_t NewFileMode(const QByteArray& folder)
{
    struct stat st { };
    return ::stat(folder.constData(), &st) == 0 && (st.st_mode & S_ISGID) ? kSharedFileMode : kNewFileMode;
}

bool IsRunning(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// The process's file-creation mask, as the system tells it; -1 when it does
// not. Read once: nothing in the program changes it.
int CreationMask()
{
    static const int mask = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const int value = line.mid(6).trimmed().toInt(&ok, 8);
                return ok ? value : -1;
            }
        }
        return -1;
    }();
    return mask;
}

// Whether a file made new has the permissions of the one it replaces already.
bool HasModeOf(const struct stat& existing, mode_t newMode)
{
    const int mask = CreationMask();
    return mask >= 0 && (existing.st_mode & 07777) == (newMode & ~mode_t(mask));
}

}

int TemporaryFile::Create(const QByteArray& target, const struct stat* existing, QByteArray& tempPath)
{
    static std::atomic<unsigned> counter{0};
    const QByteArray folder = TemporaryFile::FolderOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    const mode_t newMode = NewFileMode(folder);
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        tempPath = folder + "/." + base + '.' + QByteArray::number(qint64(::getpid())) + '-'
            + QByteArray::number(counter++) + TemporaryFile::kSuffix;
        const int fd = ::open(tempPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newMode);
        if (fd >= 0) {
            // A file replaced keeps its own permissions.
            if (existing && !HasModeOf(*existing, newMode))
                (void)::fchmod(fd, existing->st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

int TemporaryFile::RemoveLeftovers(const QString& folder, const QStringList& names)
{
    const QByteArray dirPath = FileName::Encode(folder);
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir)
        return 0;
    QList<QByteArray> encoded;
    for (const QString& name : names)
        encoded << FileName::Encode(name);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const qint64 writer = TemporaryFile::WriterOf(QByteArray(entry->d_name), encoded);
        if (writer <= 0 || IsRunning(writer))
            continue;
        const QByteArray path = dirPath + '/' + entry->d_name;
        struct stat st { };
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.constData()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
