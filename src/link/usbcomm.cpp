/*
 * Frames what the host sends, writes it byte by byte through the link handle and collects the
 * replies. A query takes a single read, while a packet is fed to a PacketReceiver until it proves
 * good or bad or the deadline passes.
 */
#include "link/usbcomm.h"

#include "link/linkhandle.h"
#include "link/packetreceiver.h"
#include "link/protocol.h"
#include "platform/ticks.h"

namespace {

const char kReceiveTimeout[] = QT_TRANSLATE_NOOP("CUSBComm", "Receive packet timeout.%1 ms");

void WriteFrame(LinkHandle& link, const Protocol::Bytes& frame)
{
    for (std::uint8_t byte : frame)
        link.WriteByte(byte);
}

}

void SendCommand(LinkHandle& link, std::uint8_t cmd, std::uint8_t value)
{
    WriteFrame(link, Protocol::CommandFrame(cmd, value));
}

// With no answer within one read time-out the result is -1 (0xFF): the
// start-up sequence does not look at it.
std::int8_t QueryByte(LinkHandle& link, std::uint8_t cmd)
{
    std::uint8_t answer = 0;
    if (!QueryByteAnswered(link, cmd, answer))
        return -1;
    return static_cast<std::int8_t>(answer);
}

// An answer of 0xFF also becomes -1 in QueryByte; only the result here tells it from no answer.
bool QueryByteAnswered(LinkHandle& link, std::uint8_t cmd, std::uint8_t& answer)
{
    WriteFrame(link, Protocol::QueryFrame(cmd));
    return link.ReadByte(answer);
}

CUSBComm::CUSBComm(LinkHandle& link)
    : m_link(link)
{
}

CUSBComm::~CUSBComm() = default;

QStringList CUSBComm::TryOpenLink()
{
    QStringList failures;
    if (m_link.Open() != LinkStatus::Ok)
        failures << tr(kOpenFailedText);
    // The baud rate is set even when the open failed, and then fails as well.
    if (m_link.SetBaudRate(Protocol::kBaudRate) != LinkStatus::Ok)
        failures << tr(kBaudRateFailedText);
    return failures;
}

void CUSBComm::SendPacket()
{
    Protocol::Bytes data(m_tx.data, m_tx.data + m_tx.len);
    WriteFrame(m_link, Protocol::PacketFrame(m_tx.cmd, data));
}

QString CUSBComm::TimeoutText() const
{
    return tr(kReceiveTimeout).arg(QString::number(m_nElapsedMs));
}

int CUSBComm::ReceivePacketUnreported()
{
    const std::uint32_t start = TickCount();
    m_bTimedOut = false;
    PacketReceiver receiver(m_rx);
    for (;;) {
        std::uint8_t byte = 0;
        if (m_link.ReadByte(byte)) {
            // A bad packet returns -1 like a time-out, but leaves m_bTimedOut false, which is how
            // the caller tells them apart.
            const PacketReceiver::Result result = receiver.Feed(byte);
            if (result != PacketReceiver::Result::Pending)
                return result == PacketReceiver::Result::Good ? 1 : -1;
        }
        // Unsigned subtraction survives a wrap of the tick count: from 0xFFFFFF00 to 0x00000100 is
        // 512 ms. The check also follows bytes that leave the packet pending, so a steady stream
        // of them cannot extend the wait.
        const std::uint32_t elapsed = TickCount() - start;
        if (elapsed > Protocol::kReceiveDeadlineMs) {
            m_bTimedOut = true;
            m_nElapsedMs = elapsed;
            return -1;
        }
    }
}
