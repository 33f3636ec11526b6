#include "link/packetreceiver.h"

#include "link/protocol.h"

PacketReceiver::Result PacketReceiver::Feed(std::uint8_t byte)
{
    // A start byte never occurs inside an answer, so it begins a new packet
    // wherever it comes; what was summed of an interrupted packet is dropped
    // with it, or an intact repeat would fail its checksum.
    if (byte == Protocol::kStartByte) {
        m_state = State::Command;
        m_sum = 0;
        return Result::Pending;
    }
    switch (m_state) {
    case State::Idle: break;
    case State::Command:
        m_record.cmd = byte;
        m_state = State::Length;
        break;
    case State::Length:
        m_record.len = byte;
        m_count = 0;
        m_state = State::Data;
        break;
    case State::Data:
        if (m_count == m_record.len) {
            m_record.chk = byte;
            m_state = State::End;
        } else {
            m_record.data[m_count++] = byte;
            m_sum ^= byte;
        }
        break;
    case State::End:
        // Anything between the checksum and the end byte is ignored.
        if (byte == Protocol::kEndByte)
            return m_sum == m_record.chk ? Result::Good : Result::BadChecksum;
        break;
    }
    return Result::Pending;
}
