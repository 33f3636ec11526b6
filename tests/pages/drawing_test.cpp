// Tables, grids and plotted series as the recording device context sees them: lines, texts, fonts and places.
#include "pages/drawing.h"
#include "platform/recordingdc.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

// Checks the plotting, grid and table routines of CDrawing by letting them draw into a recording
// context and comparing the recorded lines and texts with coordinates worked out here. Helpers
// build a layout and a series, and the fixture plots the series and keeps the context. Expected
// places come from separate arithmetic, PureTonePoint for levels and GlyphCorner for characters,
// so changing a grid constant moves layout and expectation together, while tests with literal
// coordinates do not follow. Coordinates are in twips with y growing upward, so a lower place on
// the page has a smaller y. Tests that draw several cases clear the context before each one whose
// items they count.
constexpr int kX = 550;
constexpr int kY = -900;
constexpr int kColWidth = 342;
constexpr int kRowHeight = 146;
constexpr int E = CDrawing::kEmptyValue;

// One ear's audiogram grid as the pure-tone page lays it out: 29 rows of
// 146, 14 columns of 342, row r standing for -15 + 5 r dB HL.
GraphLayout PureToneGrid()
{
    GraphLayout layout;
    layout.x = kX;
    layout.y = kY;
    layout.nRows = 29;
    layout.nCols = 14;
    layout.nColWidth = kColWidth;
    layout.nRowHeight = kRowHeight;
    const std::pair<int, const char*> xLabels[] = {{1, ".125"}, {3, ".250"}, {5, ".500"}, {7, "1"},
                                                   {9, "2"},    {11, "4"},   {13, "8"},   {14, "KHZ"}};
    // The first number is the vertical grid line, counted from 0 at the left edge, so "1" belongs
    // at x = 550 + 7 * 342 = 2944. Lines without an entry keep an empty label.
    for (const auto& [line, label] : xLabels)
        layout.szXLabel[size_t(line)] = label;
    layout.szYLabel[0] = "dBHL";
    // Only odd rows get a number: row 1 gives -10, row 3 gives 0, row 27 gives 120. The plot takes
    // its scale from these texts, so they must stay evenly spaced.
    for (int row = 1; row <= 27; row += 2)
        layout.szYLabel[size_t(row)] = QString::number(-15 + 5 * row);
    return layout;
}

// Labels sit on lines, not in the spaces between them, so n labels make n - 1 rows: eleven labels
// give ten rows.
GraphLayout GridWithYLabels(std::vector<QString> labels, int rowHeight = 250)
{
    GraphLayout layout;
    layout.x = 1000;
    layout.y = -2000;
    layout.nRows = int(labels.size()) - 1;
    layout.nCols = 20;
    layout.nColWidth = 250;
    layout.nRowHeight = rowHeight;
    for (size_t i = 0; i < labels.size(); ++i)
        layout.szYLabel[i] = labels[i];
    return layout;
}

// The conversion to int covers the whole y and truncates toward zero. Level 7 gives -900 - 4.4 *
// 146 = -1542.4, hence -1542; rounding the row offset on its own first could differ by one.
QPoint PureTonePoint(int k, int level)
{
    return {kX + k * kColWidth, int(kY - (level + 15) / 5.0 * kRowHeight)};
}

using Segment = std::pair<QPoint, QPoint>;

// Keeps the order and direction in which lines were drawn, so comparing the result also checks
// those. Pens are dropped and have to be checked separately.
std::vector<Segment> Segments(const RecordingDC& dc)
{
    std::vector<Segment> segments;
    for (const DrawnItem& line : dc.Lines())
        segments.emplace_back(line.from, line.to);
    return segments;
}

struct Series {
    std::vector<int> values;
    std::vector<int> glyphs;
};

// A 15-point pure-tone series with the given levels and codes at some points.
Series PureToneSeries(std::vector<std::pair<int, std::pair<int, int>>> points)
{
    // Fourteen columns have fifteen lines, hence points 0 to 14. Points not named stay empty with
    // code 0, which is itself a drawable glyph, so it is the empty value that keeps them off the
    // plot.
    Series series{std::vector<int>(15, E), std::vector<int>(15, 0)};
    for (const auto& [k, levelAndCode] : points) {
        series.values[size_t(k)] = levelAndCode.first;
        series.glyphs[size_t(k)] = levelAndCode.second;
    }
    return series;
}

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() { dc.SetMapMode(MapMode::Twips); }

    void Plot(const Series& series, bool withGlyphs = true, int style = CDrawing::kLineSolid)
    {
        // A null code pointer asks for lines alone, which is not the same as passing codes that
        // are all 0.
        CDrawing::PlotSeries(dc, PureToneGrid(), int(series.values.size()), series.values.data(),
                             withGlyphs ? series.glyphs.data() : nullptr, Colours::Red, style);
    }

    // Where the placement rule puts a glyph's top-left corner in a font.
    QPoint GlyphCorner(QPoint point, const FontSpec& font)
    {
        // Text extents depend on the selected font, so it is selected first. It stays selected
        // afterwards, which is why the tests call this after plotting.
        dc.SelectFont(font);
        const QSize sample = dc.GetTextExtent("abcdefgh");
        // Centres by the average width of eight sample letters, not by the glyph's own width. Half
        // the height is added because y grows upward and the corner is the top one.
        return {point.x() - sample.width() / 8 / 2, point.y() + sample.height() / 2};
    }

    RecordingDC dc;
};

// --- PlotSeries ---

TEST_F(DrawingTest, SeriesOfEmptyValuesDrawsNothing)
{
    Plot(PureToneSeries({}));
    Plot(PureToneSeries({}), false);
    EXPECT_TRUE(dc.Items().empty());
}

TEST_F(DrawingTest, EmptyPointsAreSkippedAndTheirNeighboursJoined)
{
    // Points 2 and 4 are empty, so one line must run straight from 1 to 3 and the next from 3 to
    // 5.
    Plot(PureToneSeries({{1, {-10, 0}}, {3, {0, 0}}, {5, {10, 0}}}));
    const QPoint p1 = PureTonePoint(1, -10), p3 = PureTonePoint(3, 0), p5 = PureTonePoint(5, 10);
    EXPECT_EQ(Segments(dc), (std::vector<Segment>{{p1, p3}, {p3, p5}}));
    const auto rings = dc.TextsEqual("O");
    ASSERT_EQ(rings.size(), 3u);
    EXPECT_EQ(rings[1].from, GlyphCorner(p3, CDrawing::SymbolGlyphFont()));
    EXPECT_EQ(rings[1].font, CDrawing::SymbolGlyphFont());
    EXPECT_EQ(rings[1].colour, Colours::Red);
    // Drawn without a background, and the caller's opaque texts stay opaque.
    EXPECT_FALSE(rings[1].opaque);
    EXPECT_EQ(dc.GetBkMode(), BkMode::Opaque);
    EXPECT_EQ(dc.Lines()[0].pen, (PenSpec{PenStyle::Solid, 1, Colours::Red}));
}

TEST_F(DrawingTest, NoResponsePointGetsArrowAndGlyphAndStaysOutOfTheLine)
{
    // Code 23 is glyph 3 plus 20 for the arrow. The point keeps its marks, but the line passes
    // from point 1 directly to point 5.
    Series series = PureToneSeries({{1, {20, 0}}, {3, {40, 23}}, {5, {30, 0}}});
    const std::vector<int> codes = series.glyphs;
    Plot(series);
    const QPoint p1 = PureTonePoint(1, 20), p3 = PureTonePoint(3, 40), p5 = PureTonePoint(5, 30);
    EXPECT_EQ(Segments(dc), (std::vector<Segment>{{p1, p5}}));

    const auto arrows = dc.TextsEqual(QString(QChar(175)));
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].from, QPoint(p3.x() - 100, p3.y() - 150));
    EXPECT_EQ(arrows[0].font, CDrawing::SymbolGlyphFont());
    const auto deltas = dc.TextsEqual("D");
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0].font.face, "Symbol");
    EXPECT_EQ(deltas[0].from, GlyphCorner(p3, CDrawing::SymbolGlyphFont()));
    // Only read: the same codes can be plotted again.
    EXPECT_EQ(series.glyphs, codes);
}

TEST_F(DrawingTest, CodeWithoutSymbolAndUnknownCodesStillJoinThePoint)
{
    // Code 19 has no character, and the others lie outside 0 to 39. The two texts counted below
    // are the neighbours' rings; the two lines show that the middle point is still joined.
    for (const int code : {19, -1, 40, 1000}) {
        SCOPED_TRACE(code);
        dc.Clear();
        Plot(PureToneSeries({{2, {0, 0}}, {4, {5, code}}, {6, {10, 0}}}));
        EXPECT_EQ(dc.Texts().size(), 2u);
        EXPECT_EQ(dc.Lines().size(), 2u);
    }
}

TEST_F(DrawingTest, WithoutGlyphCodesOnlyTheLinesAreDrawn)
{
    // The series holds code 23, yet the codes are not handed over, so nothing marks these points
    // as left out and all three are joined.
    Plot(PureToneSeries({{1, {0, 23}}, {2, {0, 23}}, {7, {0, 23}}}), false, CDrawing::kLineDotted);
    EXPECT_TRUE(dc.Texts().empty());
    EXPECT_EQ(
        Segments(dc),
        (std::vector<Segment>{{PureTonePoint(1, 0), PureTonePoint(2, 0)}, {PureTonePoint(2, 0), PureTonePoint(7, 0)}}));
    EXPECT_EQ(dc.Lines()[0].pen.style, PenStyle::Dot);
}

struct GlyphCase {
    int code;
    const char16_t* text; // empty: no glyph
    const char* face;
    bool arrow;
};

// The whole code table: codes 20 … 39 are 0 … 19 with the arrow.
const GlyphCase kGlyphCases[] = {
    {0, u"O", "Symbol", false},           {1, u"<", "Symbol", false},           {2, u">", "Symbol", false},
    {3, u"D", "Symbol", false},           {4, u"[", "Symbol", false},           {5, u"]", "Symbol", false},
    {6, u"\u00B4", "Symbol", false},      {7, u"\u00E0", "Symbol", false},      {8, u"\u00F0", "Symbol", false},
    {9, u"S", "Times New Roman", false},  {10, u"C", "Times New Roman", false}, {11, u"D", "Times New Roman", false},
    {12, u".", "Times New Roman", false}, {18, u".", "Times New Roman", false}, {19, u"", "Times New Roman", false},
    {20, u"O", "Symbol", true},           {23, u"D", "Symbol", true},           {26, u"\u00B4", "Symbol", true},
    {28, u"\u00F0", "Symbol", true},      {29, u"S", "Times New Roman", true},  {32, u".", "Times New Roman", true},
    {39, u"", "Times New Roman", true},
};

TEST_F(DrawingTest, EachCodeDrawsItsCharacterInItsFaceCentredOnThePoint)
{
    for (const GlyphCase& c : kGlyphCases) {
        SCOPED_TRACE(c.code);
        dc.Clear();
        Plot(PureToneSeries({{9, {55, c.code}}}));
        const QPoint point = PureTonePoint(9, 55);
        std::vector<DrawnItem> texts = dc.Texts();
        // The arrow is recorded before the glyph. Taking it off leaves what a code without an
        // arrow would give: one text, or none for code 39.
        if (c.arrow) {
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts[0].text, QString(QChar(175)));
            EXPECT_EQ(texts[0].from, QPoint(point.x() - 100, point.y() - 150));
            texts.erase(texts.begin());
        }
        const QString text = QString::fromUtf16(c.text);
        ASSERT_EQ(texts.size(), text.isEmpty() ? 0u : 1u);
        if (text.isEmpty())
            continue;
        const FontSpec font{c.face, -250, 700};
        EXPECT_EQ(texts[0].text, text);
        EXPECT_EQ(texts[0].font, font);
        EXPECT_EQ(texts[0].from, GlyphCorner(point, font));
    }
}

// Levels on the pure-tone grid: row r is -15 + 5 r dB HL, truncated toward zero.
TEST_F(DrawingTest, LevelsLandOnTheRowsTheLabelsGive)
{
    // Level 130 is row 29, the bottom line. Level -20 is row -1 and lands one row above the grid
    // at -900 + 146 = -754, so levels outside the grid are not clipped.
    const std::pair<int, int> cases[] = {
        {-10, -900 - 146}, {120, -900 - 27 * 146}, {130, -900 - 29 * 146}, {7, -1542}, {-15, -900}, {-20, -754}};
    for (const auto& [level, y] : cases) {
        SCOPED_TRACE(level);
        dc.Clear();
        Plot(PureToneSeries({{0, {level, 0}}, {14, {level, 0}}}));
        ASSERT_EQ(dc.Lines().size(), 1u);
        EXPECT_EQ(dc.Lines()[0].from, QPoint(kX, y));
        EXPECT_EQ(dc.Lines()[0].to, QPoint(kX + 14 * kColWidth, y));
    }
}

TEST_F(DrawingTest, SpeechScaleRunsDownwardFromHundredPercent)
{
    const GraphLayout layout = GridWithYLabels({"100%", "", "80", "", "60", "", "40", "", "20", "", "0"});
    const int values[] = {100, 0};
    CDrawing::PlotSeries(dc, layout, 2, values, nullptr, Colours::Blue, CDrawing::kLineSolid);
    ASSERT_EQ(dc.Lines().size(), 1u);
    EXPECT_EQ(dc.Lines()[0].from, QPoint(1000, -2000));
    EXPECT_EQ(dc.Lines()[0].to, QPoint(1250, -2000 - 10 * 250));
}

// Scales that cannot be used plot nothing rather than dividing by zero.
TEST_F(DrawingTest, GridWithoutUsableScalePlotsNothing)
{
    const std::vector<QString> labelSets[] = {
        {"dBHL", "0", "", "10"},      // one non-zero label
        {"", "", "", ""},             // none
        {"10", "", "11"},             // step 1 / 2 = 0
        {"", "10", "", "", "", "20"}, // the second non-zero label lies beyond the grid's lines
    };
    const int values[] = {0, 10, 20};
    const int codes[] = {0, 0, 0};
    for (const auto& labels : labelSets) {
        GraphLayout layout = GridWithYLabels(labels);
        // Alters only the last set, whose six labels would make five rows. With four rows the
        // lines end at 4, and the "20" in slot 5 is out of reach.
        layout.nRows = std::min(layout.nRows, 4);
        CDrawing::PlotSeries(dc, layout, 3, values, codes, Colours::Red, CDrawing::kLineSolid);
    }
    // Nothing is cleared between the sets, so this one check covers them all.
    EXPECT_TRUE(dc.Items().empty());
}

TEST_F(DrawingTest, AtMostFiftyPointsAreDrawn)
{
    // Sixty real entries, so the limit of fifty comes from the plot and not from the data. Fifty
    // points make 49 lines, and they run on past the grid's fourteen columns.
    const std::vector<int> values(60, 10);
    const std::vector<int> codes(60, 0);
    CDrawing::PlotSeries(dc, PureToneGrid(), 60, values.data(), codes.data(), Colours::Red, 0);
    EXPECT_EQ(dc.Texts().size(), 50u);
    EXPECT_EQ(dc.Lines().size(), 49u);
    EXPECT_EQ(dc.Lines().back().to.x(), kX + 49 * kColWidth);

    dc.Clear();
    CDrawing::PlotSeries(dc, PureToneGrid(), -1, values.data(), codes.data(), Colours::Red, 0);
    CDrawing::PlotSeries(dc, PureToneGrid(), 5, nullptr, codes.data(), Colours::Red, 0);
    EXPECT_TRUE(dc.Items().empty());
}

TEST_F(DrawingTest, ValueTooFarOffTheGridForCoordinatesIsSkipped)
{
    // This level would need a y of about -62.7 billion, far beyond an int. The point is dropped
    // like an empty one and its neighbours are joined.
    Plot(PureToneSeries({{1, {0, 0}}, {2, {INT_MAX, 0}}, {3, {0, 0}}}));
    EXPECT_EQ(dc.Texts().size(), 2u);
    EXPECT_EQ(Segments(dc), (std::vector<Segment>{{PureTonePoint(1, 0), PureTonePoint(3, 0)}}));
}

// --- DrawGraphGrid ---

std::vector<int> SolidIndexes(const std::vector<DrawnItem>& lines, bool horizontal)
{
    std::vector<int> solid;
    int index = 0;
    for (const DrawnItem& line : lines) {
        if ((line.from.y() == line.to.y()) != horizontal)
            continue;
        if (line.pen.style == PenStyle::Solid)
            solid.push_back(index);
        // Counts dotted lines too, but only those of the wanted direction, so the index equals the
        // row or column number as long as lines are drawn in order.
        ++index;
    }
    return solid;
}

TEST_F(DrawingTest, GridLinesAreSolidAtTheEdgesAndTheMiddle)
{
    std::vector<int> everyRow;
    for (int i = 0; i <= 29; ++i)
        everyRow.push_back(i);
    const std::pair<int, std::vector<int>> cases[] = {{0, {0, 15, 29}}, {1, everyRow}};
    for (const auto& [allRowsSolid, solidRows] : cases) {
        SCOPED_TRACE(allRowsSolid);
        dc.Clear();
        CDrawing::DrawGraphGrid(dc, PureToneGrid(), allRowsSolid, "");
        const auto lines = dc.Lines();
        ASSERT_EQ(lines.size(), 30u + 15u);
        EXPECT_EQ(SolidIndexes(lines, true), solidRows);
        EXPECT_EQ(SolidIndexes(lines, false), (std::vector<int>{0, 7, 14}));
        EXPECT_EQ(lines[15].from, QPoint(kX, kY - 15 * kRowHeight));
        EXPECT_EQ(lines[15].to, QPoint(kX + 14 * kColWidth, kY - 15 * kRowHeight));
        EXPECT_EQ(lines[30 + 7].from, QPoint(kX + 7 * kColWidth, kY));
        EXPECT_EQ(lines[30 + 7].to, QPoint(kX + 7 * kColWidth, kY - 29 * kRowHeight));
        for (const DrawnItem& line : lines)
            EXPECT_EQ(line.colour, Colours::Black);
    }
}

TEST_F(DrawingTest, LabelsSitUnderAndBesideTheirLinesAndTheTitleAbove)
{
    CDrawing::DrawGraphGrid(dc, PureToneGrid(), 0, "Ladder");
    const int bottom = kY - 29 * kRowHeight;
    // Labels under the grid start further left the longer they are: four characters by 200, three
    // by 100, one not at all. Beside the grid, the unit starts 500 left of the edge and the
    // numbers 400.
    const std::pair<QString, QPoint> cases[] = {
        {"Ladder", {kX + 14 * kColWidth / 2 - 300, kY + 300}},
        {".125", {kX + kColWidth - 200, bottom - 100}},
        {"KHZ", {kX + 14 * kColWidth - 100, bottom - 100}},
        {"1", {kX + 7 * kColWidth, bottom - 100}},
        {"dBHL", {kX - 500, kY + 100}},
        {"-10", {kX - 400, kY + 100 - kRowHeight}},
        {"120", {kX - 400, kY + 100 - 27 * kRowHeight}},
    };
    for (const auto& [text, corner] : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto found = dc.TextsEqual(text);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].from, corner);
        EXPECT_EQ(found[0].font, (FontSpec{"Arial", -170, 700}));
        EXPECT_EQ(found[0].colour, Colours::Black);
    }
    // Empty labels draw nothing: the title, 8 x labels and "dBHL" with 14 levels.
    EXPECT_EQ(dc.Texts().size(), 1u + 8u + 15u);
}

TEST_F(DrawingTest, GridLargerThanItsLabelSlotsIsDrawnWithFortyNineRowsAndColumns)
{
    GraphLayout layout = GridWithYLabels({"", "10", "20"});
    layout.nRows = 60;
    layout.nCols = 70;
    // Slot 49 is the last line still drawn, so its label must appear although 70 columns were
    // asked for.
    layout.szXLabel[49] = "last";
    CDrawing::DrawGraphGrid(dc, layout, 0, "");
    EXPECT_EQ(dc.Lines().size(), 50u + 50u);
    EXPECT_EQ(dc.TextsEqual("last").size(), 1u);
    EXPECT_EQ(dc.Lines().back().from.x(), layout.x + 49 * layout.nColWidth);
}

// --- DrawTable and DrawCellText ---

TEST_F(DrawingTest, TableHasRowLinesEdgesAndColumnDividers)
{
    const TableLayout layout{0, -6500, 3, 10, 550, 700, 400};
    CDrawing::DrawTable(dc, layout);
    std::vector<Segment> expected;
    const int right = 700 + 9 * 550;
    for (int i = 0; i <= 3; ++i)
        expected.push_back({{0, -6500 - 400 * i}, {right, -6500 - 400 * i}});
    // Order matters in the comparison: left edge, right edge, then the dividers from the caption
    // column's end at 700 to 5100 in steps of 550.
    for (const int x : {0, right, 700, 1250, 1800, 2350, 2900, 3450, 4000, 4550, 5100})
        expected.push_back({{x, -6500}, {x, -6500 - 1200}});
    EXPECT_EQ(Segments(dc), expected);

    dc.Clear();
    CDrawing::DrawTable(dc, TableLayout{0, 0, 1, 2, 500, 300, 100});
    EXPECT_EQ(dc.Lines().size(), 2u + 3u); // no divider but the caption column's end
}

TEST_F(DrawingTest, CellTextIsCentredInItsColumnByCharacterCount)
{
    const TableLayout layout{5, -8000, 2, 3, 550, 2000, 400};
    const FontSpec font{"Arial", -200, 700};
    dc.SelectFont(font);
    const int average = dc.GetTextExtent("abcdefgh").width() / 8;
    const QString wide = "a text far wider than one column";
    // Column 0 is the 2000 wide caption column, the others are 550 wide. The 32 characters of the
    // long text make the margin negative, so it starts left of its column and is neither cut nor
    // moved. Row 1 text begins at -8000 - 60 - 400 = -8460.
    const struct {
        int row, col;
        QString text;
        int left;
    } cases[] = {
        {0, 0, "PT Ave.", 5 + (2000 - 7 * average) / 2},
        {1, 1, "12", 5 + 2000 + (550 - 2 * average) / 2},
        {1, 2, "12", 5 + 2000 + (550 - 2 * average) / 2 + 550},
        {0, 1, wide, 5 + 2000 + (550 - int(wide.size()) * average) / 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        dc.Clear();
        CDrawing::DrawCellText(dc, layout, c.row, c.col, c.text, font, Colours::Blue);
        ASSERT_EQ(dc.Texts().size(), 1u);
        EXPECT_EQ(dc.Texts()[0].from, QPoint(c.left, -8000 - 60 - c.row * 400));
        EXPECT_EQ(dc.Texts()[0].font, font);
        EXPECT_EQ(dc.Texts()[0].colour, Colours::Blue);
    }
}

}
