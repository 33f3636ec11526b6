/*
 * Moves bytes to and from the receiver over one blocking socket, plain TCP or TLS as the endpoint
 * says. TcpConnection hands out a link that holds only a copy of the endpoint; Open makes the
 * socket that Write and Read then use, so it has to come first. Each wait gets just the time still
 * left of the caller's deadline, and a failure puts its reason in why. The endpoint's text form,
 * read and written, is here as well.
 */
#include "hl7/mllpconnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslCipher>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

namespace {

constexpr char kScheme[] = "mllp";
constexpr char kTlsScheme[] = "mllps";

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

// The milliseconds left for one of Qt's waits, never negative, because Qt takes -1 there as
// waiting without end. A deadline that never expires reports -1 itself and becomes 0 here, so
// callers need a finite one.
int Left(const QDeadlineTimer& deadline)
{
    return int(std::max<qint64>(0, deadline.remainingTime()));
}

QString ProtocolName(QSsl::SslProtocol protocol)
{
    switch (protocol) {
    case QSsl::TlsV1_2: return QStringLiteral("TLS 1.2");
    case QSsl::TlsV1_3: return QStringLiteral("TLS 1.3");
    default: return QStringLiteral("TLS");
    }
}

// The socket is held as QTcpSocket, the base of QSslSocket, so Write, Read and Close treat both
// kinds alike; only Open and Reached tell them apart.
class TcpLink final : public Mllp::Connection {
public:
    explicit TcpLink(const Mllp::Endpoint& endpoint)
        : m_endpoint(endpoint)
    {
    }

    bool Open(const QDeadlineTimer& deadline, QString& why) override
    {
        const QString where = QStringLiteral("%1:%2").arg(m_endpoint.host).arg(m_endpoint.port);
        if (m_endpoint.tls) {
            auto tls = std::make_unique<QSslSocket>();
            // The file's certificates replace the default list for this socket alone. They have to
            // be in place before connecting, as the handshake checks the receiver against them.
            if (!m_endpoint.caFile.isEmpty()) {
                QSslConfiguration config = tls->sslConfiguration();
                config.setCaCertificates(QSslCertificate::fromPath(m_endpoint.caFile));
                tls->setSslConfiguration(config);
            }
            tls->connectToHostEncrypted(m_endpoint.host, m_endpoint.port);
            // This one wait covers both the TCP connection and the handshake.
            const bool ok = tls->waitForEncrypted(Left(deadline));
            // Moved into the member before ok is looked at, since the reason below is read from
            // m_socket; tls is null from here on.
            m_socket = std::move(tls);
            if (!ok) {
                why = Tr("no TLS connection to %1 (%2)").arg(where, m_socket->errorString());
                return false;
            }
            return true;
        }
        m_socket = std::make_unique<QTcpSocket>();
        m_socket->connectToHost(m_endpoint.host, m_endpoint.port);
        if (!m_socket->waitForConnected(Left(deadline))) {
            why = Tr("no connection to %1 (%2)").arg(where, m_socket->errorString());
            return false;
        }
        return true;
    }

    bool Write(const QByteArray& bytes, const QDeadlineTimer& deadline, QString& why) override
    {
        // Only queues the bytes; the loop drives the socket until the queue is empty. True
        // therefore does not mean that the receiver has read the message.
        m_socket->write(bytes);
        while (m_socket->bytesToWrite() > 0) {
            if (deadline.hasExpired() || !m_socket->waitForBytesWritten(Left(deadline))) {
                why = Tr("the message could not be written (%1)").arg(m_socket->errorString());
                return false;
            }
        }
        return true;
    }

    bool Read(QByteArray& bytes, const QDeadlineTimer& deadline, QString& why) override
    {
        // Bytes already buffered are given at once, even after the deadline. One call may bring
        // part of a message or more than one, so the caller has to put frames together.
        if (m_socket->bytesAvailable() == 0 && !m_socket->waitForReadyRead(Left(deadline))) {
            // The state tells a silent receiver, still connected, from one that hung up.
            why = m_socket->state() == QAbstractSocket::ConnectedState
                ? Tr("no answer within the deadline")
                : Tr("the receiver closed the connection without an answer");
            return false;
        }
        bytes = m_socket->readAll();
        return true;
    }

    QString Reached() const override
    {
        // Empty before Open and again after Close, which resets the socket.
        if (!m_socket)
            return {};
        const QString address = m_socket->peerAddress().toString();
        const QString where =
            (address == m_endpoint.host ? address : QStringLiteral("%1 (%2)").arg(m_endpoint.host, address))
            + QStringLiteral(" port %1").arg(m_socket->peerPort());
        // The cast gives null for a plain socket, so that and a TLS socket without a finished
        // handshake read the same.
        const auto* tls = qobject_cast<const QSslSocket*>(m_socket.get());
        if (!tls || !tls->isEncrypted())
            return Tr("%1, not encrypted").arg(where);
        const QSslCertificate certificate = tls->peerCertificate();
        return Tr("%1, encrypted (%2, %3); its certificate names %4, issued by %5, valid until %6")
            .arg(where, ProtocolName(tls->sessionProtocol()), tls->sessionCipher().name(),
                 certificate.subjectInfo(QSslCertificate::CommonName).join(QStringLiteral(", ")),
                 certificate.issuerInfo(QSslCertificate::CommonName).join(QStringLiteral(", ")),
                 certificate.expiryDate().toUTC().toString(Qt::ISODate));
    }

    void Close() override
    {
        // May be called before Open or twice; the second call finds no socket.
        if (m_socket) {
            m_socket->disconnectFromHost();
            m_socket.reset();
        }
    }

private:
    Mllp::Endpoint m_endpoint;
    std::unique_ptr<QTcpSocket> m_socket;
};

}

QString Mllp::Endpoint::Url() const
{
    return QStringLiteral("%1://%2:%3").arg(QLatin1String(tls ? kTlsScheme : kScheme), host).arg(port);
}

std::optional<Mllp::Endpoint> Mllp::Endpoint::FromUrl(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String(kScheme) && scheme != QLatin1String(kTlsScheme))
        || url.host().isEmpty() || url.port() <= 0 || url.port() > 65535)
        return std::nullopt;
    Endpoint endpoint;
    endpoint.host = url.host();
    endpoint.port = quint16(url.port());
    endpoint.tls = scheme == QLatin1String(kTlsScheme);
    return endpoint;
}

std::unique_ptr<Mllp::Connection> Mllp::TcpConnection(const Endpoint& endpoint)
{
    return std::make_unique<TcpLink>(endpoint);
}
