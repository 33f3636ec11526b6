// kel-griddemo: writes the drawing check page as a 96 dpi PNG and a 600 dpi PDF.
#include "griddemo.h"

#include "platform/fontmapper.h"
#include "platform/painterdc.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kImageDpi = 96;
constexpr int kPdfDpi = 600;
// White space around the page in the image: a quarter inch.
constexpr int kImageMarginTwips = 360;
// The PDF is A4 landscape with half-inch margins on every side; logical
// (0, 0) is the top-left corner of the area inside them (10.69 x 7.27 in).
constexpr double kPdfMarginInches = 0.5;

int TwipsToPixels(int twips, int dpi)
{
    return twips * dpi / kTwipsPerInch;
}

bool WritePng(const QString& path)
{
    const int margin = TwipsToPixels(kImageMarginTwips, kImageDpi);
    QImage image(TwipsToPixels(GridDemo::kWidthTwips, kImageDpi) + 2 * margin,
                 TwipsToPixels(GridDemo::kHeightTwips, kImageDpi) + 2 * margin, QImage::Format_RGB32);
    const int dotsPerMetre = int(kImageDpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(margin, margin);
        PainterDC dc(painter, kImageDpi);
        GridDemo::Draw(dc);
    }
    return image.save(path, "PNG");
}

// The PDF writer stamps the time of writing; with SOURCE_DATE_EPOCH set
// (the usual convention for reproducible output) that time is used instead,
// so the same drawing gives the same file. The stamp keeps its length, so
// no offset in the file moves.
bool StampSourceDate(const QString& path)
{
    const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH");
    if (epoch.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = bytes.indexOf(key);
    const QByteArray stamp =
        QDateTime::fromSecsSinceEpoch(epoch.toLongLong(), Qt::UTC).toString("yyyyMMddHHmmss").toLatin1();
    if (at < 0 || bytes.mid(at + key.size() + stamp.size(), 2) != "Z)")
        return false;
    bytes.replace(at + key.size(), stamp.size(), stamp);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

bool WritePdf(const QString& path)
{
    QPdfWriter writer(path);
    writer.setResolution(kPdfDpi);
    writer.setCreator(QStringLiteral("kel-griddemo"));
    writer.setTitle(QStringLiteral("Kel drawing check"));
    const QMarginsF margins(kPdfMarginInches, kPdfMarginInches, kPdfMarginInches, kPdfMarginInches);
    if (!writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, margins, QPageLayout::Inch)))
        return false;
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    PainterDC dc(painter, kPdfDpi);
    GridDemo::Draw(dc);
    return painter.end() && StampSourceDate(path);
}

}

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kel-griddemo <out.png> <out.pdf>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    FontMapper::RegisterFonts();
    const QString png = QString::fromLocal8Bit(argv[1]);
    const QString pdf = QString::fromLocal8Bit(argv[2]);
    if (!WritePng(png)) {
        std::fprintf(stderr, "kel-griddemo: cannot write %s\n", argv[1]);
        return 1;
    }
    if (!WritePdf(pdf)) {
        std::fprintf(stderr, "kel-griddemo: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
