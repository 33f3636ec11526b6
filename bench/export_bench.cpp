// Times the folder export of 1,000 patient documents with the program itself (`kel --export`),
// as a clinic's IT would run it: CSV, FHIR without the printed form, and FHIR with it.
#include "median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kDocuments = 1000;
constexpr int kFolders = 10; // the documents spread over sub-folders, as a year's months would
constexpr int kRuns = 3;
constexpr double kTargetPerSecond = 100;

struct Export {
    const char* name;
    QStringList args; // before the folders
    int runs;
    bool target;
};

// Seconds for one export of the whole folder into a fresh output folder; -1 when it failed.
double ExportOnce(const QTemporaryDir& dir, const QStringList& args)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir(out).removeRecursively();
    QProcess kel;
    kel.setWorkingDirectory(dir.path());
    kel.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    kel.start(QStringLiteral(KEL_PROGRAM), QStringList{"--export"} + args + QStringList{dir.filePath("exams"), out});
    if (!kel.waitForFinished(-1) || kel.exitStatus() != QProcess::NormalExit || kel.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    for (int i = 0; i < kDocuments; ++i) {
        const QString folder = dir.filePath(QStringLiteral("exams/%1").arg(i % kFolders, 2, 10, QChar('0')));
        QDir().mkpath(folder);
        if (!QFile::copy(QStringLiteral(KEL_EXAM_DOCUMENT), folder + QStringLiteral("/patient%1.kel").arg(i)))
            return 1;
    }
    const Export exports[] = {
        {"CSV", {"csv"}, kRuns, true},
        {"FHIR without the form", {"fhir", "--no-form"}, kRuns, true},
        {"FHIR with the form", {"fhir"}, 1, false},
    };
    std::printf("export: %d documents (audiogram.kel) in %d folders, kel --export, medians\n", kDocuments, kFolders);
    for (const Export& e : exports) {
        std::vector<double> seconds;
        for (int run = 0; run < e.runs; ++run) {
            const double s = ExportOnce(dir, e.args);
            if (s < 0) {
                std::fprintf(stderr, "export: %s failed\n", e.name);
                return 1;
            }
            seconds.push_back(s);
        }
        const double perSecond = kDocuments / Median(seconds);
        std::printf("  %-24s %7.2f s, %7.1f documents per second", e.name, Median(seconds), perSecond);
        if (e.target)
            std::printf(" (target at least %.0f): %s", kTargetPerSecond,
                        perSecond >= kTargetPerSecond ? "met" : "missed");
        std::printf("\n");
    }
    return 0;
}
