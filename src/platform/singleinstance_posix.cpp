#include "platform/localpeer.h"

#include "platform/nativefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A socket's path must fit the system's address (108 bytes with its end).
constexpr qsizetype kMaxSocketPath = 107;

// A folder only this user can enter.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat st { };
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0;
}

// Folders tried in the temporary folder, in the same order by every Kel of
// this user, so that a second one finds the first one's socket.
constexpr int kRuntimeFolderTries = 10;

// The user's runtime folder, or one of the user's own in the temporary
// folder when the session gives none. Anybody may make a folder there: one
// of that name that is not this user's own is passed over for the next name;
// one of the user's that others may enter is closed first. Empty when none
// can be had.
QByteArray RuntimeFolder(const QString& strName)
{
    const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && IsPrivateFolder(session))
        return session;
    const QByteArray base =
        FileName::Encode(QDir::tempPath() + u'/' + strName) + "-runtime-" + QByteArray::number(::geteuid());
    for (int i = 0; i < kRuntimeFolderTries; ++i) {
        const QByteArray own = i == 0 ? base : base + '.' + QByteArray::number(i);
        ::mkdir(own.constData(), 0700);
        struct stat st { };
        if (::lstat(own.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 077) != 0)
            ::chmod(own.constData(), 0700);
        if (IsPrivateFolder(own))
            return own;
    }
    return {};
}

}

// Whether the process at the other end of a connected socket is this
// user's; its process id goes to pid.
bool LocalPeer::IsThisUser(qintptr descriptor, qint64* pid)
{
    struct ucred cred { };
    socklen_t size = sizeof(cred);
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    if (pid)
        *pid = cred.pid;
    return cred.uid == ::geteuid();
}

QString LocalPeer::SocketName(const QString& strFolder, const QString& strName)
{
    const QByteArray runtime = RuntimeFolder(strName);
    if (runtime.isEmpty())
        return {};
    QString canonical = QFileInfo(strFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QFileInfo(strFolder).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(FileName::Encode(canonical), QCryptographicHash::Sha256).toHex().left(32);
    const QByteArray path = runtime + '/' + FileName::Encode(strName) + '-' + hash;
    return path.size() <= kMaxSocketPath ? FileName::Decode(path) : QString();
}
