// kel-instrument: a simulated ZR70 on a pseudo-terminal; prints the terminal's path on its first line and serves until stopped.
#include "link/ptyinstrument.h"
#include "link/siminstrument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <cstdio>

namespace {

struct FaultName {
    const char* name;
    Fault fault;
};
// These names are matched exactly, case included. The help text of --fault spells them out on its
// own, so a new entry has to be added there too.
constexpr FaultName kFaultNames[] = {
    {"silent", Fault::Silent},
    {"no-answer", Fault::NoAnswer},
    {"bad-checksum", Fault::BadChecksum},
    {"garbage", Fault::GarbageBeforeStart},
    {"repeated-start", Fault::RepeatedStart},
    {"wrong-command", Fault::WrongCommand},
    {"junk-before-end", Fault::JunkBeforeEnd},
};

// "KIND" or "KIND:REQUEST", the request in hexadecimal (bad-checksum:A3).
bool SetFault(SimInstrument& instrument, const QString& text)
{
    const QString kind = text.section(QLatin1Char(':'), 0, 0);
    const QString request = text.section(QLatin1Char(':'), 1);
    bool ok = true;
    // Without a request the parsing is skipped and ok stays true. Otherwise toUInt clears ok on
    // text that is not hexadecimal: "A3" gives 163, while "XY" makes the whole option fail.
    const uint code = request.isEmpty() ? SimInstrument::kEveryRequest : request.toUInt(&ok, 16);
    for (const FaultName& name : kFaultNames) {
        // The range is tested before the cast, which would cut 1A3 down to A3 and set the fault
        // for another request.
        if (ok && code <= 0xFF && kind == QLatin1String(name.name)) {
            instrument.SetFault(name.fault, std::uint8_t(code));
            return true;
        }
    }
    return false;
}

QString Hex(const Protocol::Bytes& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())).toHex(' ').toUpper();
}

// Blocks the stopping signals in every thread, so that the main thread can wait for one.
sigset_t StopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

struct Options {
    bool paced = true;
    bool log = false;
    QStringList faults;
};

Options ParseOptions(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A simulated ZR70 audiometer on a pseudo-terminal. The first line of output is the terminal's "
                       "path; point Kel at it with KEL_LINK=serial:<path>. Stops on SIGINT or SIGTERM."));
    parser.addHelpOption();
    const QCommandLineOption unpaced(QStringLiteral("unpaced"),
                                     QStringLiteral("Answer at once instead of at 19200 baud."));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Write every byte received and answered to standard error."));
    const QCommandLineOption fault(
        QStringLiteral("fault"),
        QStringLiteral("Misbehave: silent, no-answer, bad-checksum, garbage, repeated-start, wrong-command or "
                       "junk-before-end, optionally for one request (bad-checksum:A3). Repeatable."),
        QStringLiteral("kind[:request]"));
    parser.addOptions({unpaced, log, fault});
    // process() ends the program itself after --help or an unknown option, so the return below is
    // reached only with options declared here.
    parser.process(app);
    return {!parser.isSet(unpaced), parser.isSet(log), parser.values(fault)};
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const Options options = ParseOptions(app);
    // Must come before pty.Start(): the serving thread inherits this mask. Were the signals
    // unblocked there, a SIGTERM could end the process before pty.Stop() runs.
    const sigset_t stopSignals = StopSignals();
    auto instrument = std::make_shared<SimInstrument>();
    for (const QString& text : options.faults) {
        if (!SetFault(*instrument, text)) {
            std::fprintf(stderr, "kel-instrument: unknown fault \"%s\"\n", qPrintable(text));
            return 2;
        }
    }
    PtyInstrument pty(instrument, options.paced);
    QElapsedTimer clock;
    clock.start();
    // The trace is set before Start() because the serving thread reads it without a lock.
    if (options.log) {
        pty.SetTrace([&clock](const char* direction, const Protocol::Bytes& bytes) {
            // Nanoseconds become milliseconds with three decimals: 1234567 ns prints as 1.235.
            std::fprintf(stderr, "%10.3f %s %s\n", clock.nsecsElapsed() / 1e6, direction, qPrintable(Hex(bytes)));
        });
    }
    QString error;
    if (!pty.Start(&error)) {
        std::fprintf(stderr, "kel-instrument: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s\n", qPrintable(pty.DevicePath()));
    // Standard output is fully buffered when it goes to a pipe. Without the flush, a program
    // waiting for the path would get nothing while this one sits in sigwait.
    std::fflush(stdout);
    int signal = 0;
    // A stopping signal that came since the mask was set is still pending and is taken here at
    // once, so an early one is not lost.
    sigwait(&stopSignals, &signal);
    // Joins the serving thread while clock still exists; clock is destroyed before pty, and the
    // trace holds it by reference.
    pty.Stop();
    return 0;
}
