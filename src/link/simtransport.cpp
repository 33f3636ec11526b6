/*
 * Runs the instrument inside WriteByte: its answer is queued on the line at once, and ReadByte
 * sleeps until the next byte is due.
 */
#include "link/simtransport.h"

#include "platform/ticks.h"

SimTransport::SimTransport(std::shared_ptr<SimInstrument> instrument, bool paced)
    : m_instrument(std::move(instrument))
    , m_line(paced)
{
}

int SimTransport::Open()
{
    return LinkStatus::Ok;
}

int SimTransport::SetBaudRate(std::uint32_t baud)
{
    m_instrument->SetBaudRate(baud);
    return LinkStatus::Ok;
}

void SimTransport::WriteByte(std::uint8_t byte)
{
    const SimClock::time_point arrived = m_line.Arrival(Ticks::Now());
    m_line.Send(m_instrument->Receive(byte, arrived), arrived);
}

bool SimTransport::ReadByte(std::uint8_t& byte)
{
    const SimClock::time_point limit = Ticks::Now() + std::chrono::milliseconds(kReadTimeoutMs);
    if (!m_line.HasOutput() || m_line.NextDue() > limit) {
        // The full time-out is slept even when a byte is queued beyond it; that byte stays for a
        // later read.
        Ticks::SleepUntil(limit);
        return false;
    }
    Ticks::SleepUntil(m_line.NextDue());
    byte = m_line.TakeNext();
    return true;
}
