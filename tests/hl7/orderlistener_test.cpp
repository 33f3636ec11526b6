// Kel's listener for orders under a real client: orders stored and acknowledged, hostile peers and messages answered or cut off, the listener still serving after them.
#include "hl7/fileworklist.h"
#include "hl7/linksettings.h"
#include "hl7/orderlistener.h"
#include "mllppeer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// M1 in MSH-10 is the id the answers must repeat. The cancellation test makes its message by
// replacing ORC|NW and |M1| in these bytes, so both must stay findable.
const QByteArray kOrder = "MSH|^~\\&|HIS|HOSP|Kel|CLINIC|20270105081500||ORM^O01|M1|P|2.5.1\r"
                          "PID|1||MRN7^^^HOSP^MR||Ahmadi^Neda||19800214|F\r"
                          "ORC|NW|PL-100|FI-200||||||20270105080000|||D12^Sadeghi^Mina\rOBR|1|PL-100|FI-200\r";

// Runs a client on a thread of its own while the listener serves on this one.
template <class F>
auto WhileServing(F client)
{
    // The client blocks on its socket while the listener needs this thread's event loop to accept,
    // read and answer. Run on one thread, the client would wait for a reply that nobody could
    // send. std::launch::async forces a real thread; a deferred call would never become ready in
    // the loop below.
    std::future<decltype(client())> result = std::async(std::launch::async, client);
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // get also passes on an exception thrown in the client.
    return result.get();
}

// A listener on the loopback address that stores into a worklist in a temporary folder. Its
// lambdas hold this, so the object must stay where it was built.
struct Listening {
    explicit Listening(Hl7::OrderListener::Limits limits = {}, QStringList allowed = {})
        : worklist(dir.filePath(QStringLiteral("worklist.json")))
        , listener(
              std::move(allowed), QStringLiteral("Clinic"),
              [this](const Hl7::IncomingEvent& e, QString& why) {
                  return worklist.Apply(e, QDateTime::currentDateTime(), why);
              },
              limits)
    {
        QString why;
        // Port 0 lets the system pick a free one, so tests running side by side don't collide;
        // Port() then tells which it is.
        EXPECT_TRUE(listener.Listen(QStringLiteral("127.0.0.1"), 0, why)) << why.toStdString();
        QObject::connect(&listener, &Hl7::OrderListener::Refused, [this](const QString& why) { refusals << why; });
    }
    QByteArray Send(const QByteArray& bytes, int timeoutMs = 3000)
    {
        // The port is read here, before the client's thread starts, so that thread never touches
        // the listener.
        const quint16 port = listener.Port();
        return WhileServing([&] { return Exchange(port, bytes, timeoutMs); });
    }

    // Declaration order matters: the worklist's path is taken from dir, and destruction runs
    // backwards, so the folder is removed after the listener and the worklist are gone.
    QTemporaryDir dir;
    Hl7::FileWorklist worklist;
    Hl7::OrderListener listener;
    QStringList refusals;
};

TEST(OrderListener, StoresAnOrderAndAcknowledgesIt)
{
    Listening l;
    const QByteArray ack = l.Send(Mllp::Frame(kOrder));
    EXPECT_TRUE(ack.contains("MSA|AA|M1")) << ack.toStdString();
    QString why;
    std::vector<Hl7::WorklistOrder> orders = l.worklist.Orders(why);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].order.placer, "PL-100");
    EXPECT_EQ(orders[0].order.patient.family, "Ahmadi");

    const QByteArray refused = l.Send(Mllp::Frame("MSH|^~\\&|HIS|HOSP|||x||ORU^R01|M2|P|2.5.1\rPID|1||9\r"));
    EXPECT_TRUE(refused.contains("MSA|AE|M2|Kel takes no message of the type \"ORU\\S\\R01\""))
        << refused.toStdString();

    // The cancellation has the same order numbers under a new control id. It is acknowledged like
    // an order, and the worklist is empty afterwards.
    QByteArray cancel = kOrder;
    cancel.replace("ORC|NW", "ORC|CA").replace("|M1|", "|M3|");
    EXPECT_TRUE(l.Send(Mllp::Frame(cancel)).contains("MSA|AA|M3"));
    EXPECT_TRUE(l.worklist.Orders(why).empty());
}

TEST(OrderListener, HostileBytesNeverStopIt)
{
    // Short limits let the timeouts be reached within the test: 300 ms without data, 1000 ms in
    // all, three connections.
    Hl7::OrderListener::Limits limits;
    limits.idleMs = 300;
    limits.lifetimeMs = 1000;
    limits.connections = 3;
    Listening l(limits);
    // Garbage, and a frame that never ends: no answer, the connection closed.
    bool closed = false;
    const quint16 port = l.listener.Port();
    // The client waits up to 3000 ms, well past both time limits, so the end it sees comes from
    // the listener and not from its own timeout.
    EXPECT_TRUE(WhileServing([&] { return Exchange(port, QByteArray(5000, '\x07'), 3000, &closed); }).isEmpty());
    EXPECT_TRUE(closed);
    closed = false;
    WhileServing([&] { return Exchange(port, "\x0bMSH|^~\\&|no end", 3000, &closed); });
    EXPECT_TRUE(closed);
    // A byte every 100 ms keeps a connection busy, not open: it ends at its lifetime.
    const bool cutOff = WhileServing([&] {
        const int fd = OpenConnection(port);
        bool gone = false;
        // 40 rounds of 100 ms allow about 4 s, far beyond the lifetime of 1000 ms. The gaps stay
        // under the idle limit of 300 ms, so idleness can't be what ends the connection.
        // MSG_NOSIGNAL keeps a send to a closed connection from killing the test with SIGPIPE.
        for (int i = 0; i < 40 && !gone; ++i) {
            (void)!::send(fd, "\x0b", 1, MSG_NOSIGNAL);
            gone = ClosedByPeer(fd, 100);
        }
        ::close(fd);
        return gone;
    });
    EXPECT_TRUE(cutOff);
    // 100 MB in one frame: refused (AE) or cut off once past the limit; nothing kept.
    const QByteArray huge = '\x0b' + QByteArray(100 * 1024 * 1024, 'A') + "\x1c\r";
    const QByteArray answer = l.Send(huge, 10000);
    // Both outcomes are allowed because the listener may close while the client is still writing,
    // in which case the answer can be lost.
    EXPECT_TRUE(answer.isEmpty() || answer.contains("MSA|AE")) << answer.left(200).toStdString();
    // 1,000 connections at once: a few served, the rest refused.
    const int served = WhileServing([&] {
        std::vector<int> fds;
        for (int i = 0; i < 1000; ++i)
            fds.push_back(OpenConnection(port));
        // The pause gives the listener, running on the other thread, time to work through the
        // waiting connections before they are counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        int open = 0;
        for (int fd : fds) {
            // A negative descriptor is a connection that was never opened; it is neither counted
            // nor closed.
            if (fd >= 0 && !ClosedByPeer(fd, 0))
                ++open;
            if (fd >= 0)
                ::close(fd);
        }
        return open;
    });
    // The limit is three, and the count tolerates two more.
    EXPECT_LE(served, 3 + 2);
    EXPECT_TRUE(l.refusals.join(u'\n').contains("are open already"));
    // Still serving.
    EXPECT_TRUE(l.Send(Mllp::Frame(kOrder)).contains("MSA|AA|M1"));
}

TEST(OrderListener, OnlyAllowedPeers)
{
    EXPECT_TRUE(Hl7::Allowed({}, QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(Hl7::Allowed({}, QStringLiteral("::ffff:127.0.0.1")));
    EXPECT_FALSE(Hl7::Allowed({}, QStringLiteral("10.1.2.3")));
    EXPECT_TRUE(Hl7::Allowed({QStringLiteral("10.1.0.0/16")}, QStringLiteral("::ffff:10.1.2.3")));
    EXPECT_FALSE(Hl7::Allowed({QStringLiteral("10.1.2.4")}, QStringLiteral("10.1.2.3")));
    Listening l({}, {QStringLiteral("10.9.9.9")});
    bool closed = false;
    const quint16 port = l.listener.Port();
    // A peer that is not allowed gets no acknowledgement, not even a refusal; the connection is
    // just closed.
    EXPECT_TRUE(WhileServing([&] { return Exchange(port, Mllp::Frame(kOrder), 3000, &closed); }).isEmpty());
    EXPECT_TRUE(closed);
    // value(0) gives an empty string when nothing was refused, so the check fails instead of
    // reading out of range.
    EXPECT_TRUE(l.refusals.value(0).contains("not allowed")) << l.refusals.join(u'\n').toStdString();
    QString why;
    EXPECT_TRUE(l.worklist.Orders(why).empty());
}

}
