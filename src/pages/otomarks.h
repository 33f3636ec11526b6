// The marks drawn by mouse over each ear's condition picture: where a stroke starts and goes on, how a mark grows.
#pragma once

#include "pages/otopictures.h"
#include "platform/gdi.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <span>

class DeviceContext;

// A mark drawn over a condition picture, in client pixels of the page: the
// rectangle that bounds one stroke. A fresh mark is {1000, -100, 1000, -100};
// a mark whose right is not above 0 is not drawn.
struct MarkRect {
    std::int32_t top;    // least y
    std::int32_t bottom; // greatest y
    std::int32_t left;   // least x
    std::int32_t right;  // greatest x

    bool operator==(const MarkRect&) const = default;
};

// Client pixels strictly inside the bounds: left < x < right, top < y < bottom.
struct OpenArea {
    int left, top, right, bottom;

    bool Contains(QPoint pt) const { return left < pt.x() && pt.x() < right && top < pt.y() && pt.y() < bottom; }
};

// Where an ear's stroke may start (button down) and go on (mouse moves), and its colour.
struct StrokeAreas {
    OpenArea start;
    OpenArea cont;
    ColorRef colour;
};

namespace OtoMarks {

inline constexpr int kCount = 4;
inline constexpr std::int32_t kClearedRight = -100;
inline constexpr MarkRect kFresh{1000, -100, 1000, -100};

// Where the ear's condition picture lies on the page, in client pixels, drawn
// one pixel of the picture to one of the page: a mark is a place on that picture.
constexpr QPoint PictureCorner(Ear ear)
{
    return ear == Ear::Right ? QPoint(1, 250) : QPoint(578, 250);
}

using Marks = std::span<MarkRect, kCount>;
using ConstMarks = std::span<const MarkRect, kCount>;

const StrokeAreas& AreasOf(Ear ear);

// A new stroke: the next mark becomes a fresh one. The fifth stroke (and any
// index outside -1 … 3, which no file can bring) clears all four and starts
// again at mark 0.
void Begin(std::int32_t& index, Marks marks);
// The mark grows to take in the point.
void Widen(MarkRect& mark, QPoint pt);
// No marks: index -1, every mark cleared by its right edge.
void Clear(std::int32_t& index, Marks marks);
// Whether a mark shows, on the page as on the printed form.
bool IsShown(const MarkRect& mark);

// Marks 0 … index that show, as rectangles in the ear's colour, 1 pixel wide.
void Draw(DeviceContext& dc, Ear ear, std::int32_t index, ConstMarks marks);
// The dot a stroke leaves at a point while it is drawn, and the pixels it covers.
void DrawDot(DeviceContext& dc, Ear ear, QPoint pt);
QRect DotRect(QPoint pt);

}
