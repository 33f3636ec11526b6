// The audiogram symbols as they come out on a picture: the right shape, upright, on their point, arrows below.
#include "pages/drawing.h"
#include "platform/painterdc.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One pixel a twip, so that a symbol (250 twips high) has detail to check.
constexpr int kDpi = 1440;
// The point every symbol is plotted on, in logical units and in pixels.
constexpr int kPointX = 300;
constexpr int kPointY = -400;
const QPoint kPointPixel(300, 400);
constexpr int kArrowOnly = 39; // the no-response form of the code without a symbol

struct PlottedPoint {
    int code;
    int value;
};

// A grid of 100-unit rows, 5 dB a row, 0 dB at the top line; nothing of it is drawn.
GraphLayout Grid()
{
    GraphLayout layout;
    layout.x = kPointX;
    layout.y = 0;
    layout.nRows = 9;
    layout.nCols = 1;
    layout.nColWidth = 300;
    layout.nRowHeight = 100;
    layout.szYLabel[2] = "10";
    layout.szYLabel[4] = "20";
    return layout;
}

constexpr int kPointValue = 20; // row 4: y = -400

// Plots each entry as its own one-point series at point 0, in order, on a white picture.
QImage Render(const std::vector<PlottedPoint>& points)
{
    QImage image(700, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterDC dc(painter, kDpi);
    dc.SetMapMode(MapMode::Twips);
    for (const PlottedPoint& p : points)
        CDrawing::PlotSeries(dc, Grid(), 1, &p.value, &p.code, Colours::Black, CDrawing::kLineSolid);
    return image;
}

QImage RenderCode(int code)
{
    return Render({{code, kPointValue}});
}

bool IsInk(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

QRect InkBounds(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsInk(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Whether there is ink near a place given as fractions of the ink's bounds
// (0, 0 top-left; 1, 1 bottom-right).
bool InkNear(const QImage& image, const QRect& box, double fx, double fy)
{
    const int cx = box.left() + int(fx * (box.width() - 1));
    const int cy = box.top() + int(fy * (box.height() - 1));
    const int r = std::max(2, std::min(box.width(), box.height()) / 25);
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if (IsInk(image, x, y))
                return true;
    return false;
}

struct Probe {
    double fx, fy;
    bool ink;
};

struct ShapeCase {
    int code;
    const char* name;
    std::vector<Probe> probes;
};

// Where each symbol must and must not have ink: enough to tell every symbol
// from the others and from its mirror image or upside-down form.
const ShapeCase kShapes[] = {
    {0,
     "ring",
     {{0.5, 0.5, false},
      {0.5, 0.0, true},
      {0.5, 1.0, true},
      {0.0, 0.5, true},
      {1.0, 0.5, true},
      {0.03, 0.03, false},
      {0.97, 0.97, false}}},
    {1,
     "<",
     {{0.0, 0.5, true}, {1.0, 0.0, true}, {1.0, 1.0, true}, {1.0, 0.5, false}, {0.0, 0.05, false}, {0.0, 0.95, false}}},
    {2,
     ">",
     {{1.0, 0.5, true}, {0.0, 0.0, true}, {0.0, 1.0, true}, {0.0, 0.5, false}, {1.0, 0.05, false}, {1.0, 0.95, false}}},
    {3,
     "delta",
     {{0.5, 0.0, true},
      {0.0, 1.0, true},
      {1.0, 1.0, true},
      {0.5, 1.0, true},
      {0.05, 0.05, false},
      {0.95, 0.05, false},
      {0.5, 0.65, false}}},
    {4,
     "[",
     {{0.1, 0.1, true}, {0.1, 0.5, true}, {0.1, 0.9, true}, {0.95, 0.0, true}, {0.95, 1.0, true}, {0.95, 0.5, false}}},
    {5,
     "]",
     {{0.9, 0.1, true}, {0.9, 0.5, true}, {0.9, 0.9, true}, {0.05, 0.0, true}, {0.05, 1.0, true}, {0.05, 0.5, false}}},
    {6,
     "cross",
     {{0.05, 0.05, true},
      {0.95, 0.05, true},
      {0.05, 0.95, true},
      {0.95, 0.95, true},
      {0.5, 0.5, true},
      {0.5, 0.05, false},
      {0.05, 0.5, false}}},
    {7,
     "lozenge",
     {{0.5, 0.0, true},
      {0.0, 0.5, true},
      {1.0, 0.5, true},
      {0.5, 1.0, true},
      {0.5, 0.5, false},
      {0.05, 0.05, false},
      {0.95, 0.95, false}}},
    {8,
     "white square",
     {{0.0, 0.0, true},
      {1.0, 0.0, true},
      {0.0, 1.0, true},
      {1.0, 1.0, true},
      {0.5, 0.0, true},
      {0.0, 0.5, true},
      {0.5, 0.5, false}}},
    {10, "C", {{0.0, 0.5, true}, {1.0, 0.5, false}, {0.5, 0.5, false}}},
    {11, "D", {{0.15, 0.5, true}, {1.0, 0.5, true}, {0.5, 0.5, false}}},
    {kArrowOnly,
     "down arrow",
     {{0.5, 0.1, true},
      {0.1, 0.1, false},
      {0.9, 0.1, false},
      {0.5, 1.0, true},
      {0.05, 1.0, false},
      {0.95, 1.0, false},
      {0.0, 0.75, true},
      {1.0, 0.75, true}}},
};

TEST(SymbolPicture, EachSymbolHasItsShapeUpright)
{
    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const QImage image = RenderCode(shape.code);
        const QRect box = InkBounds(image);
        ASSERT_FALSE(box.isEmpty());
        for (const Probe& probe : shape.probes)
            EXPECT_EQ(InkNear(image, box, probe.fx, probe.fy), probe.ink) << probe.fx << ", " << probe.fy;
    }
}

TEST(SymbolPicture, SquareAndRingAreAsWideAsHigh)
{
    for (const int code : {0, 8}) {
        const QRect box = InkBounds(RenderCode(code));
        EXPECT_NEAR(double(box.width()) / box.height(), 1.0, 0.25) << code;
    }
}

// Each symbol code looks different, except the seven dots; code 19 draws nothing.
TEST(SymbolPicture, SymbolsAreDistinctAndDotsAlike)
{
    std::vector<QImage> images;
    for (int code = 0; code <= 11; ++code)
        images.push_back(RenderCode(code));
    for (size_t a = 0; a < images.size(); ++a)
        for (size_t b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << a << " and " << b;
    const QImage dot = RenderCode(12);
    EXPECT_LT(InkBounds(dot).width(), 80);
    for (int code = 13; code <= 18; ++code)
        EXPECT_EQ(RenderCode(code), dot) << code;
    EXPECT_TRUE(InkBounds(RenderCode(19)).isEmpty());
}

// The placement rule centres one average character of the face on the
// point, so a symbol wider than the average sits a little right of it; the
// cell's middle is on the point, where capitals and signs have their middle.
TEST(SymbolPicture, SymbolsSitOnTheirPoint)
{
    for (int code = 0; code <= 11; ++code) {
        SCOPED_TRACE(code);
        const QRect box = InkBounds(RenderCode(code));
        EXPECT_NEAR(box.center().x(), kPointPixel.x(), 45);
        EXPECT_NEAR(box.center().y(), kPointPixel.y(), 30);
    }
}

TEST(SymbolPicture, NoResponseAddsOnlyAnArrowBelowTheSymbol)
{
    const QImage arrowImage = RenderCode(kArrowOnly);
    const QRect arrow = InkBounds(arrowImage);
    EXPECT_GT(arrow.top(), kPointPixel.y());
    EXPECT_NEAR(arrow.center().x(), kPointPixel.x(), 30);
    for (int code = 0; code <= 18; ++code) {
        SCOPED_TRACE(code);
        const QRect symbol = InkBounds(RenderCode(code));
        EXPECT_LT(symbol.bottom(), arrow.top());
        EXPECT_EQ(InkBounds(RenderCode(code + 20)), symbol | arrow);
    }
}

// Thresholds a row apart overlap; the later symbol must not blank out the
// earlier one (an opaque cell turned a cross under an arrow into a caret).
TEST(SymbolPicture, LaterSymbolsDoNotEraseEarlierOnes)
{
    const std::vector<PlottedPoint> cases[] = {
        {{0, 25}, {1, 20}},  // ring at 25 dB, bone-conduction bracket 5 dB above it
        {{6, 35}, {22, 20}}, // cross 15 dB below a no-response symbol: under its arrow
    };
    for (const auto& points : cases) {
        SCOPED_TRACE(points[0].code);
        const QImage alone = Render({points[0]});
        const QImage both = Render(points);
        int lost = 0;
        for (int y = 0; y < alone.height(); ++y)
            for (int x = 0; x < alone.width(); ++x)
                lost += IsInk(alone, x, y) && !IsInk(both, x, y);
        EXPECT_EQ(lost, 0);
    }
}

}
