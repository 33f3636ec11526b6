#include "pages/drawing.h"

#include "pages/glyphtable.h"
#include "pages/valuescale.h"
#include "platform/devicecontext.h"

#include <QPoint>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Offsets in logical units.
constexpr int kCellTextTopGap = 60;  // cell text below the row's top line
constexpr int kLabelCharWidth = 100; // grid labels are centred at this width per character
constexpr int kLabelGap = 100;       // x labels below the grid, y labels left of it and above their line
constexpr int kTitleRise = 300;      // the title's top above the grid
constexpr int kArrowLeft = 100;      // the no-response arrow's corner from the point
constexpr int kArrowDrop = 150;

// The text whose width, divided by its length, is a font's average character width.
const QString kAverageSample = QStringLiteral("abcdefgh");
constexpr int kAverageSampleLength = 8;

constexpr int kPenWidth = 1;

PenSpec Pen(PenStyle style, ColorRef colour)
{
    return PenSpec{style, kPenWidth, colour};
}

void Line(DeviceContext& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

int AverageCharWidth(const DeviceContext& dc)
{
    return dc.GetTextExtent(kAverageSample).width() / kAverageSampleLength;
}

void TextIfAny(DeviceContext& dc, int x, int y, const QString& text)
{
    if (!text.isEmpty())
        dc.TextOut(x, y, text);
}

bool IsOuterOrMiddle(int line, int count)
{
    return line == 0 || line == count || line == (count + 1) / 2;
}

// The point of a value on vertical line k; none when the height does not
// fit the coordinate range (only values far outside the grid get there).
std::optional<QPoint> PointOf(const GraphLayout& layout, const ValueScale& scale, int k, int value)
{
    const double y = layout.y - scale.RowsBelowTop(value) * layout.nRowHeight;
    if (!(y > double(INT_MIN) - 1.0 && y < double(INT_MAX) + 1.0))
        return std::nullopt;
    return QPoint(layout.x + k * layout.nColWidth, int(y)); // truncated toward zero
}

// Draws the point's symbol (and the arrow of a no-response code); false when
// the point must stay out of the joined line.
bool DrawGlyph(DeviceContext& dc, QPoint point, const Glyph& glyph)
{
    if (glyph.noResponse) {
        dc.SelectFont(CDrawing::SymbolGlyphFont());
        dc.TextOut(point.x() - kArrowLeft, point.y() - kArrowDrop, QString(QChar(GlyphTable::kArrowChar)));
    }
    dc.SelectFont(glyph.face == GlyphFace::Symbol ? CDrawing::SymbolGlyphFont() : CDrawing::TimesGlyphFont());
    if (!glyph.text.isEmpty()) {
        // One average character centred on the point, its cell's middle on the point's height.
        const QSize sample = dc.GetTextExtent(kAverageSample);
        const int halfChar = sample.width() / kAverageSampleLength / 2;
        dc.TextOut(point.x() - halfChar, point.y() + sample.height() / 2, glyph.text);
    }
    return !glyph.noResponse;
}

bool DrawGlyph(DeviceContext& dc, QPoint point, int code)
{
    const std::optional<Glyph> glyph = GlyphTable::Lookup(code);
    return glyph ? DrawGlyph(dc, point, *glyph) : true;
}

// The series' points with their symbols, joined; symbolAt gives a point's
// symbol drawer, which says whether the point is joined.
template <typename DrawSymbol>
void PlotPoints(DeviceContext& dc, const GraphLayout& layout, int nCount, const int* pValues, ColorRef colour,
                int nLineStyle, DrawSymbol drawSymbol)
{
    const std::optional<ValueScale> scale = ReadValueScale(layout);
    if (!pValues || !scale)
        return;
    dc.SelectPen(Pen(nLineStyle == CDrawing::kLineDotted ? PenStyle::Dot : PenStyle::Solid, colour));
    dc.SetTextColor(colour);
    // Symbols of neighbouring thresholds overlap when they lie a row or two
    // apart; an opaque cell would blank out parts of the symbols and lines
    // drawn before it (a cross would read as a caret). The caller's mode
    // comes back afterwards for its own texts.
    const BkMode callerBkMode = dc.GetBkMode();
    dc.SetBkMode(BkMode::Transparent);

    std::optional<QPoint> lastJoined;
    const int count = std::min(nCount, CDrawing::kMaxPoints);
    for (int k = 0; k < count; ++k) {
        if (pValues[k] == CDrawing::kEmptyValue)
            continue;
        const std::optional<QPoint> point = PointOf(layout, *scale, k, pValues[k]);
        if (!point)
            continue;
        if (!drawSymbol(*point, k))
            continue;
        if (lastJoined)
            Line(dc, lastJoined->x(), lastJoined->y(), point->x(), point->y());
        lastJoined = point;
    }
    dc.SetBkMode(callerBkMode);
}

}

FontSpec CDrawing::LabelFont()
{
    return FontSpec{QStringLiteral("Arial"), -170, 700};
}

FontSpec CDrawing::SymbolGlyphFont()
{
    return FontSpec{QStringLiteral("Symbol"), -250, 700};
}

FontSpec CDrawing::TimesGlyphFont()
{
    return FontSpec{QStringLiteral("Times New Roman"), -250, 700};
}

void CDrawing::DrawTable(DeviceContext& dc, TableLayout layout)
{
    dc.SelectPen(Pen(PenStyle::Solid, Colours::Black));
    const int right = layout.Right();
    const int bottom = layout.Bottom();
    for (int i = 0; i <= layout.nRows; ++i) {
        const int y = layout.y - i * layout.nRowHeight;
        Line(dc, layout.x, y, right, y);
    }
    const int captionEnd = layout.x + layout.nFirstColWidth;
    for (const int x : {layout.x, right, captionEnd})
        Line(dc, x, layout.y, x, bottom);
    for (int i = 0; i <= layout.nCols - 3; ++i) {
        const int x = captionEnd + (i + 1) * layout.nColWidth;
        Line(dc, x, layout.y, x, bottom);
    }
}

void CDrawing::DrawCellText(DeviceContext& dc, TableLayout layout, int nRow, int nCol, const QString& text,
                            const FontSpec& font, ColorRef colour)
{
    dc.SelectFont(font);
    dc.SetTextColor(colour);
    const int width = int(text.size()) * AverageCharWidth(dc);
    const int top = layout.y - kCellTextTopGap - nRow * layout.nRowHeight;
    const int left = nCol == 0
        ? layout.x + (layout.nFirstColWidth - width) / 2
        : layout.x + layout.nFirstColWidth + (layout.nColWidth - width) / 2 + (nCol - 1) * layout.nColWidth;
    TextIfAny(dc, left, top, text);
}

void CDrawing::DrawGraphGrid(DeviceContext& dc, const GraphLayout& layout, int nAllRowsSolid, const QString& title)
{
    const PenSpec solid = Pen(PenStyle::Solid, Colours::Black);
    const PenSpec dotted = Pen(PenStyle::Dot, Colours::Black);
    const int rows = std::min(layout.nRows, GraphLayout::kMaxLines);
    const int cols = std::min(layout.nCols, GraphLayout::kMaxLines);
    const int right = layout.x + cols * layout.nColWidth;
    const int bottom = layout.y - rows * layout.nRowHeight;

    for (int i = 0; i <= rows; ++i) {
        dc.SelectPen(nAllRowsSolid != 0 || IsOuterOrMiddle(i, rows) ? solid : dotted);
        const int y = layout.y - i * layout.nRowHeight;
        Line(dc, layout.x, y, right, y);
    }
    for (int i = 0; i <= cols; ++i) {
        dc.SelectPen(IsOuterOrMiddle(i, cols) ? solid : dotted);
        const int x = layout.x + i * layout.nColWidth;
        Line(dc, x, layout.y, x, bottom);
    }

    dc.SelectFont(LabelFont());
    dc.SetTextColor(Colours::Black);
    const int titleHalf = int(title.size()) / 2;
    TextIfAny(dc, layout.x + (cols * layout.nColWidth) / 2 - titleHalf * kLabelCharWidth, layout.y + kTitleRise, title);
    for (int i = 0; i <= cols; ++i) {
        const QString& label = layout.szXLabel[size_t(i)];
        const int half = int(label.size()) / 2;
        TextIfAny(dc, layout.x + i * layout.nColWidth - half * kLabelCharWidth, bottom - kLabelGap, label);
    }
    for (int i = 0; i <= rows; ++i) {
        const QString& label = layout.szYLabel[size_t(i)];
        const int left = layout.x - (int(label.size()) + 1) * kLabelCharWidth;
        TextIfAny(dc, left, layout.y + kLabelGap - i * layout.nRowHeight, label);
    }
}

void CDrawing::PlotSeries(DeviceContext& dc, const GraphLayout& layout, int nCount, const int* pValues,
                          const int* pGlyphs, ColorRef colour, int nLineStyle)
{
    PlotPoints(dc, layout, nCount, pValues, colour, nLineStyle,
               [&](QPoint point, int k) { return !pGlyphs || DrawGlyph(dc, point, pGlyphs[k]); });
}

void CDrawing::PlotMarkedSeries(DeviceContext& dc, const GraphLayout& layout, int nCount, const int* pValues,
                                const Glyph& mark, ColorRef colour, int nLineStyle)
{
    PlotPoints(dc, layout, nCount, pValues, colour, nLineStyle,
               [&](QPoint point, int) { return DrawGlyph(dc, point, mark); });
}

void CDrawing::DrawSymbol(DeviceContext& dc, QPoint point, const Glyph& glyph, ColorRef colour)
{
    dc.SetTextColor(colour);
    const BkMode callerBkMode = dc.GetBkMode();
    dc.SetBkMode(BkMode::Transparent);
    DrawGlyph(dc, point, glyph);
    dc.SetBkMode(callerBkMode);
}
