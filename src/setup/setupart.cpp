/*
 * Paints the splash picture and the icon, both around the same small audiogram. DrawAudiogram()
 * lays a Grid over a rectangle and draws the lines, then the two curves, then the frame, each over
 * the last. Positions and symbol sizes follow from the rectangle, so one routine serves both
 * pictures. The helpers leave the painter's pen, brush and font as they last set them, so each
 * caller sets what it needs before drawing on.
 */
#include "setup/setupart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QSize kSplashSize{390, 260};
// Red circles for the right ear and blue crosses for the left are the usual audiogram signs.
constexpr QColor kRightEar{255, 0, 0};
constexpr QColor kLeftEar{0, 0, 255};
constexpr QColor kInk{25, 55, 110};

// An audiogram's thresholds in dB HL at 250 ... 8000 Hz, one row per ear.
constexpr int kBands = 6;
// DrawEar() gets this as a bare pointer and reads kBands values, so a row must never be shorter.
constexpr int kRightThresholds[kBands] = {5, 10, 10, 20, 30, 35};
constexpr int kLeftThresholds[kBands] = {25, 35, 40, 50, 60, 70};

struct Grid {
    QRectF area;
    // A symbol's half size and line width, in proportion to the grid.
    qreal Radius() const { return area.width() / kBands * 0.22; }
    // In the splash's grid, 150 wide, a band takes 25, the radius is 5.5 and the line about 2.5.
    qreal Line() const { return Radius() * 0.45; }
    // The half puts a point in the middle of its band: with the left edge at 22 and a width of
    // 150, band 0 lies at 34.5 and band 5 at 159.5.
    qreal X(int band) const { return area.left() + area.width() * (band + 0.5) / kBands; }
    // The scale runs downwards from -10 dB at the top to 90 at the bottom. With the top at 30 and
    // a height of 180, 5 dB lies at 30 + 180 * 15 / 100 = 57.
    qreal Y(int db) const { return area.top() + area.height() * (db + 10) / 100.0; }
};

void DrawGrid(QPainter& p, const Grid& g, qreal unit)
{
    p.fillRect(g.area, Qt::white);
    p.setPen(QPen(QColor(190, 200, 215), unit));
    for (int band = 0; band < kBands; ++band)
        p.drawLine(QPointF(g.X(band), g.area.top()), QPointF(g.X(band), g.area.bottom()));
    // Lines fall at 10, 30, 50 and 70 dB; 90 would lie on the bottom edge, where the frame goes.
    for (int db = 10; db < 90; db += 20)
        p.drawLine(QPointF(g.area.left(), g.Y(db)), QPointF(g.area.right(), g.Y(db)));
}

void DrawEar(QPainter& p, const Grid& g, const int* thresholds, QColor colour, bool cross)
{
    const qreal r = g.Radius();
    p.setPen(QPen(colour, g.Line()));
    for (int band = 1; band < kBands; ++band)
        p.drawLine(QPointF(g.X(band - 1), g.Y(thresholds[band - 1])), QPointF(g.X(band), g.Y(thresholds[band])));
    // The circles are filled so that the curve, drawn before them, does not show inside.
    p.setBrush(Qt::white);
    for (int band = 0; band < kBands; ++band) {
        const QPointF c(g.X(band), g.Y(thresholds[band]));
        if (cross) {
            p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        } else {
            p.drawEllipse(c, r, r);
        }
    }
}

void DrawAudiogram(QPainter& p, const QRectF& area, qreal unit)
{
    const Grid grid{area};
    DrawGrid(p, grid, unit);
    DrawEar(p, grid, kRightThresholds, kRightEar, false);
    DrawEar(p, grid, kLeftThresholds, kLeftEar, true);
    p.setPen(QPen(kInk, unit));
    // DrawEar() leaves a white brush behind, and drawRect() would paint over the whole chart with
    // it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

void DrawText(QPainter& p, const QRectF& box, int pixels, bool bold, const QString& text)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    p.setFont(font);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
}

}

QImage SetupArt::Splash()
{
    QImage image(kSplashSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kSplashSize.height());
    sky.setColorAt(0, QColor(235, 242, 252));
    sky.setColorAt(1, QColor(196, 214, 238));
    p.fillRect(image.rect(), sky);
    DrawAudiogram(p, QRectF(22, 30, 150, 180), 1.3);
    p.setPen(kInk);
    DrawText(p, QRectF(196, 40, 180, 64), 56, true, QStringLiteral("Kel"));
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(198, 108), QPointF(370, 108));
    p.setPen(QColor(40, 40, 40));
    DrawText(p, QRectF(198, 116, 180, 44), 15, false, QStringLiteral("Clinical audiometer setup"));
    DrawText(p, QRectF(198, 160, 180, 24), 13, false, QStringLiteral("for the ZR70 audiometer"));
    p.setPen(QPen(QColor(120, 135, 160), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset centres the line on the pixels; on whole coordinates antialiasing
    // would smear it over two rows.
    p.drawRect(QRectF(0.5, 0.5, kSplashSize.width() - 1, kSplashSize.height() - 1));
    p.end();
    return image;
}

QImage SetupArt::Icon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corners outside the rounded tile are never
    // painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The icon is laid out in 48ths of its side: for 64 pixels the unit is 1.33, the corner radius
    // 10.7, and the chart starts at 9.3 and is 45.3 long.
    const qreal unit = side / 48.0;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, side - 2, side - 2), 8 * unit, 8 * unit);
    QLinearGradient sky(0, 0, 0, side);
    sky.setColorAt(0, QColor(70, 110, 180));
    sky.setColorAt(1, kInk);
    p.fillPath(tile, sky);
    DrawAudiogram(p, QRectF(7 * unit, 7 * unit, 34 * unit, 34 * unit), unit);
    p.end();
    return image;
}
