/*
 * Relays bytes both ways between each TCP client and a local socket opened for it, all through
 * signals on one thread. The upstream socket is a child of its client, so deleting the client ends
 * the pair, and either side's disconnection leads there.
 */
#include "answerdroppingproxy.h"

#include <QLocalSocket>
#include <QTcpSocket>

AnswerDroppingProxy::AnswerDroppingProxy(const QString& serverSocket)
    : m_strServerSocket(serverSocket)
{
    connect(&m_server, &QTcpServer::newConnection, this, &AnswerDroppingProxy::Accept);
    // Port 0 lets the system choose a free port, which Port() then tells.
    m_server.listen(QHostAddress::LocalHost, 0);
}

void AnswerDroppingProxy::Accept()
{
    while (QTcpSocket* client = m_server.nextPendingConnection()) {
        auto* upstream = new QLocalSocket(client);
        upstream->connectToServer(m_strServerSocket);
        connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream] {
            const QByteArray bytes = client->readAll();
            upstream->write(bytes);
            // A simple query "COMMIT": it reaches the server, its answer never the client.
            if (m_bArmed && bytes.startsWith('Q') && bytes.contains("COMMIT")) {
                m_bArmed = false;
                ++m_nDropped;
                // The COMMIT must be written out before the abort, since dropping the client also
                // destroys the upstream socket with whatever it still holds.
                upstream->flush();
                upstream->waitForBytesWritten(1000);
                client->abort();
                client->deleteLater();
            }
        });
        connect(upstream, &QLocalSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        connect(upstream, &QLocalSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
    }
}
