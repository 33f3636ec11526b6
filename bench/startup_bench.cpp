// Times the start of Kel to its first painted main window, and its resident memory when idle, against a minimal
// Qt Widgets program started the same way (bench_minimal_qt); and Kel's start in a working folder that holds
// golden.kel's examination (a 65,534-character comment on the first page) against its start in an empty one.
//
// The programs run on the offscreen platform as fresh processes, their starts alternating; each reports its own
// CPU time at its first paint. The memory is the resident set (VmRSS) half a second after that paint. The figures
// are the medians of the runs, and their ratios.
//
//     bench_startup [KEL]    (another build's program in place of this build's, to compare the two)
#include "document/keldoc.h"
#include "platform/messagebox.h"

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
constexpr double kCpuTarget = 1.4;
constexpr double kMemoryTarget = 1.12;
constexpr double kTextsTarget = 1.3;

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

struct Program {
    QString path;
    QString workDir;
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> rss;
};

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString kelProgram = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KEL_PROGRAM);
    const QString dir = QCoreApplication::applicationDirPath();
    QTemporaryDir emptyDir;
    QTemporaryDir goldenDir;
    if (!emptyDir.isValid() || !goldenDir.isValid())
        return 1;
    {
        // The examination as File > Open leaves it: the next start shows it.
        MessageCapture messages;
        CKelDoc doc(goldenDir.path());
        if (!doc.OpenDocument(QStringLiteral(KEL_GOLDEN_DOCUMENT), nullptr))
            return 1;
    }
    Program programs[] = {{dir + QStringLiteral("/bench_minimal_qt"), emptyDir.path(), {}, {}, {}},
                          {kelProgram, emptyDir.path(), {}, {}, {}},
                          {kelProgram, goldenDir.path(), {}, {}, {}}};
    for (int run = 0; run <= kRuns; ++run) {
        for (Program& program : programs) {
            const Start s = RunOnce(program.path, {}, program.workDir);
            // The first round loads the libraries into the page cache.
            if (run == 0 || s.cpuMs < 0)
                continue;
            program.cpu.push_back(s.cpuMs);
            program.wall.push_back(s.wallMs);
            program.rss.push_back(s.rssKb);
        }
    }
    const Program& minimal = programs[0];
    const Program& kel = programs[1];
    const Program& golden = programs[2];
    if (Median(minimal.cpu) <= 0 || Median(kel.cpu) <= 0 || Median(golden.cpu) <= 0) {
        std::fprintf(stderr, "startup: a program did not report its first paint\n");
        return 1;
    }
    const double cpuRatio = Median(kel.cpu) / Median(minimal.cpu);
    const double memoryRatio = Median(kel.rss) / Median(minimal.rss);
    const double textsRatio = Median(golden.cpu) / Median(kel.cpu);
    std::printf("startup: offscreen platform, medians of %d alternating starts each\n", kRuns);
    const auto line = [](const char* name, const Program& p) {
        std::printf("  %-28s first paint at %.1f ms CPU (%.1f ms wall), %.0f kB resident when idle\n", name,
                    Median(p.cpu), Median(p.wall), Median(p.rss));
    };
    line("minimal Qt:", minimal);
    line("Kel, empty working folder:", kel);
    line("Kel, golden.kel's texts:", golden);
    std::printf("  start CPU time ratio %.3f (target %.2f): %s\n", cpuRatio, kCpuTarget,
                cpuRatio <= kCpuTarget ? "met" : "missed");
    std::printf("  idle memory ratio %.3f (target %.2f): %s\n", memoryRatio, kMemoryTarget,
                memoryRatio <= kMemoryTarget ? "met" : "missed");
    std::printf("  start with golden.kel's texts against an empty folder %.3f (target %.2f): %s\n", textsRatio,
                kTextsTarget, textsRatio <= kTextsTarget ? "met" : "missed");
    return 0;
}
