// The simulated instrument served on a pseudo-terminal, where the serial backend reaches it as it would the USB bridge's port.
#pragma once

#include "link/protocol.h"
#include "link/siminstrument.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class PtyInstrument {
public:
    // Told of every chunk of bytes received ("rx") and every answer queued ("tx").
    using Trace = std::function<void(const char* direction, const Protocol::Bytes& bytes)>;

    PtyInstrument(std::shared_ptr<SimInstrument> instrument, bool paced);
    ~PtyInstrument();
    PtyInstrument(const PtyInstrument&) = delete;
    PtyInstrument& operator=(const PtyInstrument&) = delete;

    void SetTrace(Trace trace) { m_trace = std::move(trace); }

    // Opens the pseudo-terminal and serves it on a thread of its own; false
    // with the reason in `error` when no pseudo-terminal could be had.
    bool Start(QString* error);
    // Whether this system has pseudo-terminals to serve one on (Windows has none).
    static bool Available();
    // The terminal's device path, for the host to open (/dev/pts/N).
    QString DevicePath() const { return m_path; }
    // Stops serving and closes the terminal: to the host the line goes away.
    void Stop();

    SimInstrument& Instrument() { return *m_instrument; }

private:
    bool OpenTerminal(QString* error);
    void Serve();
    void TakeInput(class LinePacer& line);
    bool SendDue(class LinePacer& line);

    std::shared_ptr<SimInstrument> m_instrument;
    bool m_paced;
    Trace m_trace;
    QString m_path;
    int m_master = -1;
    int m_slave = -1; // held open so the terminal never hangs up between hosts
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
};
