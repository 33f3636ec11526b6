// The CPU time of `kel /pt DOCUMENT OUT.pdf` from its start to its end, against a Qt program that prints one
// comparable page into a PDF file (bench_minimal_print), for golden.kel and for an examination whose case history
// holds a comment of 70,000 characters.
//
// Each run is a fresh process in a fresh working folder holding the 36 otoscopy pictures; the runs of the three
// alternate, and each figure is the median of its runs' user and system time (the process's own, as wait4 gives
// it), which a machine busy with other work changes little.
//
//     bench_print [KEL]    (another build's program in place of this build's, to compare the two)
#include "document/keldoc.h"
#include "median.h"
#include "pages/asehistory.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kRuns = 11;
constexpr double kTarget = 2.0;
constexpr int kLongComment = 70000;

// The CPU time of one run of the program in the folder, or -1 when it failed.
double RunCpuMs(const QStringList& command, const QString& folder)
{
    std::vector<QByteArray> args;
    for (const QString& arg : command)
        args.push_back(arg.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const QByteArray dir = folder.toLocal8Bit();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (::chdir(dir.constData()) != 0 || null < 0)
            ::_exit(127);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A fresh working folder with links to the otoscopy pictures.
bool MakeFolder(const QTemporaryDir& folder)
{
    const QDir pictures(QStringLiteral(KEL_PICTURE_DIR));
    for (const QString& name : pictures.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        if (!QFile::link(pictures.filePath(name), folder.filePath(name)))
            return false;
    }
    return folder.isValid();
}

// golden.kel with its case history's comment made 70,000 characters long.
bool MakeLongComment(const QString& strDocument)
{
    QTemporaryDir work;
    MessageCapture messages;
    CKelDoc doc(work.path());
    if (!work.isValid() || !doc.OpenDocument(QStringLiteral(KEL_GOLDEN_DOCUMENT), nullptr))
        return false;
    CCaseHistory history(nullptr, work.path());
    history.LoadState();
    QString comment = history.m_strComments;
    while (comment.size() < kLongComment)
        comment += history.m_strComments;
    history.m_strComments = comment.left(kLongComment);
    return history.SaveState() && doc.SaveDocument(strDocument, nullptr);
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QString kel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KEL_PROGRAM);
    QTemporaryDir scratch;
    const QString longComment = scratch.filePath(QStringLiteral("long.kel"));
    if (!scratch.isValid() || !MakeLongComment(longComment))
        return 1;
    setenv("KEL_LINK", "sim", 1);
    setenv("KEL_MESSAGES", "stderr", 1);
    setenv("XDG_CONFIG_HOME", qPrintable(scratch.filePath(QStringLiteral("config"))), 1);
    const QString pdf = scratch.filePath(QStringLiteral("page.pdf"));
    const QString minimal = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_minimal_print");
    const QStringList commands[] = {
        {minimal, pdf, QStringLiteral(KEL_PICTURE_DIR)},
        {kel, QStringLiteral("/pt"), QStringLiteral(KEL_GOLDEN_DOCUMENT), pdf},
        {kel, QStringLiteral("/pt"), longComment, pdf},
    };
    std::vector<double> cpu[std::size(commands)];
    for (int run = 0; run <= kRuns; ++run) {
        for (size_t i = 0; i < std::size(commands); ++i) {
            QTemporaryDir folder;
            const double ms = MakeFolder(folder) ? RunCpuMs(commands[i], folder.path()) : -1;
            if (ms < 0) {
                std::fprintf(stderr, "print: %s failed\n", qPrintable(commands[i].join(' ')));
                return 1;
            }
            if (run > 0) // the first round loads the programs and their libraries into memory
                cpu[i].push_back(ms);
        }
    }
    const double yardstick = Median(cpu[0]);
    std::printf("print: one page into a PDF file, CPU time of the whole process, medians of %d runs each\n", kRuns);
    std::printf("  Qt program printing a comparable page: %.1f ms\n", yardstick);
    const char* names[] = {"", "kel /pt golden.kel", "kel /pt, a 70,000-character comment"};
    for (size_t i = 1; i < std::size(commands); ++i) {
        const double ratio = Median(cpu[i]) / yardstick;
        std::printf("  %-38s %.1f ms: %.2f times (target %.1f): %s\n", names[i], Median(cpu[i]), ratio, kTarget,
                    ratio <= kTarget ? "met" : "missed");
    }
    return 0;
}
