// The program's clock: the millisecond tick count and sleeping, as device exchanges time themselves, and a virtual clock for tests.
#pragma once

#include <chrono>
#include <cstdint>

// Milliseconds since an arbitrary start, wrapping at 2^32; differences are
// taken in unsigned arithmetic.
std::uint32_t TickCount();

void SleepMs(std::uint32_t milliseconds);

namespace Ticks {

using Clock = std::chrono::steady_clock;

// The program's now: the steady clock, ahead by what a VirtualClock skipped.
Clock::time_point Now();
// Waits until the program's clock reaches when (at once under a VirtualClock).
void SleepUntil(Clock::time_point when);

}

// While it exists, every wait on the program's clock (SleepMs,
// Ticks::SleepUntil) returns at once and moves the clock on by what it would
// have waited, so that a time-out of the instrument's link takes no time in a
// test. Real time still passes and is still counted: a wait on a real port
// keeps its length. One at a time, made and ended on the thread that waits.
class VirtualClock {
public:
    VirtualClock();
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
};
