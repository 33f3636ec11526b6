// A failure inside a handler is reported and stops only that handler.
#include "platform/guardedapplication.h"

#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace {

TEST(CallGuarded, ReportsWhatAHandlerThrowsAndGoesOn)
{
    MessageCapture messages;
    EXPECT_TRUE(CallGuarded([] { return true; }));
    // A body that only throws would be deduced to return void, so these handlers write out bool.
    EXPECT_FALSE(CallGuarded([]() -> bool { throw std::runtime_error("unexpected end of file"); }));
    EXPECT_FALSE(CallGuarded([]() -> bool { throw std::bad_alloc(); }));
    EXPECT_FALSE(CallGuarded([]() -> bool { throw 42; }));
    // Three throwing handlers leave one text each and the first adds none; the assert guards the
    // index below.
    ASSERT_EQ(messages.Texts().size(), 3);
    EXPECT_EQ(messages.Texts()[0], "The last action was stopped: unexpected end of file.");
}

}
