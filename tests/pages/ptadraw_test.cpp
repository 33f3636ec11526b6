// The pure-tone page as drawn: titles, letters, both audiograms with their three series, the tables and averages.
#include "pagedrawing.h"
#include "pagepainttest.h"

#include "pages/drawing.h"
#include "pages/pta2.h"

#include <gtest/gtest.h>

namespace {

// A level of 1000 stands for "not measured": Set pads with it, ResetState leaves it in the
// members, and a table cell holding it is blank.
constexpr int E = 1000;
// Coordinates are in twips with y growing upwards, so everything below the page's top edge has a
// negative y and rows are subtracted from this value.
constexpr int kGridY = -900;
constexpr int kRightGridX = 550;
constexpr int kLeftGridX = 8500;
constexpr int kColWidth = 342;
constexpr int kRowHeight = 146;

// The fields are x, y, rows, columns, width of the columns after the first, width of the first,
// row height. Ten columns of 550 end at x = 5500, which leaves the space up to 8000 for the
// captions at x = 6200.
const TableLayout kRightFrequencies{0, -6500, 3, 10, 550, 550, 400};
const TableLayout kLeftFrequencies{8000, -6500, 3, 10, 550, 550, 400};
const TableLayout kRightAverages{5, -8000, 2, 2, 2000, 2000, 400};
const TableLayout kLeftAverages{9500, -8000, 2, 2, 2000, 2000, 400};

const std::vector<QString> kFrequencyHeadings = {".250", ".500", ".750", "1", "1.5", "2", "3", "4", "6", "8"};
// Ten null strings, one blank cell per frequency. Qt compares a null string equal to an empty one,
// so this row also matches cells holding "".
const std::vector<QString> kNoTexts(10);
const std::vector<QString> kAverageHeadings = {"PT Ave.(2 Freq.)", "PT Ave.(3 Freq.)"};

const FontSpec kTableFont{"Arial", -200, 700};
const FontSpec kTitleFont{"Times New Roman", -600, 700, true};

// Row r of the audiogram is -15 + 5 r dB HL.
QPoint Point(int gridX, int k, int level)
{
    // The division by 5.0 keeps levels between two rows: 7 dB gives 22 / 5.0 * 146 = 642.4, so y
    // is -1542.4, which int() cuts towards zero to -1542. Integer division would put it on row 4,
    // at -1484.
    return {gridX + k * kColWidth, int(kGridY - (level + 15) / 5.0 * kRowHeight)};
}

// The vertical line of frequency indexes 0 … 10.
constexpr int kPointOf[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};

template <std::size_t N>
void Set(std::int32_t (&values)[N], std::vector<int> from)
{
    for (std::size_t i = 0; i < N; ++i)
        values[i] = i < from.size() ? from[i] : E;
}

// What the page draws on and around its grids, above the symbols' legend.
constexpr int kLegendTop = -5400;
std::vector<DrawnItem> OnTheGrids(const std::vector<DrawnItem>& items)
{
    std::vector<DrawnItem> above;
    for (const DrawnItem& item : items)
        if (item.from.y() > kLegendTop)
            above.push_back(item);
    return above;
}

bool IsGlyphFont(const FontSpec& font)
{
    // Plotted symbols use one of these two fonts: the third series' mark the Times one, rings and
    // arrows the Symbol one. Axis labels use neither, which lets a test tell a symbol from a
    // letter.
    return font == CDrawing::SymbolGlyphFont() || font == CDrawing::TimesGlyphFont();
}

using PtaDrawing = PagePaintTest<CPTA2>;

TEST_F(PtaDrawing, TitlesLettersCaptionsAndGridsStandWhereThePagePutsThem)
{
    CPTA2 page(nullptr, Dir());
    page.OnPaint(dc);
    EXPECT_EQ(dc.GetMapMode(), MapMode::Twips);

    const struct {
        QString text;
        QPoint corner;
        ColorRef colour;
        FontSpec font;
    } texts[] = {
        {"Right", {5, 0}, Colours::Red, kTitleFont},
        {"Left", {8000, 0}, Colours::Blue, kTitleFont},
        {"R", {550 + 11 * 342, -900 - 21 * 146}, Rgb(255, 200, 200), {"Arial", -1200, 600}},
        {"L", {8500 + 12 * 342, -900 - 21 * 146}, Rgb(200, 200, 255), {"Arial", -1200, 600}},
        {"Frequency", {6200, -6600}, Colours::Black, kTableFont},
        {"AC(dB)", {6200, -7000}, Colours::Black, kTableFont},
        {"Noise(dB)", {6200, -7400}, Colours::Black, kTableFont},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        const auto found = dc.TextsEqual(t.text);
        // This must be an ASSERT, since found[0] is read next. The match is on the whole text, so
        // "R" does not also find "Right".
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].from, t.corner);
        EXPECT_EQ(found[0].colour, t.colour);
        EXPECT_EQ(found[0].font, t.font);
    }
    // The letters lie under everything else of the audiograms.
    EXPECT_LT(IndexOfText(dc, "R"), IndexOfText(dc, "L"));
    const auto& items = dc.Items();
    // Items are recorded in drawing order. With "R" already shown to come before "L", finding no
    // line before "L" proves that both letters precede the first grid line.
    for (int i = 0; i < IndexOfText(dc, "L"); ++i)
        EXPECT_NE(items[size_t(i)].kind, DrawnItem::Kind::Line);

    // Each grid: 30 rows of 146 and 15 lines of 342 from its corner, labelled
    // in kHz under the lines and in dB HL beside them.
    for (const int x : {kRightGridX, kLeftGridX}) {
        // Three lines stand for the whole grid: top, bottom and the middle vertical. Thirty rows
        // have 29 gaps and fifteen verticals 14, so the right grid reaches from x = 550 to 5338
        // and down to -5134.
        EXPECT_TRUE(DrewAll(dc,
                            {{{x, -900}, {x + 14 * 342, -900}},
                             {{x, -900 - 29 * 146}, {x + 14 * 342, -900 - 29 * 146}},
                             {{x + 7 * 342, -900}, {x + 7 * 342, -900 - 29 * 146}}}));
    }
    // (The other kHz labels are also the tables' headings.)
    for (const char* label : {".125", "KHZ", "dBHL", "-10", "60", "120"})
        EXPECT_EQ(dc.TextsEqual(label).size(), 2u) << label;
    // The bottom line is row 29, that is -15 + 5 * 29 = 130 dB, but it carries no label.
    EXPECT_TRUE(dc.TextsEqual("130").empty());
    const auto khz = dc.TextsEqual("KHZ");
    // Index 1 is the left ear's label because the right grid is drawn first; index 0 below relies
    // on the same order.
    EXPECT_EQ(khz[1].from, QPoint(8500 + 14 * 342 - 100, -900 - 29 * 146 - 100));
    const auto top = dc.TextsEqual("-10");
    // -10 dB is row 1, at y = -1046; its label starts 100 higher, at -946, and 400 left of the
    // grid.
    EXPECT_EQ(top[0].from, QPoint(550 - 400, -900 + 100 - 146));
}

TEST_F(PtaDrawing, ResetPageDrawsEmptyGridsAndOnlyTheTableHeadings)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    // OnPaint replaces the members with what the file holds, so values set by a test have to be
    // saved before they can be seen on the page.
    PaintSaved(pta);

    for (const TableLayout& table : {kRightFrequencies, kLeftFrequencies}) {
        EXPECT_TRUE(DrewAll(dc, TableLines(table)));
        EXPECT_EQ(TextsOf(CellsOf(dc, table)), (TextGrid{kFrequencyHeadings, kNoTexts, kNoTexts}));
    }
    for (const TableLayout& table : {kRightAverages, kLeftAverages}) {
        EXPECT_TRUE(DrewAll(dc, TableLines(table)));
        EXPECT_EQ(TextsOf(CellsOf(dc, table)), (TextGrid{kAverageHeadings, {"", ""}}));
    }
    // No plotted symbol: those of the legend only, under the grids.
    for (const DrawnItem& text : dc.Texts())
        EXPECT_FALSE(IsGlyphFont(text.font) && text.from.y() > kLegendTop) << text.text.toStdString();
    // The legend's coloured entries are texts and the grid's lines have another colour, so a red
    // or blue line can only be a curve.
    EXPECT_TRUE(LinesIn(dc, Colours::Red).empty());
    EXPECT_TRUE(LinesIn(dc, Colours::Blue).empty());
    for (const auto& cells : CellsOf(dc, kRightFrequencies))
        for (const DrawnItem& cell : cells)
            EXPECT_TRUE(cell.text.isEmpty() || cell.colour == Colours::Black);
}

TEST_F(PtaDrawing, TablesShowTwoFiftyToEightThousandInTheEarsColours)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    // 125 Hz (35, 36) and the unused index 11 (85, 86) are in no table.
    Set(pta.m_nRightAC[0], {35, -10, 0, 5, 10, 20, 40, 60, 90, 120, 130, 85});
    // The E at index 2 must blank the 500 Hz cell alone, without moving its neighbours. Array
    // index i belongs in table column i - 1, because the table starts at 250 Hz.
    Set(pta.m_nRightNoise, {36, 50, E, 55, 60, 65, 70, 75, 80, 95, 100, 86});
    Set(pta.m_nLeftAC[0], {35, 15, 25, E, 45, 50, 55, 65, 70, 75, 80, 85});
    Set(pta.m_nLeftNoise, {36, E, E, E, E, E, E, E, E, E, -5, 86});
    // Row 0 of a series holds the levels and row 1 the symbol code of each point. The codes change
    // the grid's symbols but none of the numbers in the tables.
    Set(pta.m_nRightAC[1], std::vector<int>(12, 0));
    Set(pta.m_nLeftAC[1], std::vector<int>(12, 6));
    PaintSaved(pta);

    const CellGrid right = CellsOf(dc, kRightFrequencies);
    EXPECT_EQ(TextsOf(right),
              (TextGrid{kFrequencyHeadings,
                        {"-10", "0", "5", "10", "20", "40", "60", "90", "120", "130"},
                        {"50", "", "55", "60", "65", "70", "75", "80", "95", "100"}}));
    const CellGrid left = CellsOf(dc, kLeftFrequencies);
    EXPECT_EQ(TextsOf(left),
              (TextGrid{kFrequencyHeadings,
                        {"15", "25", "", "45", "50", "55", "65", "70", "75", "80"},
                        {"", "", "", "", "", "", "", "", "", "-5"}}));
    // These four values occur in no other cell and are no axis label, so a single hit anywhere on
    // the page would mean that an index outside the tables was printed.
    for (const char* nowhere : {"35", "36", "85", "86"})
        EXPECT_TRUE(dc.TextsEqual(nowhere).empty()) << nowhere;
    EXPECT_EQ(right[0][3].colour, Colours::Black);
    EXPECT_EQ(right[1][3].colour, Colours::Red);
    EXPECT_EQ(right[2][9].colour, Colours::Red);
    EXPECT_EQ(left[1][0].colour, Colours::Blue);
    EXPECT_EQ(left[2][9].colour, Colours::Blue);
    EXPECT_EQ(left[2][9].font, kTableFont);
}

TEST_F(PtaDrawing, FirstSeriesRunsFrom125HzTo8000HzOnTheRowsOfItsLevels)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    const std::vector<int> levels = {35, -10, 0, 5, 7, 20, 40, 60, 90, 120, 130, 85};
    Set(pta.m_nRightAC[0], levels);
    Set(pta.m_nRightAC[1], std::vector<int>(12, 0));
    PaintSaved(pta);

    // Eleven points give ten segments, each starting where the one before ended. The 85 at index
    // 11 must add no eleventh, and the comparison also fixes the drawing order.
    std::vector<Segment> expected;
    for (int i = 1; i <= 10; ++i)
        expected.push_back({Point(kRightGridX, kPointOf[i - 1], levels[size_t(i - 1)]),
                            Point(kRightGridX, kPointOf[i], levels[size_t(i)])});
    EXPECT_EQ(LinesIn(dc, Colours::Red), expected);
    // -10 on row 1, 7 dB 4.4 rows down (truncated), 120 on row 27, 130 on the bottom line.
    EXPECT_EQ(expected[0].second, QPoint(550 + 3 * 342, -900 - 146));
    // This number is written out so that the test does not rest on Point alone.
    EXPECT_EQ(expected[3].second, QPoint(550 + 7 * 342, -1542));
    EXPECT_EQ(expected[8].second, QPoint(550 + 12 * 342, -900 - 27 * 146));
    EXPECT_EQ(expected[9].second, QPoint(550 + 13 * 342, -900 - 29 * 146));
    // A ring at each of the eleven frequencies, none for index 11.
    const auto rings = OnTheGrids(dc.TextsEqual("O"));
    ASSERT_EQ(rings.size(), 11u);
    for (const DrawnItem& ring : rings)
        EXPECT_EQ(ring.colour, Colours::Red);
    EXPECT_LT(rings.back().from.x(), 550 + 14 * 342 - 200);
    EXPECT_TRUE(LinesIn(dc, Colours::Blue).empty());
}

struct NoResponseCase {
    const char* name;
    bool left;
    bool secondSeries;
    int code;
    // The pen tells the series apart: the first is joined with a solid line, the second with a
    // dotted one.
    PenStyle style;
};

TEST_F(PtaDrawing, NoResponsePointGetsAnArrowAndItsNeighboursAreJoined)
{
    const NoResponseCase cases[] = {
        {"right first series", false, false, 20, PenStyle::Solid},
        {"left first series", true, false, 26, PenStyle::Solid},
        {"right second series", false, true, 24, PenStyle::Dot},
        {"left second series", true, true, 39, PenStyle::Dot},
    };
    for (const NoResponseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps what earlier cases drew, so without this the counts of one line and
        // one arrow would fail from the second case on.
        dc.Clear();
        CPTA2 pta(nullptr, Dir());
        pta.ResetState();
        // The result has to stay a reference, otherwise Set would fill a copy and the page would
        // have nothing to draw.
        auto& series = c.left ? (c.secondSeries ? pta.m_nLeftSeries2 : pta.m_nLeftAC)
                              : (c.secondSeries ? pta.m_nRightSeries2 : pta.m_nRightAC);
        // 500, 750 and 1000 Hz: points 5, 6, 7; no response at 750 Hz.
        Set(series[0], {E, E, 30, 50, 40});
        // Only the middle point gets the no-response code; the 1 on either side is an ordinary
        // response.
        Set(series[1], {E, E, 1, c.code, 1});
        PaintSaved(pta);

        const int x = c.left ? kLeftGridX : kRightGridX;
        const ColorRef colour = c.left ? Colours::Blue : Colours::Red;
        const auto lines = LineItemsIn(dc, colour);
        ASSERT_EQ(lines.size(), 1u);
        // The line runs straight from 500 to 1000 Hz: a level without a response is marked but is
        // no corner of the curve.
        EXPECT_EQ(Segment(lines[0].from, lines[0].to), Segment(Point(x, 5, 30), Point(x, 7, 40)));
        EXPECT_EQ(lines[0].pen.style, c.style);
        const auto arrows = OnTheGrids(dc.TextsEqual(QString(QChar(175))));
        ASSERT_EQ(arrows.size(), 1u);
        const QPoint p6 = Point(x, 6, 50);
        EXPECT_EQ(arrows[0].from, QPoint(p6.x() - 100, p6.y() - 150));
        EXPECT_EQ(arrows[0].colour, colour);
        EXPECT_EQ(arrows[0].font, CDrawing::SymbolGlyphFont());
    }
}

// The third series holds levels the ZR70 sends without codes: drawn with a
// mark of its own, never with the masked air-conduction delta.
TEST_F(PtaDrawing, ThirdSeriesIsTheDiscomfortMarkJoinedSolidNeverTheDelta)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    Set(pta.m_nLeftSeries3, {E, 20, E, E, 40, E, 45});
    Set(pta.m_nLeftAC[1], std::vector<int>(12, 25)); // codes of another series change nothing here
    PaintSaved(pta);

    std::vector<DrawnItem> marks;
    for (const DrawnItem& item : OnTheGrids(dc.TextsEqual("U")))
        if (item.colour == Colours::Blue && item.font == CDrawing::TimesGlyphFont())
            marks.push_back(item);
    ASSERT_EQ(marks.size(), 3u);
    for (const DrawnItem& delta : dc.TextsEqual("D"))
        EXPECT_NE(delta.colour, Colours::Blue) << "a blue delta is a masked left air threshold";
    const auto lines = LineItemsIn(dc, Colours::Blue);
    // Three marks give two lines: the unmeasured frequencies between them are bridged, they do not
    // break the curve.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from, Point(kLeftGridX, 3, 20));
    EXPECT_EQ(lines[1].to, Point(kLeftGridX, 9, 45));
    EXPECT_EQ(lines[1].pen.style, PenStyle::Solid);
}

// Under the audiograms, between their labels and the tables: every symbol
// with what it means, in the ear's colour.
TEST_F(PtaDrawing, LegendNamesEverySymbolInItsEarsColourBetweenTheGridsAndTheTables)
{
    CPTA2 page(nullptr, Dir());
    page.OnPaint(dc);
    const struct {
        QString text;
        ColorRef colour;
    } expected[] = {{"Right ear:", Colours::Red},
                    {"Left ear:", Colours::Blue},
                    {"air, masked", Colours::Red},
                    {"air, masked", Colours::Blue},
                    {"bone, masked", Colours::Red},
                    {"no response at the level drawn", Colours::Black},
                    {"third series of the audiometer, levels only", Colours::Black}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        bool found = false;
        for (const DrawnItem& item : dc.TextsEqual(e.text)) {
            // "air, masked" appears once for each ear, so one hit in the expected colour is
            // enough, while the position is checked for every hit.
            found = found || item.colour == e.colour;
            EXPECT_LT(item.from.y(), kLegendTop); // below the frequency labels
            EXPECT_GT(item.from.y(), -6500);      // above the tables
        }
        EXPECT_TRUE(found);
    }
    // The right ear's four symbols, as the grid draws them: ring, delta, <, [.
    for (const QString& symbol : {QString("O"), QString("D"), QString("<"), QString("[")}) {
        bool red = false;
        // Colour and font must belong to the same item; a red text and a symbol in another colour
        // do not add up to a match.
        for (const DrawnItem& item : dc.TextsEqual(symbol))
            red = red || (item.colour == Colours::Red && item.font == CDrawing::SymbolGlyphFont());
        EXPECT_TRUE(red) << symbol.toStdString();
    }
}

// What a screen reader is told of the audiograms: each point's level,
// frequency and the meaning of its symbol, the third series as what it is.
TEST_F(PtaDrawing, TheAccessibleSummaryNamesEveryPointWithItsMeaning)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    // The summary is made from the members directly, so nothing is saved or painted here. Code 0
    // reads as plain air, 3 as masked air and 25 as masked bone without response.
    Set(pta.m_nRightAC[0], {E, 10, 15});
    Set(pta.m_nRightAC[1], {E, 0, 3});
    Set(pta.m_nLeftSeries2[0], {E, E, 40});
    Set(pta.m_nLeftSeries2[1], {E, E, 25});
    Set(pta.m_nLeftSeries3, {E, E, E, E, 105});
    // Each series with a point gives one string of its own, so the left ear has two. Series
    // without levels are left out.
    EXPECT_EQ(pta.AccessibleSummary(),
              (QStringList{"Right ear: 10 dB at 250 Hz (air), 15 dB at 500 Hz (air, masked)",
                           "Left ear: 40 dB at 500 Hz (bone, masked, no response)",
                           "Left ear: 105 dB at 1000 Hz (third series of the audiometer, levels only)"}));
    pta.ResetState();
    EXPECT_TRUE(pta.AccessibleSummary().isEmpty());
}

TEST_F(PtaDrawing, OnlyTheTextThousandHidesAnAverage)
{
    // The averages are texts and are compared as texts: "1000.00" is shown although its number is
    // the same, and an empty text still gets its unit.
    const std::pair<QString, QString> cases[] = {
        {"1000", ""}, {"", " dB"}, {"25", "25 dB"}, {"12.50", "12.50 dB"}, {"1000.00", "1000.00 dB"}};
    for (const auto& [average, shown] : cases) {
        SCOPED_TRACE(average.toStdString());
        dc.Clear();
        CPTA2 pta(nullptr, Dir());
        // One average is set per ear, in different columns, so a mix-up of ears or columns shows.
        // The two left alone must come out blank.
        pta.m_strRightAve2 = average;
        pta.m_strLeftAve3 = average;
        PaintSaved(pta);

        const CellGrid right = CellsOf(dc, kRightAverages);
        const CellGrid left = CellsOf(dc, kLeftAverages);
        EXPECT_EQ(TextsOf(right), (TextGrid{kAverageHeadings, {shown, ""}}));
        EXPECT_EQ(TextsOf(left), (TextGrid{kAverageHeadings, {"", shown}}));
        // A blank cell has no drawn text whose colour could be checked.
        if (!shown.isEmpty()) {
            EXPECT_EQ(right[1][0].colour, Colours::Red);
            EXPECT_EQ(left[1][1].colour, Colours::Blue);
        }
    }
}

TEST_F(PtaDrawing, PaintShowsTheFileNotUnsavedValues)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    ASSERT_TRUE(pta.SaveState());
    pta.m_nRightAC[0][4] = 45; // 1000 Hz, never saved
    // OnPaint is called directly, without saving first, so the 45 exists only in memory and is
    // lost when the file is read.
    pta.OnPaint(dc);
    EXPECT_TRUE(dc.TextsEqual("45").empty());
    EXPECT_EQ(pta.m_nRightAC[0][4], E);
}

TEST_F(PtaDrawing, PrintingDrawsTheMembersAtItsOwnCornersInTwips)
{
    CPTA2 pta(nullptr, Dir()); // no file: the members are what is drawn
    Set(pta.m_nRightAC[0], {E, E, E, E, 20, 30});
    Set(pta.m_nRightAC[1], std::vector<int>(12, 0));
    // The corners are passed as x and y of the right grid, then of the left. Their different
    // heights show that each grid keeps to its own.
    pta.DrawAudiograms(dc, 1000, -2000, 9000, -2500);

    EXPECT_EQ(dc.GetMapMode(), MapMode::Twips);
    EXPECT_TRUE(DrewAll(dc, {{{1000, -2000}, {1000 + 14 * 342, -2000}}, {{9000, -2500}, {9000 + 14 * 342, -2500}}}));
    const auto lines = LinesIn(dc, Colours::Red);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, QPoint(1000 + 7 * 342, int(-2000 - 35 / 5.0 * 146)));
    EXPECT_EQ(dc.TextsEqual("R")[0].from, QPoint(1000 + 11 * 342, -2000 - 21 * 146));
    EXPECT_EQ(dc.TextsEqual("L")[0].from, QPoint(9000 + 12 * 342, -2500 - 21 * 146));
    // The ear titles belong to the page's own painting; a caller that prints the audiograms gets
    // only the letters.
    EXPECT_TRUE(dc.TextsEqual("Right").empty());
}

}
