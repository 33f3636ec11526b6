/*
 * Turns the flat list of items recorded by a RecordingDC into things a test can compare: table
 * cells, line segments, and texts by font or position. CellsOf and TextsOf work back from drawn
 * coordinates to rows and columns, while TableLines and GridPoint go the other way and compute
 * from a layout where something should have been drawn. Heights follow the twips mapping mode, in
 * which y decreases down the page.
 */
#include "pagedrawing.h"

#include <algorithm>

namespace {

constexpr int kCellTextTopGap = 60;

// Measures in a separate device context, so the recording under test is not touched. The mapping
// mode must be twips to match the layout's units.
int AverageCharWidth(const FontSpec& font)
{
    RecordingDC measure(kTestDpi);
    measure.SetMapMode(MapMode::Twips);
    measure.SelectFont(font);
    return measure.GetTextExtent(QStringLiteral("abcdefgh")).width() / 8;
}

// The column whose x range holds x; -1 when none.
int ColumnAt(const TableLayout& table, int x)
{
    // Ranges include their left edge but not their right, so an x on a border belongs to one
    // column only. With table.x = 100, a first column of 500 and others of 200, column 2 covers
    // 800 to 999.
    if (x >= table.x && x < table.x + table.nFirstColWidth)
        return 0;
    for (int col = 1; col < table.nCols; ++col) {
        const int left = table.x + table.nFirstColWidth + (col - 1) * table.nColWidth;
        if (x >= left && x < left + table.nColWidth)
            return col;
    }
    return -1;
}

}

CellGrid CellsOf(const RecordingDC& dc, const TableLayout& table)
{
    CellGrid cells(size_t(table.nRows), std::vector<DrawnItem>(size_t(table.nCols)));
    for (auto& row : cells)
        for (DrawnItem& cell : row)
            cell.kind = DrawnItem::Kind::Text;
    for (const DrawnItem& text : dc.Texts()) {
        // Zero for the top row and one row height more for each row below. With table.y = -1000
        // and rows of 300, a text at y = -1660 gives 600, hence row 2. Texts that miss a row start
        // exactly are skipped as not belonging to the table.
        const int offset = table.y - kCellTextTopGap - text.from.y();
        if (offset < 0 || offset % table.nRowHeight != 0 || offset / table.nRowHeight >= table.nRows)
            continue;
        const int middle = text.from.x() + int(text.text.size()) * AverageCharWidth(text.font) / 2;
        const int col = ColumnAt(table, middle);
        if (col < 0)
            continue;
        DrawnItem& cell = cells[size_t(offset / table.nRowHeight)][size_t(col)];
        if (cell.text.isEmpty()) {
            cell = text;
        } else {
            // The item keeps the position and font of the first text; only the string grows.
            cell.text += QLatin1Char('|') + text.text;
        }
    }
    return cells;
}

TextGrid TextsOf(const CellGrid& cells)
{
    TextGrid texts;
    for (const auto& row : cells) {
        texts.emplace_back();
        for (const DrawnItem& cell : row)
            texts.back().push_back(cell.text);
    }
    return texts;
}

std::vector<Segment> TableLines(const TableLayout& table)
{
    std::vector<Segment> lines;
    for (int i = 0; i <= table.nRows; ++i) {
        const int y = table.y - i * table.nRowHeight;
        lines.push_back({{table.x, y}, {table.Right(), y}});
    }
    std::vector<int> xs = {table.x, table.Right(), table.x + table.nFirstColWidth};
    // Adds the borders between the equal columns. The first column's border and the right edge are
    // already in the list, which leaves nCols - 2 of them, none for a two-column table.
    for (int i = 0; i <= table.nCols - 3; ++i)
        xs.push_back(table.x + table.nFirstColWidth + (i + 1) * table.nColWidth);
    for (const int x : xs)
        lines.push_back({{x, table.y}, {x, table.Bottom()}});
    return lines;
}

// Endpoints must match exactly and in the same direction. Additional lines in the recording are
// ignored, and an empty list of segments gives true.
bool DrewAll(const RecordingDC& dc, const std::vector<Segment>& segments)
{
    const std::vector<DrawnItem> lines = dc.Lines();
    return std::all_of(segments.begin(), segments.end(), [&](const Segment& s) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const DrawnItem& line) { return line.from == s.first && line.to == s.second; });
    });
}

std::vector<DrawnItem> LineItemsIn(const RecordingDC& dc, ColorRef colour)
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& line : dc.Lines()) {
        if (line.pen.colour == colour)
            found.push_back(line);
    }
    return found;
}

std::vector<Segment> LinesIn(const RecordingDC& dc, ColorRef colour)
{
    std::vector<Segment> found;
    for (const DrawnItem& line : LineItemsIn(dc, colour))
        found.emplace_back(line.from, line.to);
    return found;
}

QPoint GridPoint(const GraphLayout& grid, double base, double step, int k, int value)
{
    // The cast applies to the finished y, not to the distance from the top line: -1382.5 becomes
    // -1382.
    return {grid.x + k * grid.nColWidth, int(grid.y - (value - base) / step * grid.nRowHeight)};
}

std::vector<DrawnItem> TextsInFace(const RecordingDC& dc, const QString& face)
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& text : dc.Texts()) {
        if (text.font.face == face)
            found.push_back(text);
    }
    return found;
}

// The index counts lines and other items too, so it can be used to compare when things were drawn.
int IndexOfText(const RecordingDC& dc, const QString& text)
{
    const auto& items = dc.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == DrawnItem::Kind::Text && items[i].text == text)
            return int(i);
    }
    return -1;
}
