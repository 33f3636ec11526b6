// An exit() from the middle of the program runs the guard's last call first; a guard that is gone runs nothing.
#include "platform/exitguard.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// Ends the child here, once the handlers registered after this one have run:
// the rest (the test program's own) belongs to the parent.
extern "C" void EndChild()
{
    ::_exit(3);
}

// What a child process that ends through exit(3) writes into a pipe, with a
// guard that writes "last" alive at the exit or destroyed before it.
std::string ChildEnding(bool guardAlive)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const int out = fds[1];
        std::atexit(EndChild);
        {
            ExitGuard gone([out] { (void)::write(out, "gone", 4); });
        }
        if (guardAlive) {
            auto* guard = new ExitGuard([out] { (void)::write(out, "last", 4); });
            (void)guard; // never destroyed: as main's guard when Qt calls exit()
        }
        std::exit(3);
    }
    ::close(fds[1]);
    std::string written;
    char buffer[16];
    ssize_t n = 0;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0)
        written.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    return written;
}

TEST(ExitGuard, AnExitRunsTheLastCallOfTheGuardThatIsAliveOnce)
{
    EXPECT_EQ(ChildEnding(true), "last");
    EXPECT_EQ(ChildEnding(false), "");
}

}
