/*
 * Keeps up to four bounding rectangles per ear, one for each mouse stroke, and draws them over the
 * condition picture. The caller owns the marks and the index of the newest. Begin must prepare a
 * mark before Widen grows it with the stroke's points; Draw then outlines those that show.
 */
#include "pages/otomarks.h"

#include "platform/devicecontext.h"

#include <algorithm>

namespace {

// The start areas reach a little beyond the pictures; a stroke goes on only
// over the picture itself.
constexpr StrokeAreas kRightAreas{{1, 250, 165, 415}, {1, 250, 165, 407}, Colours::Red};
constexpr StrokeAreas kLeftAreas{{555, 250, 755, 415}, {575, 250, 740, 407}, Colours::Blue};

constexpr int kDotRadius = 2;

}

namespace OtoMarks {

const StrokeAreas& AreasOf(Ear ear)
{
    return ear == Ear::Right ? kRightAreas : kLeftAreas;
}

void Begin(std::int32_t& index, Marks marks)
{
    if (index < -1 || index >= kCount - 1) {
        Clear(index, marks);
        // Must follow Clear, which leaves the index at -1; the line below would otherwise write
        // before the first mark.
        index = 0;
    } else {
        ++index;
    }
    // The edges start inside out, so the first point sets all four: (50, 300) gives left = right =
    // 50 and top = bottom = 300.
    marks[index] = kFresh;
}

void Widen(MarkRect& mark, QPoint pt)
{
    mark.left = std::min(mark.left, pt.x());
    mark.right = std::max(mark.right, pt.x());
    mark.top = std::min(mark.top, pt.y());
    mark.bottom = std::max(mark.bottom, pt.y());
}

void Clear(std::int32_t& index, Marks marks)
{
    index = -1;
    // Only the right edge changes, which is enough for IsShown; Begin later overwrites the whole
    // mark.
    for (MarkRect& mark : marks)
        mark.right = kClearedRight;
}

bool IsShown(const MarkRect& mark)
{
    return mark.right > 0;
}

void Draw(DeviceContext& dc, Ear ear, std::int32_t index, ConstMarks marks)
{
    const PenSpec old = dc.CurrentPen();
    dc.SelectPen(PenSpec{PenStyle::Solid, 1, AreasOf(ear).colour});
    // Limits a too large index to the last mark; at -1 the loop does not run.
    const int last = std::min<std::int32_t>(index, kCount - 1);
    for (int i = 0; i <= last; ++i) {
        const MarkRect& m = marks[i];
        if (!IsShown(m))
            continue;
        dc.MoveTo(m.right, m.bottom);
        dc.LineTo(m.left, m.bottom);
        dc.LineTo(m.left, m.top);
        dc.LineTo(m.right, m.top);
        dc.LineTo(m.right, m.bottom);
    }
    dc.SelectPen(old);
}

void DrawDot(DeviceContext& dc, Ear ear, QPoint pt)
{
    const BrushSpec old = dc.CurrentBrush();
    dc.SelectBrush(BrushSpec{false, AreasOf(ear).colour});
    dc.Ellipse(pt.x() - kDotRadius, pt.y() - kDotRadius, pt.x() + kDotRadius, pt.y() + kDotRadius);
    dc.SelectBrush(old);
}

QRect DotRect(QPoint pt)
{
    // One pixel more all round for the outline's antialiasing.
    const int r = kDotRadius + 1;
    return QRect(pt.x() - r, pt.y() - r, 2 * r + 1, 2 * r + 1);
}

}
