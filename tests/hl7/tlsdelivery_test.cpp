// Results over MLLP in TLS to a real TLS receiver: delivered when its certificate is the one trusted and names the host, refused otherwise; orders taken in TLS by the listener.
#include "hl7/connectionprobe.h"
#include "hl7/fileworklist.h"
#include "hl7/orderlistener.h"
#include "hl7/resultsender.h"
#include "mllppeer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <future>

namespace {

// A self-signed certificate for "localhost", made by openssl in the folder.
bool MakeCertificate(const QString& folder, const QString& name)
{
    // The subject alternative name is set as well as the common name, so the host name check finds
    // "localhost" in the certificate. With -nodes the key is written unencrypted and no passphrase
    // is asked for.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=localhost", "-addext",
                   "subjectAltName=DNS:localhost", "-keyout", folder + "/" + name + ".key", "-out",
                   folder + "/" + name + ".pem"});
    // False if openssl cannot be started, runs longer than a minute or exits with an error, so
    // callers stop at their ASSERT and never go on with files that are not there.
    return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

TEST(TlsDelivery, TrustedReceiverOnlyAndItsNameChecked)
{
    // The certificates and keys live only as long as this folder, which is removed when the test
    // ends.
    QTemporaryDir dir;
    ASSERT_TRUE(MakeCertificate(dir.path(), "receiver"));
    // Both certificates name localhost, so the stranger case below can fail only on trust and not
    // on the name.
    ASSERT_TRUE(MakeCertificate(dir.path(), "stranger"));
    QProcess receiver;
    receiver.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(KEL_TLS_RECEIVER), dir.filePath("receiver.pem"), dir.filePath("receiver.key")});
    ASSERT_TRUE(receiver.waitForReadyRead(30000));
    // The receiver writes its port as its first line, so waiting for that line also waits until it
    // has started. Text that is no number becomes 0 and is stopped by the next check.
    const quint16 port = quint16(receiver.readLine().trimmed().toUInt());
    ASSERT_NE(port, 0);
    // TLS1 is the tenth field of MSH, the message control ID. The same ID is handed to Deliver, to
    // be matched with the acknowledgement.
    const QByteArray message = "MSH|^~\\&|Kel|Clinic|||20270105||ORU^R01^ORU_R01|TLS1|P|2.5.1\rPID|1||77\r";

    // Each refused row differs from the delivered one in a single field: the trusted file in the
    // second, the host in the third.
    const struct {
        const char* host;
        const char* trusted;
        bool delivered;
    } cases[] = {
        {"localhost", "receiver.pem", true},
        {"localhost", "stranger.pem", false}, // a certificate nobody vouches for
        {"127.0.0.1", "receiver.pem", false}, // the certificate names another host
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " " + c.trusted);
        Mllp::Endpoint endpoint;
        endpoint.host = QLatin1String(c.host);
        endpoint.port = port;
        endpoint.tls = true;
        endpoint.caFile = dir.filePath(QLatin1String(c.trusted));
        const Hl7::Delivery d = Hl7::Deliver(*Mllp::TcpConnection(endpoint), message, QStringLiteral("TLS1"), 5000);
        EXPECT_EQ(d.acknowledged, c.delivered) << d.why.toStdString();
        if (!c.delivered) {
            // A refusal must come from the TLS connection. Without this check, a missing
            // acknowledgement or a timeout would pass for a rejected certificate.
            EXPECT_TRUE(d.why.contains("no TLS connection")) << d.why.toStdString();
        }
    }
    // "Test connection": the handshake and the certificate checked, whom it reached said.
    Mllp::Endpoint trusted;
    trusted.host = QStringLiteral("localhost");
    trusted.port = port;
    trusted.tls = true;
    trusted.caFile = dir.filePath("receiver.pem");
    const Hl7::ProbeResult probe = Hl7::Probe(*Mllp::TcpConnection(trusted), 5000);
    EXPECT_TRUE(probe.reached) << probe.text.toStdString();
    // "TLS 1." is left open at the end so that 1.2 and 1.3 both match.
    EXPECT_TRUE(probe.text.contains("encrypted (TLS 1.") && probe.text.contains("names localhost"))
        << probe.text.toStdString();
    // Only the trusted file changes, so the probe that reached the receiver a moment ago must now
    // fail on trust alone.
    trusted.caFile = dir.filePath("stranger.pem");
    EXPECT_FALSE(Hl7::Probe(*Mllp::TcpConnection(trusted), 5000).reached);
    // Closes the receiver's standard input and gives it five seconds to exit. A process still
    // running after that is killed when the QProcess is destroyed.
    receiver.closeWriteChannel();
    receiver.waitForFinished(5000);
}

// A new order (NW) with placer number PL-100 and control ID M1. The last test looks for both: M1
// in the acknowledgement, PL-100 in the worklist.
const QByteArray kOrder = "MSH|^~\\&|HIS|HOSP|Kel|CLINIC|20270105081500||ORM^O01|M1|P|2.5.1\r"
                          "PID|1||MRN7^^^HOSP^MR||Ahmadi^Neda||19800214|F\r"
                          "ORC|NW|PL-100|FI-200||||||20270105080000|||D12^Sadeghi^Mina\rOBR|1|PL-100|FI-200\r";

// Runs a client on a thread of its own while the listener serves on this one.
template <class F>
auto WhileServing(F client)
{
    // The launch policy must be async. With a deferred task wait_for would never report ready, and
    // the loop below would run forever.
    std::future<decltype(client())> result = std::async(std::launch::async, client);
    // The listener's sockets are served by this thread's event loop, so a client that blocked here
    // would wait for an answer that could not be sent. The loop alternates short waits with event
    // processing until the client returns.
    while (result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Hands on the client's result, or rethrows here what the client threw. The client has ended
    // by now, so lambdas that capture the test's locals by reference are fine.
    return result.get();
}

TEST(TlsListener, OrdersInTlsOnlyWithTheListenersCertificate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(MakeCertificate(dir.path(), "listener"));
    Hl7::FileWorklist worklist(dir.filePath("worklist.json"));
    // The handler keeps a reference to the worklist, so the worklist is declared first and
    // outlives the listener.
    Hl7::OrderListener listener({}, QStringLiteral("Clinic"), [&](const Hl7::IncomingEvent& e, QString& why) {
        return worklist.Apply(e, QDateTime::currentDateTime(), why);
    });
    QString why;
    // Two refusals come first: a key file that does not exist, which the reason must name, and a
    // key given in place of the certificate. The good pair must then still be accepted by the same
    // listener.
    EXPECT_FALSE(listener.UseTls(dir.filePath("listener.pem"), dir.filePath("missing.key"), why));
    EXPECT_TRUE(why.contains("missing.key")) << why.toStdString();
    EXPECT_FALSE(listener.UseTls(dir.filePath("listener.key"), dir.filePath("listener.key"), why));
    ASSERT_TRUE(listener.UseTls(dir.filePath("listener.pem"), dir.filePath("listener.key"), why)) << why.toStdString();
    // Port 0 lets the system choose a free port, so the real number can be read only after Listen
    // has succeeded.
    ASSERT_TRUE(listener.Listen(QStringLiteral("127.0.0.1"), 0, why)) << why.toStdString();
    const quint16 port = listener.Port();

    // A client in the clear gets no acknowledgement, and nothing is stored.
    const QByteArray clear = WhileServing([&] { return Exchange(port, Mllp::Frame(kOrder), 2000); });
    // MSA|AA is the acknowledgement that accepts a message. An empty reply passes too, since a
    // client in the clear may simply be cut off.
    EXPECT_FALSE(clear.contains("MSA|AA")) << clear.toStdString();
    // An empty worklist here also means that the single order counted below can only have come in
    // over TLS.
    EXPECT_TRUE(worklist.Orders(why).empty());

    Mllp::Endpoint endpoint;
    endpoint.host = QStringLiteral("localhost");
    endpoint.port = port;
    endpoint.tls = true;
    // The certificate is self-signed, so the listener's own file serves as the authority to trust.
    // The host is given as localhost, the name in the certificate, although the listener is bound
    // to 127.0.0.1.
    endpoint.caFile = dir.filePath("listener.pem");
    const Hl7::Delivery d =
        WhileServing([&] { return Hl7::Deliver(*Mllp::TcpConnection(endpoint), kOrder, QStringLiteral("M1"), 5000); });
    EXPECT_TRUE(d.acknowledged) << d.why.toStdString();
    // Must be an ASSERT: with no order stored, the index in the next line would be out of range.
    ASSERT_EQ(worklist.Orders(why).size(), 1u) << why.toStdString();
    EXPECT_EQ(worklist.Orders(why)[0].order.placer, "PL-100");
}

}
