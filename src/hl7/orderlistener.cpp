/*
 * Accepts connections, cuts their bytes into messages, hands each readable event to the store and
 * answers with an acknowledgement. Accept admits a peer and gives it an entry in m_peers; Read
 * feeds that peer's decoder and calls Answer for each whole message; Drop is the way out for
 * admitted connections, whether by timer, hang-up, excess or Close. All of it is driven by Qt's
 * signals, so the store's function runs inside the read handler. UseTls affects only connections
 * that arrive after it.
 */
#include "hl7/orderlistener.h"

#include "hl7/linksettings.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

}

// What one admitted connection needs, owned by m_peers and gone with its entry, timers included.
// Read restarts idle at each arrival of bytes; lifetime is started once and never extended.
struct Hl7::OrderListener::Peer {
    explicit Peer(qsizetype max)
        : decoder(max)
    {
    }
    Mllp::Decoder decoder;
    QTimer idle;
    QTimer lifetime;
    // Bytes since the last whole message: a stream of no frames ends the connection.
    qint64 unframed = 0;
};

Hl7::ListenerAnswer Hl7::ReadOrderMessage(const QByteArray& bytes)
{
    ListenerAnswer answer;
    answer.event = ParseIncoming(bytes, answer.why);
    return answer;
}

// Connections in the clear, or in TLS once a certificate is set. The TLS
// handshake waits until the peer is admitted (allowed, within the limit),
// so that a stranger costs no handshake.
class Hl7::OrderListener::Server final : public QTcpServer {
public:
    using QTcpServer::QTcpServer;
    std::optional<QSslConfiguration> tls;

protected:
    void incomingConnection(qintptr handle) override
    {
        // Without a configuration the base class makes and queues a plain QTcpSocket.
        if (!tls) {
            QTcpServer::incomingConnection(handle);
            return;
        }
        // The server is the parent; a socket that could not take the descriptor is never queued,
        // so it is deleted here.
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        // Only sets the configuration; Accept starts the handshake.
        socket->setSslConfiguration(*tls);
        addPendingConnection(socket);
    }
};

Hl7::OrderListener::OrderListener(QStringList allowed, QString facility, Store store, QObject* parent)
    : OrderListener(std::move(allowed), std::move(facility), std::move(store), Limits{}, parent)
{
}

Hl7::OrderListener::OrderListener(QStringList allowed, QString facility, Store store, Limits limits, QObject* parent)
    : QObject(parent)
    , m_allowed(std::move(allowed))
    , m_facility(std::move(facility))
    , m_store(std::move(store))
    , m_limits(limits)
    , m_server(new Server(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &OrderListener::Accept);
}

Hl7::OrderListener::~OrderListener()
{
    // The sockets are children of the server, which the QObject base deletes after m_peers is
    // gone. Dropping them here cuts their signals while the map still exists.
    Close();
}

bool Hl7::OrderListener::UseTls(const QString& certificateFile, const QString& keyFile, QString& why)
{
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    if (chain.isEmpty()) {
        why = Tr("the listener's certificate \"%1\" cannot be read as PEM").arg(certificateFile);
        return false;
    }
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        why = Tr("the listener's key \"%1\" cannot be read (%2)").arg(keyFile, file.errorString());
        return false;
    }
    const QByteArray pem = file.readAll();
    QSslKey key;
    // The key's algorithm is not known beforehand, so each is tried until one can read the file:
    // an EC key fails as RSA, is read in the second round, and the third leaves it alone.
    for (QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec, QSsl::Dsa}) {
        if (key.isNull())
            key = QSslKey(pem, algorithm, QSsl::Pem, QSsl::PrivateKey);
    }
    if (key.isNull()) {
        why = Tr("the listener's key \"%1\" is no unencrypted private key in PEM").arg(keyFile);
        return false;
    }
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificateChain(chain);
    config.setPrivateKey(key);
    // Senders are not asked for a certificate; Accept admits them by address.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    config.setProtocol(QSsl::TlsV1_2OrLater);
    // Set only after everything was read, so a failure leaves the earlier state of the listener
    // unchanged.
    m_server->tls = config;
    return true;
}

bool Hl7::OrderListener::Tls() const
{
    return m_server->tls.has_value();
}

bool Hl7::OrderListener::Listen(const QString& host, quint16 port, QString& why)
{
    // Empty or "*" means every interface. Anything else has to be a literal address, as
    // QHostAddress looks up no names. With port 0 the system picks one, which Port then tells.
    const QHostAddress address =
        host.isEmpty() || host == QLatin1String("*") ? QHostAddress(QHostAddress::Any) : QHostAddress(host);
    if (address.isNull()) {
        why = Tr("\"%1\" is no address of this PC").arg(host);
        return false;
    }
    if (m_server->listen(address, port))
        return true;
    why = Tr("orders cannot be taken on %1:%2 (%3)").arg(host).arg(port).arg(m_server->errorString());
    return false;
}

void Hl7::OrderListener::Close()
{
    m_server->close();
    // Drop erases the entry it is given, which is what ends this loop.
    while (!m_peers.empty())
        Drop(m_peers.begin()->first);
}

quint16 Hl7::OrderListener::Port() const
{
    return m_server->serverPort();
}

void Hl7::OrderListener::Accept()
{
    // One signal may stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        const QString peer = socket->peerAddress().toString();
        QString refusal;
        // The address is checked before the count, so a peer that is not allowed gets that reason
        // even when all places are taken. With the default limit of 4, a fifth connection is
        // refused.
        if (!Allowed(m_allowed, peer))
            refusal = Tr("a connection from %1, which is not allowed to send orders, was refused").arg(peer);
        else if (int(m_peers.size()) >= m_limits.connections)
            refusal = Tr("a connection from %1 was refused: %2 are open already").arg(peer).arg(m_limits.connections);
        if (!refusal.isEmpty()) {
            // Closed at once, without an acknowledgement; the socket never enters m_peers.
            socket->abort();
            socket->deleteLater();
            emit Refused(refusal);
            continue;
        }
        auto state = std::make_unique<Peer>(m_limits.message);
        state->idle.setSingleShot(true);
        state->idle.setInterval(m_limits.idleMs);
        connect(&state->idle, &QTimer::timeout, this, [this, socket] { Drop(socket); });
        state->idle.start();
        state->lifetime.setSingleShot(true);
        connect(&state->lifetime, &QTimer::timeout, this, [this, socket] { Drop(socket); });
        state->lifetime.start(m_limits.lifetimeMs);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { Drop(socket); });
        m_peers.emplace(socket, std::move(state));
        // The handshake starts last, when the peer is in the map and its signals are connected, so
        // a failure finds an entry to drop. Errors after encryption began are not reported as
        // failed TLS connections.
        if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
            connect(tls, &QSslSocket::errorOccurred, this, [this, tls, peer] {
                if (!tls->isEncrypted())
                    emit Refused(Tr("a TLS connection from %1 failed (%2)").arg(peer, tls->errorString()));
            });
            tls->startServerEncryption();
        }
    }
}

void Hl7::OrderListener::Read(QTcpSocket* socket)
{
    // A socket already dropped has no entry any more.
    const auto it = m_peers.find(socket);
    if (it == m_peers.end())
        return;
    Peer& peer = *it->second;
    peer.idle.start();
    const QByteArray bytes = socket->readAll();
    peer.unframed += bytes.size();
    peer.decoder.Feed(bytes);
    // One arrival may complete several messages; they are answered in the order they came.
    for (;;) {
        QByteArray message;
        const Mllp::Decoder::Result result = peer.decoder.Next(message);
        if (result == Mllp::Decoder::Result::NeedMore)
            break;
        if (result == Mllp::Decoder::Result::TooLarge) {
            const QString why = Tr("the message is larger than %1 bytes").arg(m_limits.message);
            // No message could be parsed, so the acknowledgement is built without one. It is
            // flushed before the connection is given up.
            socket->write(
                Mllp::Frame(BuildAcknowledgement(nullptr, false, why, m_facility, QDateTime::currentDateTime())));
            emit Refused(why);
            socket->flush();
            socket->disconnectFromHost();
            Drop(socket);
            return;
        }
        peer.unframed = 0;
        Answer(socket, message);
    }
    // At the default limit of 1048576 bytes this is passed above 2097152, so the largest message
    // still fits with room for its delimiters and stray bytes.
    if (peer.unframed > 2 * m_limits.message) {
        emit Refused(Tr("a connection from %1 sent no message in %2 bytes and was closed")
                         .arg(socket->peerAddress().toString())
                         .arg(peer.unframed));
        Drop(socket);
    }
}

void Hl7::OrderListener::Answer(QTcpSocket* socket, const QByteArray& message)
{
    ListenerAnswer answer = ReadOrderMessage(message);
    QString why = answer.why;
    // The store is called only for a readable event, and before the answer is built, so a positive
    // acknowledgement means that it reported success. Otherwise why holds the parser's reason or
    // the store's.
    const bool stored = answer.event && m_store(*answer.event, why);
    QString ignored;
    // Parsed again so that a refusal, too, can refer to the message it answers. This parse's own
    // reason is dropped, as why already has one.
    const std::optional<Message> parsed = Message::Parse(message, ignored);
    socket->write(Mllp::Frame(
        BuildAcknowledgement(parsed ? &*parsed : nullptr, stored, why, m_facility, QDateTime::currentDateTime())));
    if (stored)
        emit Stored();
    else
        emit Refused(Tr("a message was refused: %1").arg(why));
}

// May be called more than once for a socket: the entry goes first, and a later call finds none.
void Hl7::OrderListener::Drop(QTcpSocket* socket)
{
    const auto it = m_peers.find(socket);
    if (it == m_peers.end())
        return;
    // The socket may be the sender of the signal being handled: it goes later.
    std::unique_ptr<Peer> peer = std::move(it->second);
    m_peers.erase(it);
    // Cut before disconnecting, so that the disconnected signal does not lead back here.
    socket->disconnect(this);
    socket->disconnectFromHost();
    socket->deleteLater();
}
