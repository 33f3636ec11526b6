// The millisecond tick count and sleeping, as device exchanges time themselves.
#pragma once

#include <cstdint>

// Milliseconds since an arbitrary start, wrapping at 2^32; differences are
// taken in unsigned arithmetic.
std::uint32_t TickCount();

void SleepMs(std::uint32_t milliseconds);
