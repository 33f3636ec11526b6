#include "platform/singleinstance.h"

#include "platform/nativefile.h"
#include "platform/workdir.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A request: the magic, the path's length (32 bits, big-endian), the path's
// bytes as the system names the file. The answer: "OK" once it is taken.
constexpr char kMagic[] = "KELOPEN1";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4;
constexpr char kAccepted[] = "OK";
constexpr qsizetype kAcceptedSize = sizeof(kAccepted) - 1;
// A caller that does not finish its request in this time is dropped.
constexpr int kRequestTimeoutMs = 3000;
// A socket's path must fit the system's address (108 bytes with its end).
constexpr qsizetype kMaxSocketPath = 107;

// A folder only this user can enter.
bool IsPrivateFolder(const QByteArray& path)
{
    struct stat st {};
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
        struct stat st {};
        if (::lstat(own.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 077) != 0)
            ::chmod(own.constData(), 0700);
        if (IsPrivateFolder(own))
            return own;
    }
    return {};
}

// Whether the process at the other end of a connected socket is this
// user's; its process id goes to pid.
bool PeerIsThisUser(qintptr descriptor, qint64* pid = nullptr)
{
    struct ucred cred {};
    socklen_t size = sizeof(cred);
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    if (pid)
        *pid = cred.pid;
    return cred.uid == ::geteuid();
}

}

SingleInstance::SingleInstance(const QString& strFolder, const QString& strName)
    : m_strFolder(strFolder)
    , m_strName(strName)
    , m_lock(std::make_unique<QLockFile>(LockPath()))
{
    // Only a dead holder's lock is stale: a Kel may run for days.
    m_lock->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (m_pServer)
        m_pServer->close();
}

QString SingleInstance::LockPath() const
{
    return WorkingPath(m_strFolder, u'/' + m_strName + QStringLiteral(".lock"));
}

QString SingleInstance::SocketPath() const
{
    const QByteArray runtime = RuntimeFolder(m_strName);
    if (runtime.isEmpty())
        return {};
    QString canonical = QFileInfo(m_strFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QFileInfo(m_strFolder).absoluteFilePath());
    const QByteArray hash =
        QCryptographicHash::hash(FileName::Encode(canonical), QCryptographicHash::Sha256).toHex().left(32);
    const QByteArray path = runtime + '/' + FileName::Encode(m_strName) + '-' + hash;
    return path.size() <= kMaxSocketPath ? FileName::Decode(path) : QString();
}

SingleInstance::Claim SingleInstance::TryClaim()
{
    if (m_lock->isLocked() || m_lock->tryLock(0))
        return Claim::Owner;
    if (m_lock->error() == QLockFile::LockFailedError)
        return Claim::InUse;
    m_strLockError = m_lock->error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                   : QStringLiteral("the file cannot be made");
    return Claim::NoLock;
}

QString SingleInstance::HolderText() const
{
    qint64 pid = 0;
    QString host;
    if (!m_lock->getLockInfo(&pid, &host, nullptr))
        return tr("another program");
    return tr("process %1 on %2").arg(QString::number(pid), host.isEmpty() ? tr("this computer") : host);
}

bool SingleInstance::Listen(QString* pError)
{
    const QString path = SocketPath();
    if (path.isEmpty()) {
        if (pError)
            *pError = QStringLiteral("there is no private folder for its socket");
        return false;
    }
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // This program holds the lock: a socket left by an owner that died is its to replace.
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        if (pError)
            *pError = server->errorString();
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SingleInstance::OnConnection);
    m_pServer = server;
    return true;
}

void SingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        OnReadable(socket);
    }
}

void SingleInstance::OnReadable(QLocalSocket* pSocket)
{
    if (pSocket->bytesAvailable() < kHeaderSize)
        return;
    const QByteArray header = pSocket->peek(kHeaderSize);
    const quint32 size = qFromBigEndian<quint32>(header.constData() + kMagicSize);
    if (!header.startsWith(QByteArrayView(kMagic, kMagicSize)) || size > quint32(kMaxPathBytes)) {
        pSocket->abort();
        return;
    }
    if (pSocket->bytesAvailable() < kHeaderSize + qsizetype(size))
        return;
    pSocket->skip(kHeaderSize);
    const QByteArray path = pSocket->read(size);
    if (path.contains('\0')) {
        pSocket->abort();
        return;
    }
    pSocket->write(kAccepted, kAcceptedSize);
    pSocket->flush();
    pSocket->disconnectFromServer();
    // From the event loop, not from inside the socket's own signal.
    QTimer::singleShot(0, this, [this, file = FileName::Decode(path)] { emit Requested(file); });
}

bool SingleInstance::HandOver(const QString& strPath, int nTimeoutMs, QString* pError) const
{
    const auto fail = [pError](const QString& why) {
        if (pError)
            *pError = why;
        return false;
    };
    const QByteArray path = FileName::Encode(strPath);
    if (path.size() > kMaxPathBytes)
        return fail(tr("the document's name is too long"));
    const QString socketPath = SocketPath();
    if (socketPath.isEmpty())
        return fail(tr("there is no private folder for its socket"));
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(nTimeoutMs))
        return fail(socket.errorString());
    qint64 peer = 0;
    if (!PeerIsThisUser(socket.socketDescriptor(), &peer))
        return fail(tr("its socket belongs to another user"));
    qint64 holder = 0;
    QString host;
    if (m_lock->getLockInfo(&holder, &host, nullptr) && host == QSysInfo::machineHostName() && holder != peer)
        return fail(tr("its socket belongs to another program than the one that holds the folder"));
    QByteArray request(kMagic, kMagicSize);
    char size[4];
    qToBigEndian<quint32>(quint32(path.size()), size);
    request.append(size, 4).append(path);
    socket.write(request);
    if (!socket.waitForBytesWritten(nTimeoutMs))
        return fail(socket.errorString());
    while (socket.bytesAvailable() < kAcceptedSize && socket.waitForReadyRead(nTimeoutMs)) {
    }
    if (socket.read(kAcceptedSize) != QByteArrayView(kAccepted, kAcceptedSize))
        return fail(tr("it did not take the document"));
    return true;
}
