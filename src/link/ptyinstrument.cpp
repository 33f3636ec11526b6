/*
 * Serves a SimInstrument on a pseudo-terminal from a thread of its own. Start opens the terminal
 * and launches Serve, which waits for host bytes, the next due answer byte or a wake-up from Stop.
 * Received bytes pass through the LinePacer for their arrival time and then to the instrument,
 * whose answers queue in the pacer until SendDue writes them. The pacer lives only in that thread,
 * and Stop joins the thread before closing the descriptors it uses. On Windows Start just fails
 * with a message.
 */
#include "link/ptyinstrument.h"

#include "link/linepacer.h"

#ifndef _WIN32

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int kChunk = 256;
// How long to wait before looking again at a terminal that reports trouble.
constexpr auto kRetry = std::chrono::milliseconds(10);

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    // With the descriptor at -1, a second Stop() cannot close a number the system has since given
    // to another file.
    fd = -1;
}

// Reads errno, so call it straight after the failed call, before anything else can change it.
QString Reason(const char* call)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

timespec Until(SimClock::time_point due)
{
    // A byte already overdue gives zero, as ppoll rejects a negative time. 1.5 s left becomes {1,
    // 500000000}.
    const auto left = std::max(due - SimClock::now(), SimClock::duration::zero());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    return timespec{time_t(ns / 1000000000), long(ns % 1000000000)};
}

}

PtyInstrument::PtyInstrument(std::shared_ptr<SimInstrument> instrument, bool paced)
    : m_instrument(std::move(instrument))
    , m_paced(paced)
{
}

PtyInstrument::~PtyInstrument()
{
    Stop();
}

bool PtyInstrument::Available()
{
    return true;
}

bool PtyInstrument::Start(QString* error)
{
    if (!OpenTerminal(error)) {
        // Closes whatever OpenTerminal had opened before it failed.
        Stop();
        return false;
    }
    m_thread = std::thread([this] { Serve(); });
    return true;
}

bool PtyInstrument::OpenTerminal(QString* error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        *error = Reason("posix_openpt");
        return false;
    }
    m_path = QString::fromLocal8Bit(::ptsname(m_master));
    // Keeping this end open as well holds the terminal up between hosts; on Linux the master
    // reports a hang-up once no one has the other end open.
    m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
    termios raw{};
    if (m_slave < 0 || ::tcgetattr(m_slave, &raw) != 0) {
        *error = Reason("open terminal");
        return false;
    }
    // No echo and no translation: the host must see only the instrument's bytes.
    ::cfmakeraw(&raw);
    ::cfsetspeed(&raw, B19200);
    if (::tcsetattr(m_slave, TCSANOW, &raw) != 0 || ::pipe(m_wake) != 0) {
        *error = Reason("tcsetattr");
        return false;
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyInstrument::Stop()
{
    if (m_thread.joinable()) {
        const char stop = 0;
        // The byte makes the pipe readable and so ends a ppoll that may be waiting without a time
        // limit.
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &stop, 1);
        m_thread.join();
    }
    CloseFd(m_master);
    CloseFd(m_slave);
    CloseFd(m_wake[0]);
    CloseFd(m_wake[1]);
}

void PtyInstrument::Serve()
{
    LinePacer line(m_paced);
    for (;;) {
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        timespec wait{};
        if (line.HasOutput())
            wait = Until(line.NextDue());
        // With nothing queued the wait is unlimited. ppoll is used for its nanoseconds: a byte at
        // 19200 baud takes about 520833 ns, less than the one millisecond poll can express.
        if (::ppoll(fds, 2, line.HasOutput() ? &wait : nullptr, nullptr) < 0 && errno != EINTR)
            std::this_thread::sleep_for(kRetry);
        // Looked at before any input or output, so a stop takes effect even with answers queued;
        // those are dropped.
        if (fds[1].revents != 0)
            return;
        if (fds[0].revents & POLLIN)
            TakeInput(line);
        else if (fds[0].revents != 0)
            std::this_thread::sleep_for(kRetry);
        // A refused byte stays overdue, so the next ppoll would return at once; the pause keeps
        // the loop from spinning.
        if (!SendDue(line))
            std::this_thread::sleep_for(kRetry);
    }
}

void PtyInstrument::TakeInput(LinePacer& line)
{
    std::uint8_t chunk[kChunk];
    const ssize_t count = ::read(m_master, chunk, sizeof chunk);
    if (count <= 0)
        return;
    if (m_trace)
        m_trace("rx", Protocol::Bytes(chunk, chunk + count));
    for (ssize_t i = 0; i < count; ++i) {
        // One read may bring several bytes together; the pacer gives each its own arrival time,
        // and an answer starts from that of the byte that completed it.
        const SimClock::time_point arrived = line.Arrival(SimClock::now());
        const Protocol::Bytes answer = m_instrument->Receive(chunk[i], arrived);
        if (!answer.empty() && m_trace)
            m_trace("tx", answer);
        line.Send(answer, arrived);
    }
}

// Each byte goes to the terminal on its own once its time has come; false
// when the terminal takes no more (the host is not reading).
bool PtyInstrument::SendDue(LinePacer& line)
{
    while (line.HasOutput() && line.NextDue() <= SimClock::now()) {
        const std::uint8_t byte = line.Peek();
        // The master is non-blocking, so a full terminal makes this fail instead of holding up the
        // thread and with it Stop(). The byte leaves the queue only after it is written, so a
        // refused one is tried again.
        if (::write(m_master, &byte, 1) != 1)
            return false;
        line.TakeNext();
    }
    return true;
}

#else // Windows has no pseudo-terminals; a second USB-serial port or a com0com pair serves there.

PtyInstrument::PtyInstrument(std::shared_ptr<SimInstrument> instrument, bool paced)
    : m_instrument(std::move(instrument))
    , m_paced(paced)
{
}

PtyInstrument::~PtyInstrument() = default;

bool PtyInstrument::Available()
{
    return false;
}

bool PtyInstrument::Start(QString* error)
{
    *error = QStringLiteral("pseudo-terminals are not available on this system");
    return false;
}

// Nothing to join or close, as Start() here creates neither thread nor terminal.
void PtyInstrument::Stop()
{
}

#endif
