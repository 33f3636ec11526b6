// Times the start of Kel to its first painted main window, and its resident memory when idle, each against a
// minimal Qt Widgets program started the same way (bench_minimal_qt).
//
// Both programs run on the offscreen platform as fresh processes; each
// reports its own CPU time at its first paint. The memory is the resident
// set (VmRSS) half a second after that paint. The figures are the medians of
// the runs, and Kel's over the minimal program's.
#include "median.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 11;
constexpr int kIdleMs = 500;
constexpr double kCpuTarget = 1.15;
constexpr double kMemoryTarget = 1.10;

struct Start {
    double cpuMs = -1;
    double wallMs = -1;
    double rssKb = -1;
};

double ResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const auto match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

Start RunOnce(const QString& program, const QStringList& args, const QString& workDir)
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KEL_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    env.insert(QStringLiteral("KEL_MESSAGES"), QStringLiteral("stderr"));
    env.insert(QStringLiteral("KEL_LINK"), QStringLiteral("sim"));
    // Every start a first start, with no window size of the user's or of an
    // earlier start: the same window for both programs at every run.
    QDir config(workDir + QStringLiteral("/config"));
    config.removeRecursively();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    process.setProcessEnvironment(env);
    process.start(program, args);
    Start start;
    if (!process.waitForStarted(10000))
        return start;
    const QRegularExpression painted(QStringLiteral("painted cpu_ms=([0-9.]+) wall_ms=([0-9.-]+)"));
    QByteArray out;
    while (!out.contains('\n') && process.waitForReadyRead(20000))
        out += process.readAllStandardOutput();
    const auto match = painted.match(QString::fromLatin1(out));
    if (match.hasMatch()) {
        start.cpuMs = match.captured(1).toDouble();
        start.wallMs = match.captured(2).toDouble();
        QThread::msleep(kIdleMs);
        start.rssKb = ResidentKb(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(10000);
    return start;
}

struct Medians {
    double cpuMs;
    double wallMs;
    double rssKb;
};

Medians Measure(const QString& program, const QStringList& args, const QString& workDir)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> rss;
    RunOnce(program, args, workDir); // loads the libraries into the page cache
    for (int run = 0; run < kRuns; ++run) {
        const Start s = RunOnce(program, args, workDir);
        if (s.cpuMs < 0)
            continue;
        cpu.push_back(s.cpuMs);
        wall.push_back(s.wallMs);
        rss.push_back(s.rssKb);
    }
    return {Median(cpu), Median(wall), Median(rss)};
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return 1;
    const Medians minimal = Measure(dir + QStringLiteral("/bench_minimal_qt"), {}, workDir.path());
    const Medians kel = Measure(QStringLiteral(KEL_PROGRAM), {}, workDir.path());
    if (minimal.cpuMs <= 0 || kel.cpuMs <= 0) {
        std::fprintf(stderr, "startup: a program did not report its first paint\n");
        return 1;
    }
    const double cpuRatio = kel.cpuMs / minimal.cpuMs;
    const double memoryRatio = kel.rssKb / minimal.rssKb;
    std::printf("startup: offscreen platform, medians of %d starts each\n", kRuns);
    std::printf("  minimal Qt: first paint at %.1f ms CPU (%.1f ms wall), %.0f kB resident when idle\n", minimal.cpuMs,
                minimal.wallMs, minimal.rssKb);
    std::printf("  Kel:        first paint at %.1f ms CPU (%.1f ms wall), %.0f kB resident when idle\n", kel.cpuMs,
                kel.wallMs, kel.rssKb);
    std::printf("  start CPU time ratio %.3f (target %.2f): %s\n", cpuRatio, kCpuTarget,
                cpuRatio <= kCpuTarget ? "met" : "missed");
    std::printf("  idle memory ratio %.3f (target %.2f): %s\n", memoryRatio, kMemoryTarget,
                memoryRatio <= kMemoryTarget ? "met" : "missed");
    return 0;
}
