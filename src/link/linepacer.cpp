/*
 * Each direction remembers when its last byte ended; the next starts then or at its own time,
 * whichever is later. Unpaced, the given times pass unchanged.
 */
#include "link/linepacer.h"

#include <algorithm>

namespace {

constexpr std::chrono::nanoseconds kByteTime{Protocol::ByteTimeNs()};

}

SimClock::time_point LinePacer::Arrival(SimClock::time_point written)
{
    if (!m_paced)
        return written;
    m_lastArrival = std::max(written, m_lastArrival) + kByteTime;
    return m_lastArrival;
}

void LinePacer::Send(const Protocol::Bytes& bytes, SimClock::time_point from)
{
    for (std::uint8_t byte : bytes) {
        if (m_paced) {
            // On an idle line, two bytes fall due at from + 1 and from + 2 byte times.
            m_lastDue = std::max(from, m_lastDue) + kByteTime;
            m_output.push_back({byte, m_lastDue});
        } else {
            m_output.push_back({byte, from});
        }
    }
}

std::uint8_t LinePacer::TakeNext()
{
    const std::uint8_t byte = m_output.front().byte;
    m_output.pop_front();
    return byte;
}
