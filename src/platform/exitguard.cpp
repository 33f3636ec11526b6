#include "platform/exitguard.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// The callback of the guard that exists; the handler is registered once and stays.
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
    static const bool registered = std::atexit(RunBeforeExit) == 0;
    if (registered)
        delete std::exchange(g_beforeExit, new std::function<void()>(std::move(beforeExit)));
}

ExitGuard::~ExitGuard()
{
    delete std::exchange(g_beforeExit, nullptr);
}
