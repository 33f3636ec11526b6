#include "otopicture.h"

#include "conditionart.h"
#include "otoscene.h"

#include <QImageWriter>
#include <QPainter>

#include <algorithm>

namespace {

// Painted at three times the size and brought down, for smooth edges.
constexpr int kFine = 3;
constexpr int kDotsPerMetre = 3780; // 96 dots per inch
// The grain of living tissue: up to this much lighter or darker per pixel.
constexpr int kGrain = 5;

std::uint64_t SeedOf(int picture)
{
    return 0x6b656c6f746f0000ull + std::uint64_t(picture);
}

void AddGrain(QImage& image, std::uint64_t seed)
{
    CSeededRandom random(seed ^ 0x5a5a5a5aull);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int shift = int(random.Next() % (2 * kGrain + 1)) - kGrain;
            const QRgb c = line[x];
            if ((c & 0xffffff) == 0)
                continue; // outside the speculum
            auto add = [shift](int v) { return std::clamp(v + shift, 0, 255); };
            line[x] = qRgb(add(qRed(c)), add(qGreen(c)), add(qBlue(c)));
        }
    }
}

}

namespace OtoPicture {

QImage Render(int picture, Ear ear)
{
    QImage fine(kSize * kFine, kSize * kFine, QImage::Format_RGB32);
    fine.fill(Qt::black);
    {
        QPainter painter(&fine);
        painter.scale(kFine, kFine);
        COtoScene scene(painter, SeedOf(picture));
        ConditionArt::Paint(picture, scene);
    }
    QImage image = fine.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    AddGrain(image, SeedOf(picture));
    // The left ear is the right one seen in a mirror.
    if (ear == Ear::Left)
        image = image.mirrored(true, false);
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    return image;
}

bool SaveBmp(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "BMP");
    return writer.write(image.convertToFormat(QImage::Format_RGB32));
}

}
