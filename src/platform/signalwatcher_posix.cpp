/*
 * Carries a signal from its handler to the event loop over a socket pair kept in process-wide
 * descriptors. The handler writes one byte, and a notifier sees it and has the callback run. One
 * watcher at a time can hold the pair: a further one installs nothing and IsWatching stays false.
 */
#include "platform/signalwatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The pipe the handler writes into: [0] is written by the handler, [1] read by the watcher.
int g_fds[2] = {-1, -1};

extern "C" void OnSignal(int nSignal)
{
    // The interrupted code may be about to read errno, which write can change.
    const int saved = errno;
    const char byte = char(nSignal);
    [[maybe_unused]] const ssize_t written = ::write(g_fds[0], &byte, 1);
    errno = saved;
}

}

SignalWatcher::SignalWatcher(std::function<void(int)> onSignal, QObject* pParent)
    : QObject(pParent)
    , m_onSignal(std::move(onSignal))
{
    if (g_fds[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    ::fcntl(g_fds[0], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SignalWatcher::OnReadable);
    m_pSource = notifier;
    // Handlers go in last, once the descriptor they write to is open. SA_RESETHAND restores the
    // default action after one delivery.
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int nSignal : kSignals)
        ::sigaction(nSignal, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    if (!m_pSource)
        return;
    // Default actions come back first, so that no later signal writes to a closed descriptor; the
    // notifier goes before the descriptor it watches.
    for (int nSignal : kSignals)
        ::signal(nSignal, SIG_DFL);
    delete m_pSource;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void SignalWatcher::OnReadable()
{
    char byte = 0;
    if (::read(g_fds[1], &byte, 1) == 1 && m_onSignal)
        m_onSignal(byte);
}
