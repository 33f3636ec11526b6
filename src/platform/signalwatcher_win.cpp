#include "platform/signalwatcher.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <csignal>

#include <windows.h>

// Windows has no signals to end a program with: a console's Ctrl+C comes as
// CTRL_C_EVENT (SIGINT here), Ctrl+Break, the console closed, a logoff or a
// shutdown as the other control events, and a logoff or shutdown of the
// desktop session as WM_ENDSESSION to the program's windows; all of those
// are SIGTERM here, as the session ending is on POSIX.

namespace {

QPointer<SignalWatcher> g_watcher;
std::function<void(int)>* g_onSignal = nullptr;
std::atomic<bool> g_caught[2] = {false, false}; // SIGINT, SIGTERM: each is caught once
HANDLE g_done = nullptr;                        // set when the callback of a closing console returned

// How long the console's end waits for the callback to write the shown page.
constexpr DWORD kCloseWaitMs = 4500;

bool FirstOf(int nSignal)
{
    return !g_caught[nSignal == SIGINT ? 0 : 1].exchange(true);
}

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    const int nSignal = event == CTRL_C_EVENT ? SIGINT : SIGTERM;
    if (!g_watcher || !FirstOf(nSignal))
        return FALSE; // the second of a kind ends the process as usual
    ::ResetEvent(g_done);
    QMetaObject::invokeMethod(
        g_watcher.data(),
        [nSignal] {
            if (g_onSignal && *g_onSignal)
                (*g_onSignal)(nSignal);
            ::SetEvent(g_done);
        },
        Qt::QueuedConnection);
    // Windows ends the process when the handler of a closing console, a
    // logoff or a shutdown returns: it waits for the callback first.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        ::WaitForSingleObject(g_done, kCloseWaitMs);
    return TRUE;
}

// WM_ENDSESSION reaches every top-level window; the session ends when it is
// answered, so the callback runs before.
class SessionEndFilter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_ENDSESSION && msg->wParam && FirstOf(SIGTERM) && g_onSignal && *g_onSignal)
            (*g_onSignal)(SIGTERM);
        return false;
    }
};

SessionEndFilter* g_filter = nullptr;

}

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal, QObject* pParent)
    : QObject(pParent)
    , m_onSignal(std::move(onSignal))
{
    if (g_watcher)
        return;
    g_watcher = this;
    g_onSignal = &m_onSignal;
    g_caught[0] = g_caught[1] = false;
    g_done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ::SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    if (QCoreApplication::instance()) {
        g_filter = new SessionEndFilter;
        QCoreApplication::instance()->installNativeEventFilter(g_filter);
    }
    m_pSource = this;
}

SignalWatcher::~SignalWatcher()
{
    if (!m_pSource)
        return;
    ::SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    if (g_filter && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(g_filter);
    delete g_filter;
    g_filter = nullptr;
    g_onSignal = nullptr;
    g_watcher = nullptr;
    ::CloseHandle(g_done);
    g_done = nullptr;
}

void SignalWatcher::OnReadable()
{
}
