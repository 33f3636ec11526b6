/*
 * Paints one check page on a device context the caller owns: a title over each ear, two
 * audiograms, a chart of glyph codes and a results table. Draw sets the twips mapping first,
 * because every position and size here counts in twips, with y running negative down the page. The
 * constant samples pass through PlotSample, which spreads them over the grid's vertical lines
 * before CDrawing plots them. Grid and series share one GraphLayout, so moving or resizing it
 * moves both. Nothing is kept between calls.
 */
#include "griddemo.h"

#include "pages/drawing.h"
#include "platform/devicecontext.h"

#include <QString>

#include <array>
#include <vector>

namespace {

constexpr ColorRef kRightEar = Colours::Red;
constexpr ColorRef kLeftEar = Colours::Blue;
constexpr int E = CDrawing::kEmptyValue;

// The pure-tone page's audiogram: 29 rows of 146, 14 columns of 342, the
// corners where the page paints them.
constexpr int kRows = 29;
constexpr int kCols = 14;
constexpr int kColWidth = 342;
constexpr int kRowHeight = 146;
constexpr int kRightX = 550;
// The right grid ends at 550 + 14 * 342 = 5338 and this one at 13288, which still fits the page
// width of 13700.
constexpr int kLeftX = 8500;
constexpr int kGridY = -900;
// One point for each vertical line, 0 to 14, so it must stay kCols + 1.
constexpr int kPoints = 15;

// Frequency index 0 goes to point 1, index 1 to point 3, index i >= 2 to i + 3.
constexpr std::array<int, 11> kPointOfFrequency = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Levels and codes run in parallel: index i in both belongs to the same frequency. A code is
// filled in even where the level is E.
struct Sample {
    std::array<int, 11> levels; // 125 … 8000 Hz, E where there is none
    std::array<int, 11> codes;
    ColorRef colour;
    int lineStyle;
};

// Typical findings: air conduction joined solid, bone conduction dotted,
// masked symbols at some frequencies, no response at the top frequencies,
// and a third series that is always drawn with the delta.
const Sample kRightSamples[] = {
    {{10, 15, 20, 20, 25, 30, 40, 55, 65, 80, 95}, {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 20}, kRightEar, CDrawing::kLineSolid},
    {{E, 10, 15, E, 20, E, 30, 45, 60, E, E}, {1, 1, 1, 1, 4, 1, 4, 4, 21, 1, 1}, kRightEar, CDrawing::kLineDotted},
    {{E, E, E, E, 70, E, 75, E, 90, E, E}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kRightEar, CDrawing::kLineSolid},
};

// Codes from 20 up are the no-response forms: 26 stands for no response where 6 marks a measured
// level, and the glyph chart shows it directly below 6. DrawEar takes exactly three series, so
// adding one here means changing its parameter too.
const Sample kLeftSamples[] = {
    {{25, 30, 35, 40, 45, 50, 60, 70, 85, 100, 110},
     {6, 6, 6, 6, 8, 8, 6, 6, 6, 26, 26},
     kLeftEar,
     CDrawing::kLineSolid},
    {{E, 20, 25, E, 35, E, 45, 55, 70, E, E}, {2, 2, 5, 2, 5, 2, 2, 5, 22, 2, 2}, kLeftEar, CDrawing::kLineDotted},
    {{E, E, E, E, 80, E, 85, E, 100, E, E}, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, kLeftEar, CDrawing::kLineSolid},
};

GraphLayout AudiogramGrid(int x, int y)
{
    GraphLayout layout;
    layout.x = x;
    layout.y = y;
    layout.nRows = kRows;
    layout.nCols = kCols;
    layout.nColWidth = kColWidth;
    layout.nRowHeight = kRowHeight;
    // These line numbers must agree with kPointOfFrequency: index 2 (500 Hz) goes to point 5,
    // which carries the label ".500".
    const std::pair<int, const char*> xLabels[] = {{1, ".125"}, {3, ".250"}, {5, ".500"}, {7, "1"},
                                                   {9, "2"},    {11, "4"},   {13, "8"},   {14, "KHZ"}};
    for (const auto& [line, label] : xLabels)
        layout.szXLabel[size_t(line)] = QString::fromLatin1(label);
    layout.szYLabel[0] = QStringLiteral("dBHL");
    // Labels stand on every second row, 10 dB apart: row 1 gives -10 and row 27 gives 120.
    for (int row = 1; row <= 27; row += 2)
        layout.szYLabel[size_t(row)] = QString::number(-15 + 5 * row);
    return layout;
}

void PlotSample(DeviceContext& dc, const GraphLayout& grid, const Sample& sample)
{
    std::array<int, kPoints> values;
    std::array<int, kPoints> codes;
    // Points that no frequency maps to (0, 2, 4 and 14) keep E, so they count as having no value.
    values.fill(E);
    codes.fill(E);
    for (size_t i = 0; i < kPointOfFrequency.size(); ++i) {
        values[size_t(kPointOfFrequency[i])] = sample.levels[i];
        codes[size_t(kPointOfFrequency[i])] = sample.codes[i];
    }
    CDrawing::PlotSeries(dc, grid, kPoints, values.data(), codes.data(), sample.colour, sample.lineStyle);
}

void DrawEar(DeviceContext& dc, int x, const QString& letter, ColorRef letterColour, int letterColumn,
             const Sample (&samples)[3])
{
    // The large background letter goes first so that everything lies over it.
    dc.SelectFont(FontSpec{QStringLiteral("Arial"), -1200, 600});
    dc.SetTextColor(letterColour);
    dc.TextOut(x + letterColumn * kColWidth, kGridY - 21 * kRowHeight, letter);
    const GraphLayout grid = AudiogramGrid(x, kGridY);
    CDrawing::DrawGraphGrid(dc, grid, 0, QString());
    for (const Sample& sample : samples)
        PlotSample(dc, grid, sample);
}

// Every glyph code once: 0 … 19 on the row of 10, 20 … 39 (no response) on
// the row of 30, code c on vertical line c + 1 (c − 19 for the lower row).
void DrawGlyphChart(DeviceContext& dc)
{
    GraphLayout chart;
    chart.x = 550;
    chart.y = -6000;
    chart.nRows = 6;
    chart.nCols = 21;
    chart.nColWidth = kColWidth;
    chart.nRowHeight = 300;
    for (int row = 1; row <= 5; ++row)
        chart.szYLabel[size_t(row)] = QString::number(10 * row);
    for (int code = 0; code < 20; ++code)
        chart.szXLabel[size_t(code + 1)] = QString::number(code);
    CDrawing::DrawGraphGrid(dc, chart, 1, QStringLiteral("Codes 0-19 at 10, codes 20-39 at 30"));
    // Each code is a series of its own with a single value, so there is no second point to join it
    // to. Code 5 puts 10 at index 6, code 25 puts 30 at the same index.
    for (int code = 0; code < 40; ++code) {
        std::vector<int> values(22, E);
        const std::vector<int> codes(22, code);
        const bool noResponse = code >= 20;
        values[size_t(noResponse ? code - 19 : code + 1)] = noResponse ? 30 : 10;
        // The ear colours only tell the two rows apart here.
        CDrawing::PlotSeries(dc, chart, 22, values.data(), codes.data(), noResponse ? kLeftEar : kRightEar,
                             CDrawing::kLineSolid);
    }
}

// A small results table drawn with the table operations.
void DrawResultTable(DeviceContext& dc)
{
    const TableLayout table{8500, -6200, 3, 7, 560, 1000, 400};
    CDrawing::DrawTable(dc, table);
    const FontSpec font{QStringLiteral("Arial"), -200, 700};
    const char* headings[] = {"Hz", ".500", "1", "2", "3", "4", "8"};
    const char* rows[][7] = {{"R AC", "20", "25", "40", "55", "65", "95"}, {"L AC", "45", "50", "60", "70", "85", ""}};
    // The column count also indexes both text arrays, so it must not exceed their seven entries.
    // The figures are literals: a changed sample does not reach the table.
    for (int col = 0; col < table.nCols; ++col) {
        CDrawing::DrawCellText(dc, table, 0, col, QString::fromLatin1(headings[col]), font, Colours::Black);
        for (int row = 0; row < 2; ++row) {
            const ColorRef colour = col == 0 ? Colours::Black : row == 0 ? kRightEar : kLeftEar;
            CDrawing::DrawCellText(dc, table, row + 1, col, QString::fromLatin1(rows[row][col]), font, colour);
        }
    }
}

}

void GridDemo::Draw(DeviceContext& dc)
{
    dc.SetMapMode(MapMode::Twips);
    dc.SelectFont(FontSpec{QStringLiteral("Times New Roman"), -600, 700, true});
    dc.SetTextColor(kRightEar);
    dc.TextOut(5, 0, QStringLiteral("Right"));
    dc.SetTextColor(kLeftEar);
    dc.TextOut(8000, 0, QStringLiteral("Left"));
    DrawEar(dc, kRightX, QStringLiteral("R"), Rgb(255, 200, 200), 11, kRightSamples);
    DrawEar(dc, kLeftX, QStringLiteral("L"), Rgb(200, 200, 255), 12, kLeftSamples);
    DrawGlyphChart(dc);
    DrawResultTable(dc);
}
