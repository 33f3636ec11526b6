#include "platform/ticks.h"

#include <atomic>
#include <thread>

namespace {

// How far the program's clock is ahead of the steady clock: the waits skipped.
std::atomic<Ticks::Clock::rep> g_skipped{0};
std::atomic<bool> g_virtual{false};

}

Ticks::Clock::time_point Ticks::Now()
{
    return Clock::now() + Clock::duration(g_skipped.load());
}

void Ticks::SleepUntil(Clock::time_point when)
{
    const Clock::duration left = when - Now();
    if (left <= Clock::duration::zero())
        return;
    if (g_virtual.load())
        g_skipped += left.count();
    else
        std::this_thread::sleep_for(left);
}

std::uint32_t TickCount()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(Ticks::Now().time_since_epoch()).count());
}

void SleepMs(std::uint32_t milliseconds)
{
    Ticks::SleepUntil(Ticks::Now() + std::chrono::milliseconds(milliseconds));
}

VirtualClock::VirtualClock()
{
    g_virtual = true;
}

VirtualClock::~VirtualClock()
{
    // The skipped time stays counted: the clock never runs backwards.
    g_virtual = false;
}
