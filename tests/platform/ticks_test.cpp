// The program's clock: sleeps wait on it, and under a virtual clock they are counted without waiting.
#include "platform/ticks.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

TEST(Ticks, ASleepWaitsInRealTimeUnlessAVirtualClockSkipsIt)
{
    QElapsedTimer real;
    real.start();
    std::uint32_t start = TickCount();
    SleepMs(30);
    EXPECT_GE(real.elapsed(), 29);
    EXPECT_GE(TickCount() - start, 29u);

    std::uint32_t beforeSkip = 0;
    {
        VirtualClock clock;
        real.restart();
        start = TickCount();
        SleepMs(3000);                                                  // a link's whole deadline
        Ticks::SleepUntil(Ticks::Now() - std::chrono::milliseconds(5)); // the past: nothing to wait
        EXPECT_LT(real.elapsed(), 1000);
        EXPECT_GE(TickCount() - start, 3000u);
        EXPECT_LT(TickCount() - start, 3000u + 1000u);
        beforeSkip = TickCount();
    }
    // The skipped time stays counted: the clock never runs backwards.
    EXPECT_LT(TickCount() - beforeSkip, 1000u);
}

}
