// The drawing operations every test page and printed form builds its tables and graphs from.
#pragma once

#include "pages/graphlayout.h"
#include "pages/tablelayout.h"
#include "platform/gdi.h"

#include <QPoint>
#include <QString>

class DeviceContext;
struct Glyph;

// Stateless operations; nothing of this class is ever constructed. They
// draw in the logical units of the mapping mode the caller set (twips: y
// grows upward, rows lie at smaller y), create their fonts and pens per
// call, select them and the text colour into the device context and leave
// them selected. The background mode is the caller's.
class CDrawing {
public:
    CDrawing() = delete;

    // A series value that stands for "no value": it is not plotted.
    static constexpr int kEmptyValue = 1000;
    // The longest series PlotSeries draws; further points are ignored.
    static constexpr int kMaxPoints = 50;
    // Line styles of PlotSeries.
    static constexpr int kLineSolid = 0;
    static constexpr int kLineDotted = 1;

    // The table's horizontal lines, its outer edges and column dividers, in black.
    static void DrawTable(DeviceContext& dc, TableLayout layout);

    // A text in one cell, 60 units below the row's top line and centred in
    // its column by character count (the average width of "abcdefgh" in the
    // font); a text wider than its column overhangs both sides equally.
    // Row 0 is the top row, column 0 the caption column.
    static void DrawCellText(DeviceContext& dc, TableLayout layout, int nRow, int nCol, const QString& text,
                             const FontSpec& font, ColorRef colour);

    // The grid in black: the outer lines and the middle row and column line
    // solid, the others dotted (every horizontal line solid when
    // nAllRowsSolid is non-zero); the labels and the title above the grid
    // in bold Arial. Rows and columns beyond 49 have no label slot and are
    // not drawn.
    static void DrawGraphGrid(DeviceContext& dc, const GraphLayout& layout, int nAllRowsSolid, const QString& title);

    // Plots nCount values on the grid, point k on vertical line k, at the
    // height the y labels' value scale gives. Empty points (kEmptyValue) are
    // skipped and their neighbours joined. With glyph codes each point gets
    // its symbol; a no-response code (20 … 39) adds a down arrow and leaves
    // the point out of the joined line. pGlyphs may be null: lines only.
    // Nothing is plotted on a grid without a usable scale (fewer than two
    // non-zero y labels); at most kMaxPoints points are drawn. The glyph
    // codes are only read. Symbols are drawn without a background, so that
    // close symbols do not blank each other out; the caller's background
    // mode is kept.
    static void PlotSeries(DeviceContext& dc, const GraphLayout& layout, int nCount, const int* pValues,
                           const int* pGlyphs, ColorRef colour, int nLineStyle);

    // The same for a series whose every point carries one mark of its own
    // (the pure-tone page's third series), never a no-response form unless
    // the mark is one.
    static void PlotMarkedSeries(DeviceContext& dc, const GraphLayout& layout, int nCount, const int* pValues,
                                 const Glyph& mark, ColorRef colour, int nLineStyle);

    // One symbol centred on a point, as a plotted point draws it (the legend's).
    static void DrawSymbol(DeviceContext& dc, QPoint point, const Glyph& glyph, ColorRef colour);

    // The fonts the operations create, for callers and tests that measure them.
    static FontSpec LabelFont();
    static FontSpec SymbolGlyphFont();
    static FontSpec TimesGlyphFont();
};
