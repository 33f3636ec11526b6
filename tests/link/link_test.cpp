// The link as its callers use it, against a simulated instrument on each backend.
#include "linkfixture.h"

#include "link/examination.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/usbcomm.h"
#include "platform/messagebox.h"

#include "workdirfixture.h"

#include <QByteArray>

#include <algorithm>

namespace {

// Long enough for bytes to cross a pseudo-terminal to another thread.
constexpr std::chrono::milliseconds kWireWait{2000};

// Copies only the len bytes received, so whatever lies beyond them in the record's buffer does not
// enter the comparison.
QByteArray DataOf(const PacketRecord& record)
{
    return QByteArray(reinterpret_cast<const char*>(record.data), record.len);
}

QByteArray AsBytes(const Protocol::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// Sends a request with no data and receives its answer into `comm`.
int Exchange(CUSBComm& comm, std::uint8_t request)
{
    // Returns the receiver's result: 1 for a packet taken, -1 for one with a bad checksum. The
    // answer is then in comm.m_rx.
    comm.m_tx.cmd = request;
    comm.m_tx.len = 0;
    comm.SendPacket();
    return comm.ReceivePacketUnreported();
}

TEST_P(LinkTest, CommandFramesGoOnTheWireOneByteAtATime)
{
    SendCommand(Link(), 8, 0);
    // On the pseudo-terminal the bytes arrive on another thread after SendCommand has returned, so
    // the test waits for all four before comparing.
    EXPECT_TRUE(Instrument().WaitForReceived(4, kWireWait));
    EXPECT_EQ(Instrument().ReceivedBytes(), Hex("FE 08 00 FF"));
}

TEST_P(LinkTest, TheStartUpSequenceArrivesInOrderAndQueriesAreAnswered)
{
    // Each pair is a command and its value, framed by FE and FF: {7, 144} goes out as FE 07 90 FF.
    const std::uint8_t frames[][2] = {{3, 128}, {0, 0}, {3, 128}, {7, 144}, {11, 137}, {9, 128}, {8, 0}};
    for (const auto& frame : frames)
        SendCommand(Link(), frame[0], frame[1]);
    // No wait is needed before the comparison below. The instrument answers a query only after
    // receiving it, so the last answer shows that all earlier bytes have arrived.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QueryByte(Link(), Protocol::kStatusQuery), SimInstrument::kQueryAnswer);
    EXPECT_EQ(Instrument().ReceivedBytes(),
              Hex("FE 03 80 FF FE 00 00 FF FE 03 80 FF FE 07 90 FF FE 0B 89 FF FE 09 80 FF FE 08 00 FF"
                  "FE 0A 00 FF FE 0A 00 FF FE 0A 00 FF"));
}

TEST_P(LinkTest, APacketRequestPutsItsFrameOnTheWire)
{
    CUSBComm comm(Link());
    comm.m_tx.cmd = 0xA0;
    comm.SendPacket();
    EXPECT_TRUE(Instrument().WaitForReceived(5, kWireWait));
    // With no data the frame is start, command, length 0, checksum 0 and end, five bytes in all.
    EXPECT_EQ(Instrument().ReceivedBytes(), Hex("FE A0 00 00 FF"));
}

TEST_P(LinkTest, APacketWithDataCarriesItsChecksum)
{
    // The checksum is the exclusive or of the data bytes: 01, 02 and 03 give 00, where a sum would
    // give 06. In the second row it comes out as FF, the same value as the end byte, and must
    // still be sent.
    const struct {
        const char* data;
        const char* wire;
    } cases[] = {
        {"01 02 03", "FE A0 03 01 02 03 00 FF"},
        {"0F F0", "FE A0 02 0F F0 FF FF"},
    };
    for (const auto& c : cases) {
        // Both rows use one instrument, so the first frame has to be cleared or it would stand
        // before the second.
        Instrument().ClearReceived();
        CUSBComm comm(Link());
        comm.m_tx.cmd = 0xA0;
        const QByteArray data = Hex(c.data);
        comm.m_tx.len = std::uint8_t(data.size());
        std::copy(data.begin(), data.end(), comm.m_tx.data);
        comm.SendPacket();
        const QByteArray wire = Hex(c.wire);
        EXPECT_TRUE(Instrument().WaitForReceived(wire.size(), kWireWait));
        EXPECT_EQ(Instrument().ReceivedBytes(), wire) << c.data;
    }
}

TEST_P(LinkTest, EachRequestIsAnsweredWithTheExamination)
{
    MessageCapture messages;
    for (const Protocol::AnswerSize& size : Protocol::kAnswerSizes) {
        SCOPED_TRACE(size.request);
        // A new CUSBComm for each request, so that no answer left in m_rx by the one before can
        // satisfy the checks.
        CUSBComm comm(Link());
        ASSERT_EQ(Exchange(comm, size.request), 1);
        EXPECT_EQ(comm.m_rx.cmd, size.request);
        EXPECT_EQ(comm.m_rx.len, size.length);
        EXPECT_EQ(DataOf(comm.m_rx), AsBytes(Examination::AnswerData(size.request)));
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A way for the instrument to answer wrongly, and what the receiver must make of it.
struct FaultCase {
    const char* name;
    Fault fault;
    int result;
    std::uint8_t command; // in m_rx afterwards
};

// Only the bad checksum is refused. Stray bytes around the packet are skipped, and an answer with
// another command is received as it is, with 0xB0 in m_rx, so comparing the command with the
// request is left to the caller.
const FaultCase kFaultCases[] = {
    {"repeated start", Fault::RepeatedStart, 1, 0xA0},  {"garbage before start", Fault::GarbageBeforeStart, 1, 0xA0},
    {"junk before end", Fault::JunkBeforeEnd, 1, 0xA0}, {"wrong command", Fault::WrongCommand, 1, 0xB0},
    {"bad checksum", Fault::BadChecksum, -1, 0xA0},
};

TEST_P(LinkTest, MisbehavingAnswersAreReceivedOrRefusedWithoutAMessage)
{
    for (const FaultCase& c : kFaultCases) {
        SCOPED_TRACE(c.name);
        MessageCapture messages;
        // Faults stay set on the instrument, so the previous row's is cleared before the next is
        // set.
        Instrument().ClearFaults();
        Instrument().SetFault(c.fault, Protocol::kPureTone);
        CUSBComm comm(Link());
        EXPECT_EQ(Exchange(comm, Protocol::kPureTone), c.result);
        EXPECT_EQ(comm.m_rx.cmd, c.command);
        // The -1 for a bad checksum must be told apart from silence on the line, which TimedOut
        // reports.
        EXPECT_FALSE(comm.TimedOut());
        // The data is in m_rx even when the packet was refused, so a caller must look at the
        // result before using it.
        EXPECT_EQ(DataOf(comm.m_rx), AsBytes(Examination::AnswerData(Protocol::kPureTone)));
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
}

TEST_P(LinkTest, AFaultAimedAtOneRequestLeavesTheOthersAlone)
{
    Instrument().SetFault(Fault::BadChecksum, Protocol::kSisi);
    CUSBComm comm(Link());
    // The fault is set for the other request, so this one must come through whole although it is
    // sent first.
    EXPECT_EQ(Exchange(comm, Protocol::kToneDecay), 1);
    EXPECT_EQ(Exchange(comm, Protocol::kSisi), -1);
}

// Runs every LinkTest once on each backend, with BackendName giving the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, LinkTest, ::testing::Values(Backend::InProcess, Backend::SerialPty), BackendName);

}
