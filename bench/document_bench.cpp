// Times opening and saving a full patient document (golden.kel: every field filled, a 65534-character text),
// each through the program's own document: the eight state files rewritten, the eight blocks written.
#include "document/keldoc.h"
#include "platform/messagebox.h"

#include "median.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// An odd count gives the median a true middle: after sorting, index 50 has fifty runs on either
// side, so a slow first run barely moves it.
constexpr int kRuns = 101;
constexpr double kTargetMs = 1.0;

}

// Fails with 1 only when a folder, an open or a save fails; a missed target is printed and still
// ends with 0.
int main(int argc, char* argv[])
{
    // Has to come before QApplication, which picks its platform when constructed; the last
    // argument 0 keeps a value already set by the caller.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return 1;
    const QString document = QStringLiteral(KEL_GOLDEN_DOCUMENT);
    const QString saved = workDir.filePath(QStringLiteral("saved.kel"));
    MessageCapture messages;
    CKelDoc doc(workDir.path());
    doc.NewDocument();
    std::vector<double> openMs;
    std::vector<double> saveMs;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const bool opened = doc.OpenDocument(document, nullptr);
        openMs.push_back(timer.nsecsElapsed() / 1e6);
        // Restarted so that the save's figure leaves out the open before it.
        timer.restart();
        const bool written = doc.SaveDocument(saved, nullptr);
        saveMs.push_back(timer.nsecsElapsed() / 1e6);
        // Checked after both clocks have been read, so the check adds to neither figure.
        if (!opened || !written) {
            std::fprintf(stderr, "document: %s\n", qPrintable(messages.Texts().join('\n')));
            return 1;
        }
    }
    const double open = Median(openMs);
    const double save = Median(saveMs);
    std::printf("document: golden.kel (%lld bytes), medians of %d runs\n", QFileInfo(document).size(), kRuns);
    std::printf("  open %.3f ms, save %.3f ms (target under %.1f ms each): %s\n", open, save, kTargetMs,
                open < kTargetMs && save < kTargetMs ? "met" : "missed");
    return 0;
}
