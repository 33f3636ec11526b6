// Turns SIGINT, SIGTERM and SIGHUP (on Windows: the console's control events and the session's end) into a call on the user-interface thread.
#pragma once

#include <QObject>
#include <functional>

// The signal handler only writes the signal's number into a pipe; the
// callback runs from the event loop, where closing windows is safe. SIGHUP
// (the terminal the program was started from closed, the session ended) is
// a request to end like the other two. Each
// signal is caught once: a second one of the same kind ends the process the
// usual way, so a program stuck in its shutdown can still be stopped.
class SignalWatcher : public QObject {
public:
    explicit SignalWatcher(std::function<void(int)> onSignal, QObject* pParent = nullptr);
    ~SignalWatcher() override;

    SignalWatcher(const SignalWatcher&) = delete;
    SignalWatcher& operator=(const SignalWatcher&) = delete;

    bool IsWatching() const { return m_pSource != nullptr; }

private:
    void OnReadable();

    std::function<void(int)> m_onSignal;
    // What tells of a signal: the pipe's notifier on POSIX, a hidden window
    // for the session's end on Windows.
    QObject* m_pSource = nullptr;
};
