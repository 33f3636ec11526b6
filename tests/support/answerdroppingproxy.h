// A TCP relay to a PostgreSQL server's socket that can lose the server's answer to one COMMIT, as a network that fails at that moment does.
#pragma once

#include <QObject>
#include <QString>
#include <QTcpServer>

// Runs on the thread that makes it (its event loop relays the bytes). Each
// client connection gets a connection of its own to the server's socket.
// Armed, it hands the next COMMIT a client sends on to the server, then
// closes that client's connection before the answer comes back: the server
// has committed, the client cannot know it.
class AnswerDroppingProxy : public QObject {
    Q_OBJECT
public:
    // serverSocket: the path of the server's Unix socket (".s.PGSQL.<port>").
    explicit AnswerDroppingProxy(const QString& serverSocket);

    bool Listening() const { return m_server.isListening(); }
    quint16 Port() const { return m_server.serverPort(); }
    void DropNextCommitAnswer() { m_bArmed = true; }
    // How many answers were lost so far.
    int Dropped() const { return m_nDropped; }

private:
    void Accept();

    QString m_strServerSocket;
    QTcpServer m_server;
    bool m_bArmed = false;
    int m_nDropped = 0;
};
