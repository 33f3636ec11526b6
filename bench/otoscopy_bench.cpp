// Times the otoscopy page's paint as its window paints it (the state file read again, both normal pictures, the
// condition pictures, the marks and the controls following the file) in a working folder that holds 10,000 other
// files, against the same page in a folder that holds only the examination and its pictures.
//
// Both folders hold golden.kel's examination and the otoscopy pictures but the right ear's condition picture, so
// that it is looked for in any case and found missing at every paint. The paints of the two pages alternate; the
// figures are the medians, and their ratio: in folders left alone for seconds, and within two seconds of a write
// into the folder: Kel writes a state file there (as a save does), the page paints 100 ms later (the folder
// changed, so it is listed again), and the paint measured comes 100 ms after that.
#include "document/keldoc.h"
#include "median.h"
#include "pages/otopictures.h"
#include "pages/otoscopy.h"
#include "platform/fontmapper.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/painterdc.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 201;
constexpr int kOtherFiles = 10000;
constexpr double kTarget = 1.2;
// File times change at a coarse tick: what changed within it is read again at every look until it has passed.
constexpr unsigned long kSettleSeconds = 3;
constexpr int kRecentRuns = 51;
constexpr unsigned long kAfterWriteMs = 100;

// golden.kel's examination with its pictures, all but the one of the right ear's condition.
bool FillFolder(const QString& strDir)
{
    MessageCapture messages;
    CKelDoc doc(strDir);
    if (!doc.OpenDocument(QStringLiteral(KEL_GOLDEN_DOCUMENT), nullptr))
        return false;
    COtoscopy page(nullptr, strDir);
    page.LoadState();
    const QString missing =
        QFileInfo(OtoPictures::FindFile(QStringLiteral(KEL_PICTURE_DIR), page.m_strPictureRight)).fileName();
    const QDir pictures(QStringLiteral(KEL_PICTURE_DIR));
    for (const QString& name : pictures.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        if (name != missing && !QFile::copy(pictures.filePath(name), strDir + u'/' + name))
            return false;
    }
    return !missing.isEmpty() && page.m_strPathologyRight != QLatin1String("None");
}

bool AddOtherFiles(const QString& strDir)
{
    for (int i = 0; i < kOtherFiles; ++i) {
        QFile file(QStringLiteral("%1/patient-%2.kel").arg(strDir).arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

double PaintMs(COtoscopy& page, QImage& image)
{
    image.fill(Qt::white);
    QElapsedTimer timer;
    timer.start();
    {
        QPainter painter(&image);
        PainterDC dc(painter);
        page.OnPaint(dc);
    }
    return timer.nsecsElapsed() / 1e6;
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    QTemporaryDir crowded;
    QTemporaryDir empty;
    if (!crowded.isValid() || !empty.isValid() || !FillFolder(crowded.path()) || !FillFolder(empty.path())
        || !AddOtherFiles(crowded.path()))
        return 1;
    QThread::sleep(kSettleSeconds);
    QWidget host;
    host.resize(1100, 700);
    host.show();
    std::unique_ptr<COtoscopy> pages[] = {std::make_unique<COtoscopy>(nullptr, crowded.path()),
                                          std::make_unique<COtoscopy>(nullptr, empty.path())};
    QImage image(host.size(), QImage::Format_RGB32);
    std::vector<double> ms[2];
    for (auto& page : pages) {
        page->Create(&host, true);
        PaintMs(*page, image); // the pictures' first reading
    }
    for (int run = 0; run < kRuns; ++run) {
        for (int i = 0; i < 2; ++i)
            ms[i].push_back(PaintMs(*pages[i], image));
    }
    const double ratio = Median(ms[0]) / Median(ms[1]);
    std::printf("otoscopy: one paint of the page's window, a condition picture missing, medians of %d\n", kRuns);
    std::printf("  %d other files in the folder %.3f ms, none %.3f ms: %.2f times (target %.1f): %s\n", kOtherFiles,
                Median(ms[0]), Median(ms[1]), ratio, kTarget, ratio <= kTarget ? "met" : "missed");

    std::vector<double> recent[2];
    const QString dirs[] = {crowded.path(), empty.path()};
    for (int run = 0; run < kRecentRuns; ++run) {
        for (int i = 0; i < 2; ++i) {
            if (!NativeFile::Replace(dirs[i] + QStringLiteral("/pta_test.tmp"), QByteArray::number(run), nullptr,
                                     NativeFile::Durable::No))
                return 1;
            QThread::msleep(kAfterWriteMs);
            PaintMs(*pages[i], image);
            QThread::msleep(kAfterWriteMs);
            recent[i].push_back(PaintMs(*pages[i], image));
        }
    }
    const double recentRatio = Median(recent[0]) / Median(recent[1]);
    std::printf("  the second paint, %lu ms after the first, after a write: medians of %d: %d other files %.3f ms, "
                "none %.3f ms: %.2f times (target %.1f): %s\n",
                kAfterWriteMs, kRecentRuns, kOtherFiles, Median(recent[0]), Median(recent[1]), recentRatio, kTarget,
                recentRatio <= kTarget ? "met" : "missed");
    return 0;
}
