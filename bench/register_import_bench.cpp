// Times `kel --register` over a folder of 10,000 generated documents, the program started as a user starts it,
// each run into a register file of its own; and a second run over the same folder, where every document is
// in the register already.
#include "examples.h"
#include "median.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kDocuments = 10000;
// The median of three is the middle run, so one slow run does not move the figure.
constexpr int kRuns = 3;
constexpr double kTargetPerSecond = 500;
// Ten minutes for one run of the program, far beyond the 20 seconds that the target allows for
// 10,000 documents.
constexpr int kTimeoutMs = 600000;

// Seconds the program took, or -1 when it failed.
double Register(const QString& folder, const QString& home)
{
    // The child gets a copy of this environment with its configuration and data folders under
    // home, and without the caller's KEL_REGISTER. Two calls with the same home therefore work on
    // the same register, and a new home begins without one.
    QProcess kel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KEL_REGISTER"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    kel.setProcessEnvironment(env);
    kel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    // The clock starts before the process does, so loading the program counts as well.
    timer.start();
    kel.start(QStringLiteral(KEL_PROGRAM), {QStringLiteral("--register"), folder});
    // A program that cannot be started, outlasts the timeout or exits with a code other than 0
    // gives -1, which main must catch before it takes a median.
    if (!kel.waitForFinished(kTimeoutMs) || kel.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// Adds up the file sizes, subfolders included. It serves the report only and runs after the timed
// runs.
qint64 FolderBytes(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    // Documents and homes all lie under the temporary folder and go with it at the end.
    const QString folder = work.filePath(QStringLiteral("clinic"));
    if (!work.isValid() || !Examples::WriteFolder(folder, kDocuments)) {
        std::fprintf(stderr, "register import: the documents cannot be written\n");
        return 1;
    }
    std::vector<double> first;
    std::vector<double> again;
    for (int run = 0; run < kRuns; ++run) {
        const QString home = work.filePath(QStringLiteral("home-%1").arg(run));
        // The order matters: the first call fills the register in this run's home, and the second
        // finds the documents there. Swapped, the two figures would trade meanings.
        first.push_back(Register(folder, home));
        again.push_back(Register(folder, home));
        if (first.back() < 0 || again.back() < 0) {
            std::fprintf(stderr, "register import: kel --register failed\n");
            return 1;
        }
    }
    const double seconds = Median(first);
    // A median of 20 s gives 10,000 / 20 = 500 documents per second, which just meets the target.
    const double perSecond = kDocuments / seconds;
    std::printf("register import: kel --register over %d generated documents (%lld bytes), medians of %d runs\n",
                kDocuments, FolderBytes(folder), kRuns);
    std::printf("  into a new register file: %.0f documents per second (%.2f s; target at least %.0f): %s\n", perSecond,
                seconds, kTargetPerSecond, perSecond >= kTargetPerSecond ? "met" : "missed");
    std::printf("  again, all in the register already: %.0f documents per second (%.2f s)\n",
                kDocuments / Median(again), Median(again));
    return 0;
}
