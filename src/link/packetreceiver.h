// The byte-driven receiver of one answer packet: start byte, command, length, data, checksum, end byte.
#pragma once

#include "link/usbcomm.h"

#include <cstdint>

class PacketReceiver {
public:
    enum class Result { Pending, Good, BadChecksum };

    // Fills `record` as the bytes come; the record keeps whatever an unfinished packet stored.
    explicit PacketReceiver(PacketRecord& record)
        : m_record(record)
    {
    }

    // Takes the next byte from the line.
    Result Feed(std::uint8_t byte);

private:
    enum class State { Idle, Command, Length, Data, End };

    PacketRecord& m_record;
    State m_state = State::Idle;
    int m_count = 0;
    std::uint8_t m_sum = 0;
};
