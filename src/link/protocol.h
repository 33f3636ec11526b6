// The ZR70's byte protocol: frame bytes, codes, timing and the frames and checksums built from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Protocol {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kStartByte = 0xFE;
inline constexpr std::uint8_t kEndByte = 0xFF;

// The line: 19200 baud, 8 data bits, no parity, one stop bit, so 10 bits a byte.
inline constexpr std::uint32_t kBaudRate = 19200;
inline constexpr std::uint32_t kBitsPerByte = 10;

// A packet must be complete this long after ReceivePacket starts waiting.
inline constexpr std::uint32_t kReceiveDeadlineMs = 3000;

// The value byte of a query frame; the instrument answers a query with one unframed byte.
inline constexpr std::uint8_t kQueryValue = 0x00;
// The one command the program sends as a query.
inline constexpr std::uint8_t kStatusQuery = 10;

// Packet requests of the result acquisition; each is answered by a packet with the same command byte.
enum Request : std::uint8_t {
    kPureTone = 0xA0,
    kSpeechCurves = 0xA1,
    kSpeechResults = 0xB1,
    kToneDecay = 0xA2,
    kSisi = 0xA3,
    kAblb = 0xA4,
};

// The number of data bytes each answer carries, in the order the acquisition asks.
struct AnswerSize {
    std::uint8_t request;
    std::size_t length;
};
inline constexpr AnswerSize kAnswerSizes[] = {
    {kPureTone, 152}, {kSpeechCurves, 200}, {kSpeechResults, 104}, {kToneDecay, 108}, {kSisi, 48}, {kAblb, 76},
};

// True for the command bytes that open a packet rather than a command or query frame.
bool IsPacketRequest(std::uint8_t command);
// The answer length of a packet request, 0 for any other byte.
std::size_t AnswerLength(std::uint8_t request);

// Values travel as value + 10; this byte means "no value".
inline constexpr std::uint8_t kEmptyByte = 250;
inline constexpr int kValueOffset = 10;
inline constexpr int kEmptyValue = 1000;

// Exclusive-or of the data bytes, starting from 0.
std::uint8_t Checksum(const std::uint8_t* data, std::size_t length);
inline std::uint8_t Checksum(const Bytes& data)
{
    return Checksum(data.data(), data.size());
}

// FE command value FF.
Bytes CommandFrame(std::uint8_t command, std::uint8_t value);
// FE command 00 FF.
Bytes QueryFrame(std::uint8_t command);
// FE command n data... checksum FF.
Bytes PacketFrame(std::uint8_t command, const Bytes& data);

// Nanoseconds one byte takes on the line at the given rate.
constexpr std::int64_t ByteTimeNs(std::uint32_t baud = kBaudRate)
{
    return std::int64_t{kBitsPerByte} * 1000000000 / baud;
}

}
