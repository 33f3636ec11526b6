/*
 * Decides by a lock file which program owns a folder, and passes file paths from later starts to
 * that owner over a local socket. The owner claims the lock and then listens; a caller that finds
 * the folder in use connects, sends one request and waits for the short answer. On the owner's
 * side a request may arrive in pieces, so it stays in the socket's buffer until it is whole. Both
 * ends derive the socket's path from the same folder and name, and each checks the other's user.
 */
#include "platform/singleinstance.h"

#include "platform/localpeer.h"
#include "platform/nativefile.h"
#include "platform/workdir.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

namespace {

// A request: the magic, the path's length (32 bits, big-endian), the path's
// bytes as the system names the file. The answer: "OK" once it is taken.
constexpr char kMagic[] = "KELOPEN1";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
// The terminating zero is not sent: 9 - 1 = 8 bytes of magic, and with the 4 bytes of length a
// header of 12.
constexpr qsizetype kHeaderSize = kMagicSize + 4;
constexpr char kAccepted[] = "OK";
constexpr qsizetype kAcceptedSize = sizeof(kAccepted) - 1;
// A caller that does not finish its request in this time is dropped.
constexpr int kRequestTimeoutMs = 3000;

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
    // The socket closes while the lock is still held, since m_lock is destroyed only after this
    // body. A next owner therefore cannot yet have put its own socket at this path.
    if (m_pServer)
        m_pServer->close();
}

QString SingleInstance::LockPath() const
{
    return WorkingPath(m_strFolder, u'/' + m_strName + QStringLiteral(".lock"));
}

QString SingleInstance::SocketPath() const
{
    return LocalPeer::SocketName(m_strFolder, m_strName);
}

SingleInstance::Claim SingleInstance::TryClaim()
{
    // Asking again while holding the lock answers Owner without a second attempt; the timeout of 0
    // means the call does not wait for another holder.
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

// Call this only after TryClaim returned Owner: the lock is not checked here, and removing the old
// socket would cut off a running owner.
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
        if (!LocalPeer::IsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The socket is the timer's context, so a caller that is finished and deleted earlier
        // takes the timeout with it.
        QTimer::singleShot(kRequestTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadable(socket); });
        // Bytes that came before readyRead was connected raise no new signal, so they are looked
        // at once here.
        OnReadable(socket);
    }
}

// Runs again for each arrival until the request is complete, and returns without consuming
// anything before that. A 6-byte path needs 12 + 6 = 18 bytes: with 15 there, the header is peeked
// and the rest awaited.
void SingleInstance::OnReadable(QLocalSocket* pSocket)
{
    if (pSocket->bytesAvailable() < kHeaderSize)
        return;
    const QByteArray header = pSocket->peek(kHeaderSize);
    const quint32 size = qFromBigEndian<quint32>(header.constData() + kMagicSize);
    // The length is checked before the body is awaited, so an oversized claim is dropped at once
    // and the sum below stays small.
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

// Blocks the calling thread. nTimeoutMs applies to each wait separately, so the whole call can
// take longer than that.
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
    if (!LocalPeer::IsThisUser(socket.socketDescriptor(), &peer))
        return fail(tr("its socket belongs to another user"));
    // Process ids compare only within one machine, so the check is skipped when the lock names
    // another host or cannot be read. With holder 1234 on this host and 1300 at the socket, the
    // hand-over is refused.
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
    // The answer may come byte by byte; the loop ends when both bytes are there, or when a wait
    // fails by timeout or disconnection.
    while (socket.bytesAvailable() < kAcceptedSize && socket.waitForReadyRead(nTimeoutMs)) {
    }
    if (socket.read(kAcceptedSize) != QByteArrayView(kAccepted, kAcceptedSize))
        return fail(tr("it did not take the document"));
    return true;
}
