// Opening the link, its failures, and a link that never opened.
#include "link/d2xxtransport.h"
#include "link/linkchoice.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/serialtransport.h"
#include "link/simtransport.h"
#include "link/simulatedlink.h"
#include "link/usbcomm.h"
#include "markingtranslator.h"
#include "platform/messagebox.h"

#include <QElapsedTimer>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A driver whose open and baud-rate calls answer as told, and which counts what it is asked.
class ScriptedTransport : public Transport {
public:
    // The link takes ownership of the transport, so the count is kept outside it, where the test
    // can still read it. The counter must outlive the transport.
    ScriptedTransport(int openStatus, int baudStatus, int* writes)
        : m_openStatus(openStatus)
        , m_baudStatus(baudStatus)
        , m_writes(writes)
    {
    }
    int Open() override { return m_openStatus; }
    int SetBaudRate(std::uint32_t) override { return m_baudStatus; }
    void WriteByte(std::uint8_t) override { ++*m_writes; }
    // Returns at once without a byte, unlike a real port that would wait for one. Any delay a test
    // measures therefore does not come from here.
    bool ReadByte(std::uint8_t&) override { return false; }

private:
    int m_openStatus;
    int m_baudStatus;
    int* m_writes;
};

class OpenLinkTest : public ::testing::Test {
protected:
    // Takes the transport off the link while m_writes, which it points to, still exists. As
    // members, m_writes would be destroyed before m_link.
    void TearDown() override { Link().Install(nullptr, false); }

    // Replaces whatever transport was installed, so a test can call it several times. The write
    // count is not reset between calls.
    QStringList OpenWith(int openStatus, int baudStatus)
    {
        Link().Install(std::make_unique<ScriptedTransport>(openStatus, baudStatus, &m_writes), false);
        return CUSBComm(Link()).TryOpenLink();
    }

    LinkHandle& Link() { return m_link; }

    LinkHandle m_link;
    int m_writes = 0;
};

TEST_F(OpenLinkTest, ReportsEachFailingCall)
{
    EXPECT_EQ(OpenWith(LinkStatus::Ok, LinkStatus::Ok), QStringList());
    // The device opened, so only the second step is reported.
    EXPECT_EQ(OpenWith(LinkStatus::Ok, LinkStatus::InvalidBaudRate), QStringList{"Set baud rate Error"});
    // The baud rate is set on a link that did not open, and fails there.
    EXPECT_EQ(OpenWith(LinkStatus::DeviceNotFound, LinkStatus::Ok),
              (QStringList{"USB Port Error", "Set baud rate Error"}));
}

// The view opens the link before its window shows and shows the failures afterwards.
TEST_F(OpenLinkTest, TryOpenLinkGivesTheFailuresWithoutShowingThem)
{
    Link().Install(std::make_unique<ScriptedTransport>(LinkStatus::DeviceNotFound, LinkStatus::Ok, &m_writes), false);
    MessageCapture messages;
    EXPECT_EQ(CUSBComm(Link()).TryOpenLink(), (QStringList{"USB Port Error", "Set baud rate Error"}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Describe goes by the transport's own text and by the open flag given to Install. Nothing is
// really opened here, so the test needs no device.
TEST_F(OpenLinkTest, TheLinkSaysWhatItReaches)
{
    struct Case {
        // Makes the transport when its row is reached. A unique_ptr could not be copied out of the
        // initializer list, but a function that creates one can.
        std::function<std::unique_ptr<Transport>()> make;
        bool opened;
        const char* text;
    };
    // A bare port name gets /dev/ in front of it outside Windows. The last two rows show that
    // without the open flag even a serial port reads as "no instrument".
    const Case cases[] = {
        {[] { return std::make_unique<SerialTransport>("/dev/ttyUSB0"); }, true, "ZR70 on /dev/ttyUSB0"},
#ifdef Q_OS_WIN
        // A port's own name, as Windows names it.
        {[] { return std::make_unique<SerialTransport>("COM3"); }, true, "ZR70 on COM3"},
#else
        {[] { return std::make_unique<SerialTransport>("ttyUSB1"); }, true, "ZR70 on /dev/ttyUSB1"},
#endif
        {[] { return std::make_unique<SimTransport>(std::make_shared<SimInstrument>(), false); }, true,
         "simulated ZR70"},
        {[] { return std::make_unique<D2xxTransport>(); }, true, "ZR70 through the D2XX driver"},
        {[] { return std::make_unique<SerialTransport>("/dev/ttyUSB0"); }, false, "no instrument"},
        {[] { return std::make_unique<AbsentTransport>(); }, false, "no instrument"},
    };
    for (const Case& c : cases) {
        Link().Install(c.make(), c.opened);
        EXPECT_EQ(Link().Describe().toStdString(), c.text);
    }
}

// What reaches the status bar and the message boxes is in the interface's
// language; the failures are the translations of the texts callers look for.
TEST_F(OpenLinkTest, TheUserReadsTheLinkInTheInterfacesLanguage)
{
    // Puts brackets around the texts of the contexts listed, so an expected text without brackets
    // would mean one that was never passed for translation.
    const MarkingTranslator translator({QStringLiteral("CUSBComm"), QStringLiteral("LinkHandle"),
                                        QStringLiteral("SerialTransport"), QStringLiteral("LinkChoice")});
    Link().Install(std::make_unique<ScriptedTransport>(LinkStatus::DeviceNotFound, LinkStatus::Ok, &m_writes), false);
    EXPECT_EQ(CUSBComm(Link()).TryOpenLink(), (QStringList{"[USB Port Error]", "[Set baud rate Error]"}));
    // Callers find a failure by comparing it with this translation, so the two must stay equal in
    // every language.
    EXPECT_EQ(CUSBComm::tr(kOpenFailedText), QStringLiteral("[USB Port Error]"));
    EXPECT_EQ(Link().Describe(), QStringLiteral("[no instrument]"));
    Link().Install(std::make_unique<SerialTransport>("/dev/ttyUSB0"), true);
    EXPECT_EQ(Link().Describe(), QStringLiteral("[ZR70 on /dev/ttyUSB0]"));
    // The port's name contains %1 itself and must come out unchanged. It would be damaged if the
    // name were put into the text before another argument was filled in.
    EXPECT_EQ(DescribeLinkChoice(ParseLinkChoice(QStringLiteral("serial:/dev/ttyS%1"))),
              QStringLiteral("[the serial port /dev/ttyS%1]"));
}

TEST_F(OpenLinkTest, ALinkThatNeverOpenedIgnoresWritesAndWaitsOnReads)
{
    OpenWith(LinkStatus::DeviceNotOpened, LinkStatus::Ok);
    SendCommand(Link(), 3, 80);
    // The command is dropped by the link and does not reach the transport.
    EXPECT_EQ(m_writes, 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(QueryByte(Link(), 10), -1);
    // The scripted ReadByte returns at once, so the time must be spent by the link itself: a
    // closed link takes as long to give up as a silent instrument. The 5 ms allow for coarse
    // timers.
    EXPECT_GE(timer.elapsed(), qint64(kReadTimeoutMs) - 5);
}

TEST_F(OpenLinkTest, ASimulatedLinkIsOpenWhileItExists)
{
    {
        // The inner scope is the test: the link must be open while sim exists and closed once it
        // is destroyed.
        SimulatedLink sim(Link(), Pacing::Unpaced);
        EXPECT_TRUE(Link().IsOpen());
        // Opening a link that is already open reports no failure and leaves the simulated
        // instrument in place.
        EXPECT_TRUE(CUSBComm(Link()).TryOpenLink().isEmpty());
        EXPECT_EQ(sim.Instrument().BaudRate(), 19200u);
    }
    EXPECT_FALSE(Link().IsOpen());
}

TEST_F(OpenLinkTest, ASimulatedLinkKeepsTheLineRateUnlessToldNotTo)
{
    // No pacing is given, so this relies on the default being the real line rate.
    SimulatedLink sim(Link());
    CUSBComm comm(Link());
    comm.m_tx.cmd = Protocol::kPureTone;
    QElapsedTimer timer;
    timer.start();
    comm.SendPacket();
    EXPECT_EQ(comm.ReceivePacketUnreported(), 1);
    // 5 request bytes and 157 answer bytes at 10 bits each and 19200 baud.
    EXPECT_GE(timer.nsecsElapsed(), (5 + 157) * Protocol::ByteTimeNs());
}

}
