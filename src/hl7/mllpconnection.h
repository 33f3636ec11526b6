// The way to the hospital's receiver, behind a seam: a TCP connection (TLS when asked) in the real program, anything that moves bytes in a test.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <memory>
#include <optional>

namespace Mllp {

// Where results go: "mllp://host:port", or "mllps://host:port" for TLS.
struct Endpoint {
    QString host;
    quint16 port = 0;
    bool tls = false;
    // TLS: a file of the certificates that may sign the receiver's (PEM);
    // the system's own when empty. The receiver's name is always checked.
    QString caFile;

    bool IsSet() const { return !host.isEmpty() && port != 0; }
    QString Url() const;
    // Nothing for a text that is no such address.
    static std::optional<Endpoint> FromUrl(const QString& url);
};

// A connection's four operations; each gives up at the deadline. The calls
// block, so they run off the window's thread.
class Connection {
public:
    virtual ~Connection() = default;
    virtual bool Open(const QDeadlineTimer& deadline, QString& why) = 0;
    virtual bool Write(const QByteArray& bytes, const QDeadlineTimer& deadline, QString& why) = 0;
    // Some bytes, or false when none came before the deadline or the peer closed.
    virtual bool Read(QByteArray& bytes, const QDeadlineTimer& deadline, QString& why) = 0;
    virtual void Close() = 0;
    // Once open: whom it reached and how (the address, TLS and the certificate shown).
    virtual QString Reached() const { return {}; }
};

// A connection over TCP to the endpoint; made in the thread that uses it.
std::unique_ptr<Connection> TcpConnection(const Endpoint& endpoint);

}
