// Real MLLP peers for the tests, on sockets of their own threads: a receiver of results that accepts, refuses, drops or stays silent, and a client that sends bytes to Kel's listener.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <thread>

class TestReceiver {
public:
    enum class Mode { Accept, Refuse, Drop, Silent };
    TestReceiver();
    ~TestReceiver();

    quint16 Port() const { return m_port; }
    void SetMode(Mode mode) { m_mode = mode; }
    // The control ids of every whole message read, in order, repeats included.
    QStringList Received() const;
    // The messages themselves.
    QList<QByteArray> Messages() const;

private:
    void Serve();
    void Handle(int fd);

    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<Mode> m_mode{Mode::Accept};
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QStringList m_received;
    QList<QByteArray> m_messages;
    std::thread m_thread;
};

// Connects to 127.0.0.1:port, writes the bytes and reads until a whole frame,
// the peer's close or the timeout; what came back.
QByteArray Exchange(quint16 port, const QByteArray& bytes, int timeoutMs, bool* closed = nullptr);
// A connection left open, for the tests of many connections; -1 when refused.
int OpenConnection(quint16 port);
// Whether the peer closed the connection within the timeout.
bool ClosedByPeer(int fd, int timeoutMs);
