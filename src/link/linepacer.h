// The timing of the serial line between host and instrument: when a byte the host wrote has arrived, when each answer byte is due.
#pragma once

#include "link/protocol.h"
#include "link/siminstrument.h"

#include <cstdint>
#include <deque>

class LinePacer {
public:
    // Paced: every byte takes its 10 bits at 19200 baud, one after the other.
    // Unpaced: bytes arrive and leave the moment they are written.
    explicit LinePacer(bool paced)
        : m_paced(paced)
    {
    }

    bool IsPaced() const { return m_paced; }

    // When a byte the host wrote at `written` has fully arrived at the instrument.
    SimClock::time_point Arrival(SimClock::time_point written);

    // Queues the instrument's bytes, the first starting at `from`.
    void Send(const Protocol::Bytes& bytes, SimClock::time_point from);

    bool HasOutput() const { return !m_output.empty(); }
    // When the next queued byte has fully reached the host; only with HasOutput().
    SimClock::time_point NextDue() const { return m_output.front().due; }
    std::uint8_t Peek() const { return m_output.front().byte; }
    std::uint8_t TakeNext();

private:
    struct Pending {
        std::uint8_t byte;
        SimClock::time_point due;
    };

    bool m_paced;
    SimClock::time_point m_lastArrival{};
    SimClock::time_point m_lastDue{};
    std::deque<Pending> m_output;
};
