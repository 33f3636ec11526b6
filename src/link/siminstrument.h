// A simulated ZR70: takes the host's bytes, answers command frames, queries and packet requests from the examination, and can misbehave.
#pragma once

#include "link/protocol.h"

#include <QByteArray>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

// The in-process transport reads it through Ticks::Now, the program's clock (which a test's VirtualClock runs ahead).
using SimClock = std::chrono::steady_clock;

// Ways the simulated instrument can misbehave, for tests.
enum class Fault {
    Silent,             // answers nothing at all, queries included
    NoAnswer,           // does not answer the request
    BadChecksum,        // the answer's checksum is wrong
    GarbageBeforeStart, // sends a few bytes before the answer's start byte
    RepeatedStart,      // sends the answer's start byte twice
    WrongCommand,       // the answer carries another command byte
    JunkBeforeEnd,      // sends a few bytes between the checksum and the end byte
};
inline constexpr int kFaultCount = 7;

// One byte the instrument received and when it had fully arrived.
struct ReceivedByte {
    std::uint8_t byte;
    SimClock::time_point time;
};

class SimInstrument {
public:
    // A fault aimed at every packet request rather than one.
    static constexpr std::uint8_t kEveryRequest = 0;
    // What the instrument answers to a query.
    static constexpr std::uint8_t kQueryAnswer = 0x01;

    // Takes one byte from the host, arrived at `time`; returns the bytes the
    // instrument sends back because of it (none for most bytes).
    Protocol::Bytes Receive(std::uint8_t byte, SimClock::time_point time);

    // Turns a misbehaviour on for one packet request (or every one); Silent
    // ignores the request. It stays on until cleared.
    void SetFault(Fault fault, std::uint8_t request = kEveryRequest);
    void ClearFault(Fault fault);
    void ClearFaults();

    // Everything received so far, in order, with times; or just the bytes.
    std::vector<ReceivedByte> Received() const;
    QByteArray ReceivedBytes() const;
    // How many bytes it has sent back since it was made or last cleared.
    std::size_t SentCount() const;
    // Forgets what was received and sent.
    void ClearReceived();
    // Waits until `count` bytes have been received (an instrument on another
    // thread takes a moment); false when they have not come within `timeout`.
    bool WaitForReceived(std::size_t count, std::chrono::milliseconds timeout) const;

    // The rate the host last set, 0 before it set one.
    void SetBaudRate(std::uint32_t baud);
    std::uint32_t BaudRate() const;

private:
    enum class State { Idle, Command, Value, FrameEnd, Length, Data, Checksum, PacketEnd };

    Protocol::Bytes Step(std::uint8_t byte);
    Protocol::Bytes Answer(std::uint8_t request) const;
    bool Applies(Fault fault, std::uint8_t request) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    std::vector<ReceivedByte> m_received;
    std::size_t m_sent = 0;
    std::array<std::optional<std::uint8_t>, kFaultCount> m_faults;
    std::uint32_t m_baud = 0;

    State m_state = State::Idle;
    std::uint8_t m_command = 0;
    std::uint8_t m_length = 0;
    int m_count = 0;
    std::uint8_t m_sum = 0;
    std::uint8_t m_checksum = 0;
};
