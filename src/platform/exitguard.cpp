#include "platform/exitguard.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The callback of the guard that exists.
std::function<void()>* g_beforeExit = nullptr;

extern "C" void RunBeforeExit()
{
    // Taken first: an exit() from inside the callback does not run it again.
    const std::unique_ptr<std::function<void()>> beforeExit(std::exchange(g_beforeExit, nullptr));
    if (beforeExit && *beforeExit)
        (*beforeExit)();
}

}

ExitGuard::ExitGuard(std::function<void()> beforeExit)
{
    // Registered with each guard: exit() runs its handlers in the reverse
    // order of their registration, so the last call comes before the
    // destruction of every static object made before the guard (the link,
    // Qt's own), which it may still use.
    if (std::atexit(RunBeforeExit) == 0)
        delete std::exchange(g_beforeExit, new std::function<void()>(std::move(beforeExit)));
}

ExitGuard::~ExitGuard()
{
    delete std::exchange(g_beforeExit, nullptr);
}
