// kel-formsdemo: fills a working folder with one patient's whole examination and saves it as "patient.kel".
#include "formsdemo.h"

#include "app/kelview.h"
#include "archive/codepage.h"
#include "document/keldoc.h"
#include "link/linkhandle.h"
#include "platform/fontmapper.h"
#include "platform/workdir.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// Reads the five tests from the instrument KEL_LINK names, as the toolbar
// button "Connect and Read USB device" does. The view goes before the
// clinical pages are written: the page it shows writes its file when it goes.
void ReadInstrument()
{
    CKelDoc doc(CurrentDirectory());
    LinkHandle link;
    CKelView view(doc, link);
    view.OnInitialUpdate();
    view.OnConnectAndRead();
}

}

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: kel-formsdemo <working folder> [<picture folder> [<picture size>]]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KEL_MESSAGES", "stderr", 0);
    setenv("KEL_LINK", "sim", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    CodePage::SelectFromEnvironment();
    const QString dir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(dir) || !QDir::setCurrent(dir)) {
        std::fprintf(stderr, "kel-formsdemo: cannot work in %s\n", argv[1]);
        return 1;
    }
    const QString pictures = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    // 1.44 makes a 96 dpi picture on a 600 dpi page as wide as the marks drawn over it on the otoscopy page.
    const float pictureSize = argc > 3 ? std::strtof(argv[3], nullptr) : 1.44f;

    ReadInstrument();
    if (!FormsDemo::WriteClinicalPages(CurrentDirectory(), pictureSize)) {
        std::fprintf(stderr, "kel-formsdemo: cannot write the clinical pages into %s\n", argv[1]);
        return 1;
    }
    if (!pictures.isEmpty() && QDir(pictures).exists())
        std::printf("kel-formsdemo: %d otoscopy pictures copied\n", FormsDemo::CopyPictures(pictures, dir));
    CKelDoc doc(CurrentDirectory());
    if (!doc.SaveDocument(QDir(dir).filePath(QStringLiteral("patient.kel")), nullptr))
        return 1;
    std::printf("kel-formsdemo: wrote %s/patient.kel\n", qPrintable(dir));
    return 0;
}
