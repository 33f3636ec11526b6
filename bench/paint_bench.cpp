// Times one paint of each test page as its window paints it: the state file read again, then the whole drawing
// on a 96 dpi picture the size of the page's window. The pages hold golden.kel's examination.
#include "document/keldoc.h"
#include "median.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "platform/dialogtemplate.h"
#include "platform/fontmapper.h"
#include "platform/messagebox.h"
#include "platform/painterdc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// An odd number of runs leaves one in the middle once they are sorted, with 100 at or below it and
// 100 at or above.
constexpr int kRuns = 201;
constexpr int kDpi = 96;
constexpr double kTargetMs = 1.7;

// The table holds functions instead of pages, so that a page is made only when its turn comes,
// after main has opened the document in the working folder.
struct TestPage {
    const char* name;
    std::unique_ptr<CPage> (*make)(const QString& dir);
};

// Gives the page classes one common signature, so that a plain function pointer in kPages can make
// any of them; the page gets no parent and the caller owns it.
template <class Page>
std::unique_ptr<CPage> Make(const QString& dir)
{
    return std::make_unique<Page>(nullptr, dir);
}

const TestPage kPages[] = {
    {"pure-tone audiometry", Make<CPTA2>},
    {"speech", Make<CSpeech3>},
    {"tone decay", Make<CToneDecay1>},
    {"SISI", Make<CSISI3>},
    {"ABLB", Make<CABLB2>},
};

// The picture's size comes from the page's own template, turned from dialog units into pixels. It
// is allocated once and filled white before the clock starts, so neither counts in the figure.
double MedianPaintMs(CPage& page)
{
    const DialogTemplate& tpl = page.Template();
    QImage image(DialogUnits::ForTemplate(tpl).ToPixels(tpl.cx, tpl.cy), QImage::Format_RGB32);
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        image.fill(Qt::white);
        QElapsedTimer timer;
        timer.start();
        {
            // The painter and its device context live in this block, so that making and ending
            // them falls within the time measured.
            QPainter painter(&image);
            PainterDC dc(painter, kDpi);
            page.OnPaint(dc);
        }
        // Nanoseconds become milliseconds: 1,700,000 ns is 1.7 ms.
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return Median(ms);
}

}

int main(int argc, char* argv[])
{
    // Qt reads this when the application object is made, so it must come first; the 0 keeps a
    // platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    QTemporaryDir workDir;
    MessageCapture messages;
    CKelDoc doc(workDir.path());
    if (!workDir.isValid() || !doc.OpenDocument(QStringLiteral(KEL_GOLDEN_DOCUMENT), nullptr))
        return 1;
    std::printf("paint: one paint with its state file read again, medians of %d\n", kRuns);
    // Starting from 0, the first page with a time above it takes the place, and on a tie the
    // earlier page keeps it.
    double busiest = 0;
    const char* busiestName = "";
    for (const TestPage& p : kPages) {
        std::unique_ptr<CPage> page = p.make(workDir.path());
        const double ms = MedianPaintMs(*page);
        std::printf("  %-22s %.3f ms\n", p.name, ms);
        if (ms > busiest) {
            busiest = ms;
            busiestName = p.name;
        }
    }
    std::printf("  busiest page (%s): %.3f ms (target under %.1f ms): %s\n", busiestName, busiest, kTargetMs,
                busiest < kTargetMs ? "met" : "missed");
    // A missed target is only printed; the exit code tells no more than that the paints were
    // timed.
    return 0;
}
