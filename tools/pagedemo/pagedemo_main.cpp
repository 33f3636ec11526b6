// kel-pagedemo: paints the five test pages with a sample examination into 96 dpi PNGs the size of their windows.
#include "pagedemo.h"

#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "platform/dialogtemplate.h"
#include "platform/fontmapper.h"
#include "platform/painterdc.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// Serves both the PNG's stored resolution and the device context, which have to agree for text and
// lines to fit the image.
constexpr int kImageDpi = 96;

// Saves a filled page into the working directory, then paints a new page
// object, which reloads the file as the page's window does on every paint.
template <class Page>
bool Render(const QString& workDir, const QString& png, const std::function<void(Page&)>& fill)
{
    {
        // The block ends this page's life before the second one is built, so the picture can show
        // only what went through the saved file.
        Page filled(nullptr, workDir);
        fill(filled);
        if (!filled.SaveState())
            return false;
    }
    Page page(nullptr, workDir);
    const DialogTemplate& tpl = page.Template();
    QImage image(DialogUnits::ForTemplate(tpl).ToPixels(tpl.cx, tpl.cy), QImage::Format_RGB32);
    // 96 / 0.0254 is 3779.53; adding 0.5 before the cast rounds it to 3780 dots per metre.
    const int dotsPerMetre = int(kImageDpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        // The painter must be finished before the image is saved, hence the inner block.
        QPainter painter(&image);
        PainterDC dc(painter, kImageDpi);
        page.OnPaint(dc);
    }
    return image.save(png, "PNG");
}

}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kel-pagedemo <output folder>\n");
        return 2;
    }
    // Has to be set before QApplication picks its platform plugin. The final 0 keeps a value the
    // user has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KEL_MESSAGES", "stderr", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Holds the saved page files and is deleted with them on return, so the output folder receives
    // only PNGs.
    QTemporaryDir work;
    if (!work.isValid() || !out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "kel-pagedemo: no working folder\n");
        return 1;
    }
    const QString dir = work.path();
    const auto path = [&](const char* name) { return out.filePath(QString::fromLatin1(name)); };
    // The chain stops at the first failure, leaving the PNGs already written in place. Its order
    // also matters for the last two: they share a working folder, so the right-ear page is painted
    // before the left-ear one is saved.
    const bool ok = Render<CPTA2>(dir, path("pta.png"), [](CPTA2& p) { PageDemo::Fill(p); })
        && Render<CSpeech3>(dir, path("speech.png"), [](CSpeech3& p) { PageDemo::Fill(p); })
        && Render<CToneDecay1>(dir, path("tonedecay.png"), [](CToneDecay1& p) { PageDemo::Fill(p); })
        && Render<CSISI3>(dir, path("sisi.png"), [](CSISI3& p) { PageDemo::Fill(p); })
        && Render<CABLB2>(dir, path("ablb-right.png"), [](CABLB2& p) { PageDemo::Fill(p, 0); })
        && Render<CABLB2>(dir, path("ablb-left.png"), [](CABLB2& p) { PageDemo::Fill(p, 1); });
    if (!ok) {
        std::fprintf(stderr, "kel-pagedemo: cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
