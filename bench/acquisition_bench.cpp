// Times "Connect and Read USB device" in the whole program against the simulated instrument paced at 19200 baud.
//
// The lower limit of one reading is the time its bytes take on the line (the
// six requests and their answers, 10 bits a byte) plus the five pauses of
// 100 ms; the figure is the reading's time over that limit.
#include "acquisition/acquisition.h"
#include "app/kel.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/simulatedlink.h"
#include "platform/fontmapper.h"
#include "platform/tabctrl.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTabBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRounds = 7;
constexpr int kPauses = 5; // four between the tests, one between the two speech requests
constexpr double kTarget = 1.05;
constexpr int kPureToneTab = 3;

struct Round {
    double ms;
    std::size_t bytes; // both ways
};

Round ReadOnce(CMainFrame& frame, SimInstrument& instrument)
{
    instrument.ClearReceived();
    QElapsedTimer timer;
    timer.start();
    frame.ToolbarButton(ID_CONNECT_AND_READ)->trigger();
    return {timer.nsecsElapsed() / 1e6, instrument.ReceivedBytes().size() + instrument.SentCount()};
}

double LowerLimitMs(std::size_t bytes)
{
    const double wireMs = bytes * double(Protocol::kBitsPerByte) * 1000.0 / Protocol::kBaudRate;
    return wireMs + kPauses * double(CAcquisition::kPauseMs);
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KEL_MESSAGES", "stderr", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    QTemporaryDir workDir;
    if (!workDir.isValid() || !QDir::setCurrent(workDir.path()))
        return 1;

    LinkHandle linkHandle;
    SimulatedLink link(linkHandle, Pacing::RealTime);
    CKelApp kel(std::make_unique<QSettings>(workDir.filePath("settings.ini"), QSettings::IniFormat),
                QDir::currentPath(), linkHandle);
    if (kel.InitInstance({}).has_value() || !kel.GetMainWnd())
        return 1;
    CMainFrame& frame = *kel.GetMainWnd();
    // The pure-tone page shown: its step repaints it too.
    frame.GetActiveView()->Tab().Bar()->setCurrentIndex(kPureToneTab);
    ReadOnce(frame, link.Instrument()); // warms up the files and the drawing

    std::vector<double> ratios;
    std::size_t bytes = 0;
    double limitMs = 0;
    for (int round = 0; round < kRounds; ++round) {
        const Round r = ReadOnce(frame, link.Instrument());
        bytes = r.bytes;
        limitMs = LowerLimitMs(r.bytes);
        ratios.push_back(r.ms / limitMs);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf("acquisition: Connect and Read USB device, in-process simulated instrument paced at %u baud, "
                "pure-tone page shown\n",
                Protocol::kBaudRate);
    std::printf("  %zu bytes on the wire + %d pauses of %u ms = %.1f ms; %d rounds: ratio median %.4f, best %.4f, "
                "worst %.4f (target <= %.2f)\n",
                bytes, kPauses, CAcquisition::kPauseMs, limitMs, kRounds, median, ratios.front(), ratios.back(),
                kTarget);
    frame.close();
    return median <= kTarget ? 0 : 3;
}
