// The instrument link as the program uses it: command frames, one-byte queries and checksummed packets.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>

class LinkHandle;

// One packet: command byte, length byte, data, checksum.
struct PacketRecord {
    std::uint8_t cmd = 0;
    std::uint8_t len = 0;
    std::uint8_t data[1024] = {};
    std::uint8_t chk = 0;
};

// Sends 0xFE, cmd, value, 0xFF over the link, one byte per driver write.
void SendCommand(LinkHandle& link, std::uint8_t cmd, std::uint8_t value);
// Sends the query frame for cmd and returns the one byte the instrument answers.
std::int8_t QueryByte(LinkHandle& link, std::uint8_t cmd);
// The same; false when no byte came within one read time-out.
bool QueryByteAnswered(LinkHandle& link, std::uint8_t cmd, std::uint8_t& answer);

// What an open that failed tells the user: the driver's open, then its baud
// rate. TryOpenLink gives them translated (CUSBComm::tr of these), for its
// caller to show.
inline constexpr char kOpenFailedText[] = QT_TRANSLATE_NOOP("CUSBComm", "USB Port Error");
inline constexpr char kBaudRateFailedText[] = QT_TRANSLATE_NOOP("CUSBComm", "Set baud rate Error");

// A packet exchange over the link it is given. It shows nothing: its faults
// (the open's failures, a receive's time-out) go back to its owner.
class CUSBComm {
    Q_DECLARE_TR_FUNCTIONS(CUSBComm)

public:
    explicit CUSBComm(LinkHandle& link);
    virtual ~CUSBComm();

    LinkHandle& Link() const { return m_link; }

    // Opens the link at 19200 baud and returns what failed ("USB Port Error",
    // "Set baud rate Error"), for the caller to show when it can.
    QStringList TryOpenLink();
    // Sends m_tx framed, with its checksum.
    void SendPacket();
    // Receives into m_rx within 3000 ms: 1 with a good checksum, -1 otherwise.
    // A time-out is left to the caller, who finds its message in TimeoutText()
    // ("Receive packet timeout.%d ms").
    int ReceivePacketUnreported();
    // Whether the last receive ran out of time; m_rx may then hold the
    // beginning of a packet and, after it, what an earlier packet left there.
    bool TimedOut() const { return m_bTimedOut; }
    // The message of the last time-out, with the milliseconds it waited.
    QString TimeoutText() const;

    PacketRecord m_tx;
    PacketRecord m_rx;

private:
    LinkHandle& m_link;
    bool m_bTimedOut = false;
    std::uint32_t m_nElapsedMs = 0;
};
