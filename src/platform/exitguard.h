// A last call before the program is ended by exit() from the middle of its event loop.
#pragma once

#include <functional>

// Qt's X11 platform ends the program with exit() when its connection to the
// display breaks (the X server died, the session ended without a signal):
// no window closes and nothing on main's stack is destroyed. While an
// ExitGuard exists, such an exit first runs its callback, once, so that what
// only a window holds can still reach its file. Returning from main destroys
// the guard before the exit, and the callback does not run. The callback
// runs before the static objects made before the guard are destroyed, not
// those made after it: make the guard late.
class ExitGuard {
public:
    explicit ExitGuard(std::function<void()> beforeExit);
    ~ExitGuard();

    ExitGuard(const ExitGuard&) = delete;
    ExitGuard& operator=(const ExitGuard&) = delete;
};
