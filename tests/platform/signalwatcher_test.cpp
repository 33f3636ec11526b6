// SIGINT, SIGTERM and SIGHUP arrive as a call from the event loop.
#include "platform/signalwatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(SignalWatcher, TurnsInterruptTerminationAndHangUpIntoACallFromTheEventLoop)
{
    for (int nSignal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(nSignal);
        int received = 0;
        SignalWatcher watcher([&received](int n) { received = n; });
        ASSERT_TRUE(watcher.IsWatching());
        std::raise(nSignal);
        EXPECT_EQ(received, 0); // nothing runs inside the signal handler's caller
        QElapsedTimer timer;
        timer.start();
        while (received == 0 && timer.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(received, nSignal);
    }
}

}
