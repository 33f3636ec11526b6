/*
 * Plays both ends of an MLLP link over loopback TCP. The receiver owns a listening socket and a
 * thread that takes one connection at a time, reads one frame from it, records the message and
 * then answers as the current mode says. The client functions connect, send raw bytes and read the
 * answer through the same frame reader. The mode and the stop flag are atomic because the test's
 * thread sets them while the serving thread reads them; the recorded lists are shared under the
 * mutex.
 */
#include "mllppeer.h"

#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

QString ControlIdOf(const QByteArray& message)
{
    // The id is the tenth piece of the first segment: in MSH|^~\&|A|B|C|D|time||type|77 index 0 is
    // MSH and index 9 is 77. value() gives an empty id for a shorter message.
    const QList<QByteArray> fields = message.split('\r').value(0).split('|');
    return QString::fromUtf8(fields.value(9));
}

QByteArray Ack(const QString& code, const QString& id, const QByteArray& text)
{
    QByteArray ack = "MSH|^~\\&|ENGINE|HOSP|Kel|CLINIC|20270105120000||ACK^R01^ACK|A" + id.toUtf8() + "|P|2.5.1\r";
    // The received id goes back here, so that the sender can match the answer to its message; the
    // answer's own id is the same with an A before it, 77 giving A77.
    ack += "MSA|" + code.toUtf8() + '|' + id.toUtf8() + '|' + text + '\r';
    if (code != QLatin1String("AA"))
        ack += "ERR||PID^1^3|101^Required field missing^HL70357|E||||Patient number unknown in \\T\\ register\r";
    return '\x0b' + ack + "\x1c\r";
}

// Reads a frame from fd until its end, the peer's close or the timeout.
QByteArray ReadFrame(int fd, int timeoutMs, bool* closed)
{
    QByteArray in;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!in.contains("\x1c\r")) {
        // Counted anew each round, so a peer that trickles bytes cannot stretch the total: with
        // 5000 ms and a first piece after 1200, the next wait is at most 3800.
        const int left =
            int(std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, left) <= 0)
            break;
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read error counts as a close too. On a timeout the flag is left untouched, so the
        // caller sets it to false beforehand.
        if (n <= 0) {
            if (closed)
                *closed = true;
            break;
        }
        in.append(buffer, n);
    }
    // May be empty or a part of a frame: the caller looks for the end bytes itself.
    return in;
}

}

TestReceiver::TestReceiver()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 16);
    // The port was left at 0, so the kernel chose a free one; it is read back here.
    socklen_t size = sizeof address;
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
    // Started last, when the socket already listens and the port is known.
    m_thread = std::thread([this] { Serve(); });
}

TestReceiver::~TestReceiver()
{
    // The thread sees the flag after its current wait or connection. The socket is closed only
    // after the join, as the thread still polls it until then.
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
}

QStringList TestReceiver::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

QList<QByteArray> TestReceiver::Messages() const
{
    std::lock_guard lock(m_mutex);
    return m_messages;
}

void TestReceiver::Serve()
{
    while (!m_stop) {
        pollfd p{m_listen, POLLIN, 0};
        // Short waits, so that the stop flag is looked at even when nobody connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd >= 0) {
            Handle(fd);
            ::close(fd);
        }
    }
}

void TestReceiver::Handle(int fd)
{
    const QByteArray in = ReadFrame(fd, 5000, nullptr);
    const qsizetype start = in.indexOf('\x0b'), stop = in.indexOf("\x1c\r");
    // Without both marks nothing is recorded or answered; Serve() just closes the connection.
    if (start < 0 || stop < 0)
        return;
    const QByteArray message = in.mid(start + 1, stop - start - 1);
    const QString id = ControlIdOf(message);
    {
        // Recorded before the mode is looked at, so dropped and unanswered messages count as
        // received. The lock ends before any answer or wait, which leaves the lists readable
        // meanwhile.
        std::lock_guard lock(m_mutex);
        m_received << id;
        m_messages << message;
    }
    switch (m_mode.load()) {
    case Mode::Accept: {
        const QByteArray ack = Ack(QStringLiteral("AA"), id, QByteArray());
        (void)!::write(fd, ack.constData(), size_t(ack.size()));
        break;
    }
    case Mode::Refuse: {
        const QByteArray ack = Ack(QStringLiteral("AE"), id, "Unknown patient");
        (void)!::write(fd, ack.constData(), size_t(ack.size()));
        break;
    }
    case Mode::Drop: break;
    case Mode::Silent:
        // Holds the connection open, answering nothing, until the sender gives up and closes it.
        for (int i = 0; i < 100 && !m_stop; ++i) {
            // With a quiet sender, 100 waits of 50 ms make about five seconds at most.
            pollfd p{fd, POLLIN, 0};
            char byte;
            if (::poll(&p, 1, 50) > 0 && ::read(fd, &byte, 1) <= 0)
                break;
        }
        break;
    }
}

int OpenConnection(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ClosedByPeer(int fd, int timeoutMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return false;
    char byte;
    // A read of 0 bytes means the peer closed; a waiting byte gives false, and MSG_PEEK leaves it
    // for a later read.
    return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

QByteArray Exchange(quint16 port, const QByteArray& bytes, int timeoutMs, bool* closed)
{
    const int fd = OpenConnection(port);
    if (fd < 0)
        return QByteArray();
    for (qsizetype sent = 0; sent < bytes.size();) {
        // send() may take only a part, and the loop goes on from there. MSG_NOSIGNAL makes a
        // closed peer an error here instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    const QByteArray answer = ReadFrame(fd, timeoutMs, closed);
    ::close(fd);
    return answer;
}
