// The serial backend on a pseudo-terminal: time-outs, a peer that goes away, and the kel-instrument program.
#include "linkfixture.h"

#include "link/linkchoice.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/ptyinstrument.h"
#include "link/usbcomm.h"
#include "platform/messagebox.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Runs packet exchanges through CUSBComm against a simulated instrument at the far end of a
// pseudo-terminal. The SerialTest cases take their link and instrument from the LinkTest fixture.
// The later cases own a LinkHandle: they install a transport, call TryOpenLink, whose empty list
// means success, and then exchange packets. Each of those handles gets a null transport before its
// test is over. The last case talks to a separate process whose terminal path is read from its
// output.
class SerialTest : public LinkTest { };

// Each call builds its own CUSBComm, so no packet fields carry over from one request to the next.
// The result is 1 for a good answer and -1 for a time-out or a bad checksum.
int Exchange(LinkHandle& link, std::uint8_t request)
{
    CUSBComm comm(link);
    comm.m_tx.cmd = request;
    comm.SendPacket();
    return comm.ReceivePacketUnreported();
}

TEST_P(SerialTest, ASilentInstrumentTimesOutAfterTheDeadlineWithAMessage)
{
    Instrument().SetFault(Fault::Silent);
    MessageCapture messages; // the exchange shows nothing: its owner tells the time-out
    QElapsedTimer timer;
    timer.start();
    CUSBComm comm(Link());
    comm.m_tx.cmd = Protocol::kPureTone;
    comm.SendPacket();
    EXPECT_EQ(comm.ReceivePacketUnreported(), -1);
    const qint64 elapsed = timer.elapsed();
    EXPECT_TRUE(comm.TimedOut());
    // The timer started before the packet was sent, so it covers the whole wait and must exceed
    // the deadline.
    EXPECT_GT(elapsed, 3000);
    // A read or two past the deadline, with room for a machine under load.
    EXPECT_LT(elapsed, 3000 + 10 * qint64(kReadTimeoutMs));
    EXPECT_TRUE(messages.Texts().isEmpty());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Receive packet timeout\\.(\\d+) ms$")).match(comm.TimeoutText());
    ASSERT_TRUE(match.hasMatch()) << comm.TimeoutText().toStdString();
    EXPECT_GT(match.captured(1).toInt(), 3000);
    // Two clocks, each truncated to whole milliseconds: they may differ by one.
    EXPECT_LE(match.captured(1).toInt(), elapsed + 1);
}

TEST_P(SerialTest, NothingHangsWhenTheInstrumentGoesAway)
{
    Pty()->Stop();
    QElapsedTimer timer;
    timer.start();
    SendCommand(Link(), 3, 80);
    EXPECT_EQ(QueryByte(Link(), Protocol::kStatusQuery), -1);
    std::uint8_t byte = 0;
    EXPECT_FALSE(Link().ReadByte(byte));
    // One limit for all three calls together. It lies below the 3000 ms receive deadline, so even
    // a single full wait would fail the test.
    EXPECT_LT(timer.elapsed(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Pty, SerialTest, ::testing::Values(Backend::SerialPty), BackendName);

TEST(SerialPort, APortThatIsNotThereFailsToOpen)
{
    LinkHandle link;
    // Making and installing the transport does not report the absent device; the two messages come
    // from TryOpenLink.
    link.Install(MakeTransport(ParseLinkChoice(QStringLiteral("serial:/dev/kel-no-such-port"))), false);
    EXPECT_EQ(CUSBComm(link).TryOpenLink(), (QStringList{"USB Port Error", "Set baud rate Error"}));
    link.Install(nullptr, false);
}

TEST(SerialPort, APacedInstrumentAnswersAtTheLineRate)
{
    LinkHandle link;
    auto instrument = std::make_shared<SimInstrument>();
    PtyInstrument pty(instrument, true);
    QString error;
    ASSERT_TRUE(pty.Start(&error)) << error.toStdString();
    link.Install(MakeTransport({LinkChoice::Serial, pty.DevicePath()}), false);
    ASSERT_EQ(CUSBComm(link).TryOpenLink(), QStringList());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Exchange(link, Protocol::kPureTone), 1);
    // 5 request bytes and 157 answer bytes at 10 bits each and 19200 baud.
    EXPECT_GE(timer.nsecsElapsed(), (5 + 157) * Protocol::ByteTimeNs());
    const std::vector<ReceivedByte> received = instrument->Received();
    ASSERT_EQ(received.size(), 5u);
    // Five bytes have four gaps between the first and the last, hence 4 byte times, about 2.1 ms
    // at 0.52 ms a byte.
    EXPECT_GE(received[4].time - received[0].time, std::chrono::nanoseconds(4 * Protocol::ByteTimeNs()));
    link.Install(nullptr, false);
}

// kel-instrument prints its terminal on the first line and serves it.
class InstrumentProgram : public ::testing::Test {
protected:
    // Gives an empty string when the program does not start or prints nothing within 5 s each; the
    // caller's check for "/dev/" then stops the test.
    QString Start(const QStringList& arguments)
    {
        m_process.start(QStringLiteral(KEL_INSTRUMENT_PROGRAM), arguments);
        if (!m_process.waitForStarted(5000) || !m_process.waitForReadyRead(5000))
            return {};
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    // The link lets go of the terminal before the program is asked to end. The program must then
    // exit by itself with code 0 within 5 s.
    void TearDown() override
    {
        Link().Install(nullptr, false);
        m_process.terminate();
        EXPECT_TRUE(m_process.waitForFinished(5000));
        EXPECT_EQ(m_process.exitCode(), 0);
    }

    LinkHandle& Link() { return m_link; }

    LinkHandle m_link;
    QProcess m_process;
};

TEST_F(InstrumentProgram, ServesTheSixRequestsAndMisbehavesOnRequest)
{
    const QString path =
        Start({QStringLiteral("--unpaced"), QStringLiteral("--fault"), QStringLiteral("bad-checksum:A3")});
    ASSERT_TRUE(path.startsWith(QLatin1String("/dev/"))) << path.toStdString();
    Link().Install(MakeTransport(ParseLinkChoice(QStringLiteral("serial:") + path)), false);
    MessageCapture messages;
    EXPECT_EQ(CUSBComm(Link()).TryOpenLink(), QStringList());
    for (const Protocol::AnswerSize& size : Protocol::kAnswerSizes)
        EXPECT_EQ(Exchange(Link(), size.request), size.request == Protocol::kSisi ? -1 : 1) << int(size.request);
    // Comes after the loop, so it also shows that the spoiled exchange left the link usable.
    EXPECT_EQ(QueryByte(Link(), Protocol::kStatusQuery), SimInstrument::kQueryAnswer);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

}
