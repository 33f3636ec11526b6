/*
 * Plays the instrument's side of the line. Receive logs each byte with its arrival time and Step
 * runs it through a state machine; the byte that completes a valid packet request or status query
 * brings back the reply. Answer builds packet replies, then damages them as the switched-on faults
 * ask. One mutex guards the state because another thread may look on while bytes arrive; Step,
 * Answer and Applies take no lock themselves and rely on Receive holding it.
 */
#include "link/siminstrument.h"

#include "link/examination.h"

namespace {

// Line noise sent before an answer's start byte, and between its checksum and end byte.
const Protocol::Bytes kGarbage = {0x00, 0x55, 0xFF, 0x13};
const Protocol::Bytes kJunk = {0x00, 0x7E};
// Answering with the neighbouring request's code (0xA1 for 0xB1, 0xB0 for 0xA0).
constexpr std::uint8_t kWrongCommandFlip = 0x10;

// A checksum that is wrong and still not a start byte.
std::uint8_t WrongChecksum(std::uint8_t checksum)
{
    // Flipping the lowest bit would turn 0xFF into 0xFE, the start byte, so that case flips the
    // next bit instead and gives 0xFD.
    const std::uint8_t wrong = checksum ^ 0x01;
    return wrong == Protocol::kStartByte ? std::uint8_t(checksum ^ 0x02) : wrong;
}

}

Protocol::Bytes SimInstrument::Receive(std::uint8_t byte, SimClock::time_point time)
{
    std::lock_guard lock(m_mutex);
    m_received.push_back({byte, time});
    // A woken waiter cannot go on before the lock is released, so it finds this byte's answer
    // already counted in m_sent.
    m_arrived.notify_all();
    Protocol::Bytes answer = Step(byte);
    // Applied after Step, so frames are still followed while the instrument is silent; the dropped
    // bytes do not count as sent.
    if (Applies(Fault::Silent, kEveryRequest))
        answer.clear();
    m_sent += answer.size();
    return answer;
}

// The host's frames: FE cmd value FF, or FE request n data checksum FF for
// the packet requests. A start byte restarts a frame wherever it comes.
Protocol::Bytes SimInstrument::Step(std::uint8_t byte)
{
    if (byte == Protocol::kStartByte) {
        m_state = State::Command;
        return {};
    }
    const State state = m_state;
    // Idle unless a case below says otherwise, so a finished or broken frame needs no clean-up.
    m_state = State::Idle;
    switch (state) {
    case State::Idle: break;
    case State::Command:
        m_command = byte;
        m_state = Protocol::IsPacketRequest(byte) ? State::Length : State::Value;
        break;
    case State::Value: m_state = State::FrameEnd; break;
    case State::FrameEnd:
        if (byte == Protocol::kEndByte && m_command == Protocol::kStatusQuery)
            return {kQueryAnswer};
        break;
    case State::Length:
        m_length = byte;
        m_count = 0;
        m_sum = 0;
        // With length 0 the data state would count to 1 and miss its end, so it is skipped; the
        // checksum must then be 0.
        m_state = byte == 0 ? State::Checksum : State::Data;
        break;
    case State::Data:
        m_sum ^= byte;
        m_state = ++m_count == m_length ? State::Checksum : State::Data;
        break;
    case State::Checksum:
        m_checksum = byte;
        m_state = State::PacketEnd;
        break;
    case State::PacketEnd:
        // A request whose checksum is wrong goes unanswered.
        if (byte == Protocol::kEndByte && m_checksum == m_sum)
            return Answer(m_command);
        break;
    }
    return {};
}

Protocol::Bytes SimInstrument::Answer(std::uint8_t request) const
{
    if (Applies(Fault::NoAnswer, request))
        return {};
    const std::uint8_t command = Applies(Fault::WrongCommand, request) ? request ^ kWrongCommandFlip : request;
    Protocol::Bytes frame = Protocol::PacketFrame(command, Examination::AnswerData(request));
    // Insertions can invalidate this iterator, so the checksum is changed first, the junk goes in
    // next, and the bytes at the front come last. Garbage follows the repeated start so that it
    // lands before both start bytes.
    const auto checksum = frame.end() - 2;
    if (Applies(Fault::BadChecksum, request))
        *checksum = WrongChecksum(*checksum);
    if (Applies(Fault::JunkBeforeEnd, request))
        frame.insert(checksum + 1, kJunk.begin(), kJunk.end());
    if (Applies(Fault::RepeatedStart, request))
        frame.insert(frame.begin(), Protocol::kStartByte);
    if (Applies(Fault::GarbageBeforeStart, request))
        frame.insert(frame.begin(), kGarbage.begin(), kGarbage.end());
    return frame;
}

bool SimInstrument::Applies(Fault fault, std::uint8_t request) const
{
    const std::optional<std::uint8_t>& target = m_faults[static_cast<int>(fault)];
    return target && (*target == kEveryRequest || *target == request);
}

void SimInstrument::SetFault(Fault fault, std::uint8_t request)
{
    std::lock_guard lock(m_mutex);
    // Receive asks about Silent with kEveryRequest, which a single request's code would not match.
    m_faults[static_cast<int>(fault)] = fault == Fault::Silent ? kEveryRequest : request;
}

void SimInstrument::ClearFault(Fault fault)
{
    std::lock_guard lock(m_mutex);
    m_faults[static_cast<int>(fault)].reset();
}

void SimInstrument::ClearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.fill(std::nullopt);
}

std::vector<ReceivedByte> SimInstrument::Received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

QByteArray SimInstrument::ReceivedBytes() const
{
    std::lock_guard lock(m_mutex);
    QByteArray bytes;
    for (const ReceivedByte& received : m_received)
        bytes.append(static_cast<char>(received.byte));
    return bytes;
}

std::size_t SimInstrument::SentCount() const
{
    std::lock_guard lock(m_mutex);
    return m_sent;
}

void SimInstrument::ClearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
    m_sent = 0;
}

bool SimInstrument::WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    // Waiting releases the mutex, which lets Receive append; the count runs from the last
    // ClearReceived.
    return m_arrived.wait_for(lock, timeout, [&] { return m_received.size() >= count; });
}

void SimInstrument::SetBaudRate(std::uint32_t baud)
{
    std::lock_guard lock(m_mutex);
    m_baud = baud;
}

std::uint32_t SimInstrument::BaudRate() const
{
    std::lock_guard lock(m_mutex);
    return m_baud;
}
