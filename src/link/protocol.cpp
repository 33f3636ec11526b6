/*
 * Builds the frames the host and the simulated instrument send, and looks up answer lengths in
 * kAnswerSizes, the one table that also decides which commands are packet requests.
 */
#include "link/protocol.h"

namespace Protocol {

bool IsPacketRequest(std::uint8_t command)
{
    // Relies on each listed length being nonzero; a request listed with length 0 would be taken
    // for a plain command.
    return AnswerLength(command) != 0;
}

std::size_t AnswerLength(std::uint8_t request)
{
    for (const AnswerSize& size : kAnswerSizes) {
        if (size.request == request)
            return size.length;
    }
    return 0;
}

std::uint8_t Checksum(const std::uint8_t* data, std::size_t length)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < length; ++i)
        sum ^= data[i];
    return sum;
}

Bytes CommandFrame(std::uint8_t command, std::uint8_t value)
{
    return {kStartByte, command, value, kEndByte};
}

Bytes QueryFrame(std::uint8_t command)
{
    return CommandFrame(command, kQueryValue);
}

Bytes PacketFrame(std::uint8_t command, const Bytes& data)
{
    Bytes frame;
    frame.reserve(data.size() + 5);
    frame.push_back(kStartByte);
    frame.push_back(command);
    // The length travels in one byte, so data must not exceed 255 bytes; the longest listed answer
    // has 200.
    frame.push_back(static_cast<std::uint8_t>(data.size()));
    for (std::uint8_t byte : data)
        frame.push_back(byte);
    frame.push_back(Checksum(data));
    frame.push_back(kEndByte);
    return frame;
}

}
