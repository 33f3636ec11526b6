// Takes the hospital's orders and demographics over MLLP while Kel runs: allowed peers only, a few at once, every message answered with an ACK.
#pragma once

#include "hl7/incomingmessage.h"
#include "hl7/mllpframe.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>

class QTcpSocket;
class QTimer;

namespace Hl7 {

// What becomes of one message from outside: the ACK to answer with, and the
// event to store when it could be read. A pure function of the bytes.
struct ListenerAnswer {
    std::optional<IncomingEvent> event;
    QString why; // the reason of an AE
};
ListenerAnswer ReadOrderMessage(const QByteArray& bytes);

class OrderListener : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int connections = 4;
        qsizetype message = Mllp::kMaxMessage;
        int idleMs = 30000;
        // However busy, a connection ends after this: a peer trickling bytes keeps no place for long.
        int lifetimeMs = 300000;
    };
    // Stores an event; false with the reason the sender is told in the AE.
    using Store = std::function<bool(const IncomingEvent&, QString& why)>;

    OrderListener(QStringList allowed, QString facility, Store store, QObject* parent = nullptr);
    OrderListener(QStringList allowed, QString facility, Store store, Limits limits, QObject* parent = nullptr);
    ~OrderListener() override;

    // Orders over TLS from now on: the listener's certificate (PEM, its
    // chain after it) and private key (PEM, unencrypted). False, with the
    // reason, when they cannot be read or do not belong together.
    bool UseTls(const QString& certificateFile, const QString& keyFile, QString& why);
    bool Tls() const;
    bool Listen(const QString& host, quint16 port, QString& why);
    void Close();
    quint16 Port() const;

signals:
    // An order or demographics were stored.
    void Stored();
    // A peer refused, or a message answered AE: for the log the window shows.
    void Refused(const QString& why);

private:
    struct Peer;
    void Accept();
    void Read(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const QByteArray& message);
    void Drop(QTcpSocket* socket);

    QStringList m_allowed;
    QString m_facility;
    Store m_store;
    Limits m_limits;
    class Server;
    Server* m_server;
    std::map<QTcpSocket*, std::unique_ptr<Peer>> m_peers;
};

}
