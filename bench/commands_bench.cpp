// Times File > Open and File > Save of golden.kel through the whole program: the command as the menu gives it,
// from the menu to its end (the window's title, the shown page, the recent files, the clinical summary and the
// instrument's greeting included) and on until the events it left have run (the repaint, the title's watch).
//
// The program runs with its main window shown on the offscreen platform and a simulated instrument that answers
// at once. Each round opens golden.kel (timed), saves it (timed) and opens another examination (not timed), so
// that every timed open replaces the eight state files. The figures are medians of the rounds, in wall time and
// in the process's CPU time; the CPU time is the steadier figure on a machine shared with other work.
#include "app/kel.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "link/linkhandle.h"
#include "link/simulatedlink.h"
#include "median.h"
#include "platform/fontmapper.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

constexpr int kRounds = 41;
constexpr double kOpenTargetMs = 15.0;
constexpr double kSaveTargetMs = 10.0;

double CpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void RunPendingEvents()
{
    for (int turn = 0; turn < 3; ++turn) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

struct Times {
    std::vector<double> commandMs;
    std::vector<double> idleMs;
    std::vector<double> cpuMs;

    void Print(const char* name, double targetMs) const
    {
        const double command = Median(commandMs);
        std::printf("  %-5s %7.2f ms to the command's end, %7.2f ms to idle, %7.2f ms CPU (target under %.0f ms): %s\n",
                    name, command, Median(idleMs), Median(cpuMs), targetMs, command < targetMs ? "met" : "missed");
    }
};

// One command from the menu, timed to its end and on to idle.
bool Time(CMainFrame& frame, int id, Times& times)
{
    RunPendingEvents();
    const double cpu = CpuMs();
    QElapsedTimer timer;
    timer.start();
    const bool done = frame.OnCommand(id);
    times.commandMs.push_back(timer.nsecsElapsed() / 1e6);
    RunPendingEvents();
    times.idleMs.push_back(timer.nsecsElapsed() / 1e6);
    times.cpuMs.push_back(CpuMs() - cpu);
    return done;
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    QTemporaryDir scratch;
    if (!scratch.isValid() || !QDir(scratch.path()).mkdir(QStringLiteral("work")))
        return 1;
    const QString golden = scratch.filePath(QStringLiteral("golden.kel"));
    const QString other = scratch.filePath(QStringLiteral("other.kel"));
    if (!QFile::copy(QStringLiteral(KEL_GOLDEN_DOCUMENT), golden))
        return 1;
    QDir::setCurrent(scratch.filePath(QStringLiteral("work")));
    LinkHandle linkHandle;
    SimulatedLink link(linkHandle, Pacing::Unpaced);
    MessageCapture messages;
    QString answer;
    CKelApp kel(std::make_unique<QSettings>(scratch.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat),
                QDir::currentPath(), linkHandle);
    kel.SetFilePrompt([&answer](CKelApp::FileDialog, const QString&) { return answer; });
    if (kel.InitInstance({}).has_value())
        return 1;
    CMainFrame& frame = *kel.GetMainWnd();
    // The other examination: the empty one of a fresh folder, saved.
    answer = other;
    frame.OnCommand(ID_FILE_SAVE_AS);

    Times open;
    Times save;
    for (int round = 0; round < kRounds; ++round) {
        answer = golden;
        const bool opened = Time(frame, ID_FILE_OPEN, open);
        const bool saved = Time(frame, ID_FILE_SAVE, save);
        answer = other;
        frame.OnCommand(ID_FILE_OPEN);
        if (!opened || !saved || kel.Document().GetPathName() != QDir::cleanPath(other)
            || !messages.Texts().isEmpty()) {
            std::fprintf(stderr, "commands: %s\n", qPrintable(messages.Texts().join('\n')));
            return 1;
        }
    }
    std::printf("commands: File > Open and File > Save of golden.kel in the whole program, medians of %d rounds\n",
                kRounds);
    open.Print("open", kOpenTargetMs);
    save.Print("save", kSaveTargetMs);
    frame.close();
    return 0;
}
