// The speech page as drawn: titles, the ten result tables with their cell-to-entry map, the legend and the audiogram.
#include "pagedrawing.h"
#include "pagepainttest.h"

#include "pages/drawing.h"
#include "pages/speech3.h"

#include <gtest/gtest.h>

namespace {

constexpr int E = 1000;
// Top left corner of the audiogram on the page. Twenty columns of 250 twips take the grid from x =
// 4800 to 9800, and 100 percent at 25 twips each take it from y = -3000 down to -5500.
constexpr int kGraphX = 4800;
constexpr int kGraphY = -3000;

const FontSpec kTableFont{"Arial", -200, 700};

// A score s at column k lies (100 - s) x 25 twips below the top line, k x 250 right of the left line.
QPoint ScorePoint(int x, int y, int k, int score)
{
    // Logical y grows upward, so a lower score subtracts more. Score 55 at column 12 gives x =
    // 4800 + 12 x 250 = 7800 and y = -3000 - 45 x 25 = -4125.
    return {x + k * 250, y - (100 - score) * 25};
}

struct TableCase {
    const char* name;
    // Position first, then rows and columns, then the width of the later columns and that of the
    // first. Each left-ear table ends at x = 14500, whatever its width: 8000 + 2000 + 5 x 900 for
    // the thresholds, 10300 + 1800 + 2 x 1200 for the roll-over.
    TableLayout layout;
    // Row 0 holds the headings and column 0 the captions. Within a table the entries of one column
    // are a pair, even above odd; the two graphs of an ear interleave, so the right ear's graph 1
    // takes 28, 29, 32 and 33 and its graph 2 takes 30, 31, 34 and 35.
    TextGrid texts;
    ColorRef colour;
};

// Every result entry i holds the text "#i": each table must show the entries its cells map to.
const TableCase kTables[] = {
    {"right thresholds",
     {0, -1000, 3, 6, 900, 2000, 400},
     {{"Right Ear", "SAT", "SRT", "MCL", "UCL", "D.R"},
      {"Speech Level(dB)", "#0", "#2", "#4", "#6", "#8"},
      {"Noise Level(dB)", "#1", "#3", "#5", "#7", "#9"}},
     Colours::Red},
    {"left thresholds",
     {8000, -1000, 3, 6, 900, 2000, 400},
     {{"Left Ear", "SAT", "SRT", "MCL", "UCL", "D.R"},
      {"Speech Level(dB)", "#10", "#12", "#14", "#16", "#18"},
      {"Noise Level(dB)", "#11", "#13", "#15", "#17", "#19"}},
     Colours::Blue},
    {"right discrimination",
     {0, -2500, 3, 3, 900, 2000, 400},
     {{"Right Ear", "SDS", "SP/N"}, {"Score(%)", "#20", "#22"}, {"Noise(dB)", "#21", "#23"}},
     Colours::Red},
    {"left discrimination",
     {10700, -2500, 3, 3, 900, 2000, 400},
     {{"Left Ear", "SDS", "SP/N"}, {"Score(%)", "#24", "#26"}, {"Noise(dB)", "#25", "#27"}},
     Colours::Blue},
    {"right graph 1",
     {0, -4000, 3, 3, 900, 2000, 400},
     {{"Graph(1)", "PBmax", "PBmin"}, {"Score(%)", "#28", "#32"}, {"Noise(dB)", "#29", "#33"}},
     Colours::Red},
    {"left graph 1",
     {10700, -4000, 3, 3, 900, 2000, 400},
     {{"Graph(1)", "PBmax", "PBmin"}, {"Score(%)", "#36", "#40"}, {"Noise(dB)", "#37", "#41"}},
     Colours::Blue},
    {"right graph 2",
     {0, -5200, 3, 3, 900, 2000, 400},
     {{"Graph(2)", "PBmax", "PBmin"}, {"Score(%)", "#30", "#34"}, {"Noise(dB)", "#31", "#35"}},
     Colours::Red},
    {"left graph 2",
     {10700, -5200, 3, 3, 900, 2000, 400},
     {{"Graph(2)", "PBmax", "PBmin"}, {"Score(%)", "#38", "#42"}, {"Noise(dB)", "#39", "#43"}},
     Colours::Blue},
    {"right roll-over",
     {0, -6800, 3, 3, 1200, 1800, 400},
     {{"Right Ear", "Graph(1)", "Graph(2)"}, {"Roll Over(%)", "#44", "#46"}, {"Roll Over Indx", "#45", "#47"}},
     Colours::Red},
    {"left roll-over",
     {10300, -6800, 3, 3, 1200, 1800, 400},
     {{"Left Ear", "Graph(1)", "Graph(2)"}, {"Roll Over(%)", "#48", "#50"}, {"Roll Over Indx", "#49", "#51"}},
     Colours::Blue},
};

// The grid with its headings and captions only.
TextGrid Emptied(TextGrid texts)
{
    // Both loops start at 1, which spares the heading row and the caption column. The grid came in
    // by value, so the shared table cases keep their texts for the other tests.
    for (size_t row = 1; row < texts.size(); ++row)
        for (size_t col = 1; col < texts[row].size(); ++col)
            texts[row][col].clear();
    return texts;
}

using SpeechDrawing = PagePaintTest<CSpeech3>;

TEST_F(SpeechDrawing, EveryCellShowsTheEntryItsTableMapsToInTheEarsColour)
{
    CSpeech3 speech(nullptr, Dir());
    for (int i = 0; i < CSpeech3::kResults; ++i)
        speech.m_strResult[i] = QStringLiteral("#%1").arg(i);
    PaintSaved(speech);

    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(DrewAll(dc, TableLines(t.layout)));
        const CellGrid cells = CellsOf(dc, t.layout);
        EXPECT_EQ(TextsOf(cells), t.texts);
        // The corner in the ear's colour, headings and captions black, results in the ear's colour.
        EXPECT_EQ(cells[0][0].colour, t.colour);
        EXPECT_EQ(cells[0][1].colour, Colours::Black);
        EXPECT_EQ(cells[2][0].colour, Colours::Black);
        EXPECT_EQ(cells[2][2].colour, t.colour);
        EXPECT_EQ(cells[2][2].font, kTableFont);
    }
    // Entries 52 … 61 are not in the state file and shown nowhere.
    EXPECT_TRUE(dc.TextsEqual("#52").empty());
}

TEST_F(SpeechDrawing, NewPatientShowsEmptyTablesAndAnEmptyAudiogram)
{
    CSpeech3 speech(nullptr, Dir());
    speech.ResetState();
    PaintSaved(speech);

    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(TextsOf(CellsOf(dc, t.layout)), Emptied(t.texts));
    }
    // Tables, legend and grid draw no line in an ear's colour, so a red or blue line would have to
    // belong to a curve.
    EXPECT_TRUE(LinesIn(dc, Colours::Red).empty());
    EXPECT_TRUE(LinesIn(dc, Colours::Blue).empty());
    for (const DrawnItem& text : dc.Texts())
        EXPECT_NE(text.font, CDrawing::SymbolGlyphFont()) << text.text.toStdString();
}

TEST_F(SpeechDrawing, TitlesLegendAndGridStandWhereThePagePutsThem)
{
    CSpeech3 speech(nullptr, Dir());
    speech.OnPaint(dc);

    const struct {
        QString text;
        QPoint corner;
        ColorRef colour;
    } texts[] = {
        {"Right", {5, 0}, Colours::Red},
        {"Left", {8000, 0}, Colours::Blue},
        {"Graph(1):without hearing aid", {5900, -6100}, Colours::Black},
        {"Graph(2):with hearing aid", {5900, -6500}, Colours::Black},
        {"100%", {4800 - 500, -3000 + 100}, Colours::Black},
        {"dBHL", {4800 + 20 * 250 - 200, -3000 - 2500 - 100}, Colours::Black},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text.toStdString());
        const auto found = dc.TextsEqual(t.text);
        // Exactly one match is required before found[0] is read, and a failure ends the whole
        // test, not just this round. The match is on the full text: corner cells reading "Right
        // Ear" do not count as "Right".
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].from, t.corner);
        EXPECT_EQ(found[0].colour, t.colour);
    }
    EXPECT_EQ(dc.TextsEqual("Right")[0].font, (FontSpec{"Times New Roman", -600, 700, true}));
    EXPECT_EQ(dc.TextsEqual("Graph(2):with hearing aid")[0].font, kTableFont);
    // DrewAll asks only that the listed segments are among those drawn; further lines are no
    // failure. The middle lines lie at 50 % (y = -4250) and at column 10 (x = 7300).
    EXPECT_TRUE(DrewAll(dc,
                        {{{5800, -6000}, {8800, -6000}},
                         {{5800, -6800}, {8800, -6800}},
                         {{5800, -6000}, {5800, -6800}},
                         {{8800, -6000}, {8800, -6800}},
                         // the grid's outline and its middle lines
                         {{4800, -3000}, {9800, -3000}},
                         {{4800, -5500}, {9800, -5500}},
                         {{4800, -3000 - 5 * 250}, {9800, -3000 - 5 * 250}},
                         {{4800 + 10 * 250, -3000}, {4800 + 10 * 250, -5500}}}));
}

struct CurveCase {
    const char* name;
    // A member pointer lets one set of checks run on four arrays. Row 0 holds the scores, row 1
    // the mark codes, and column k stands for 5 x k dB HL, so 40 dB HL is column 8.
    std::int32_t (CSpeech3::*curve)[2][CSpeech3::kLevels];
    ColorRef colour;
};

const CurveCase kCurves[] = {
    {"right curve 1", &CSpeech3::m_nRightCurve1, Colours::Red},
    {"right curve 2", &CSpeech3::m_nRightCurve2, Colours::Red},
    {"left curve 1", &CSpeech3::m_nLeftCurve1, Colours::Blue},
    {"left curve 2", &CSpeech3::m_nLeftCurve2, Colours::Blue},
};

TEST_F(SpeechDrawing, CurvesJoinTheirScoresUpToHundredDecibels)
{
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        dc.Clear();
        CSpeech3 speech(nullptr, Dir());
        auto& curve = speech.*c.curve;
        // 40, 50 and 60 dB HL; 110 and 120 dB HL are stored but not drawn.
        curve[0][8] = 100;
        curve[0][10] = 0;
        curve[0][12] = 55;
        curve[0][22] = 70;
        curve[0][24] = 80;
        for (int& code : curve[1])
            code = 0;
        PaintSaved(speech);

        const QPoint p8 = ScorePoint(kGraphX, kGraphY, 8, 100);
        const QPoint p10 = ScorePoint(kGraphX, kGraphY, 10, 0);
        const QPoint p12 = ScorePoint(kGraphX, kGraphY, 12, 55);
        // The comparison is exact: the line passes over the empty columns 9 and 11, and no segment
        // leads on to columns 22 and 24.
        EXPECT_EQ(LinesIn(dc, c.colour), (std::vector<Segment>{{p8, p10}, {p10, p12}}));
        // 100 % on the top line, 0 % on the bottom line.
        EXPECT_EQ(p8, QPoint(4800 + 2000, -3000));
        EXPECT_EQ(p10, QPoint(4800 + 2500, -5500));
        const auto rings = dc.TextsEqual("O");
        ASSERT_EQ(rings.size(), 3u);
        EXPECT_EQ(rings[2].colour, c.colour);
        EXPECT_LT(rings[2].from.x(), 4800 + 13 * 250);
    }
}

TEST_F(SpeechDrawing, RightCurvesAreDrawnFirstAndNoResponseStaysOutOfTheLine)
{
    CSpeech3 speech(nullptr, Dir());
    // Each curve first gets a single score, at columns 2, 6, 10 and 14 in turn, so the horizontal
    // position tells which curve a glyph belongs to.
    int column = 2;
    for (const CurveCase& c : kCurves) {
        auto& curve = speech.*c.curve;
        curve[0][column] = 50;
        curve[1][column] = 9; // "S"
        column += 4;
    }
    // A no-response score between two others on the left ear's first curve.
    speech.m_nLeftCurve1[0][9] = 20;
    // Code 20 marks no response. This curve now has scores at columns 9, 10 and 11; column 9 is
    // left out of the line, which leaves the one segment from 10 to 11.
    speech.m_nLeftCurve1[1][9] = 20;
    speech.m_nLeftCurve1[0][11] = 30;
    speech.m_nLeftCurve1[1][11] = 9;
    PaintSaved(speech);

    const auto glyphs = dc.TextsEqual("S");
    ASSERT_EQ(glyphs.size(), 5u);
    const ColorRef colours[] = {Colours::Red, Colours::Red, Colours::Blue, Colours::Blue, Colours::Blue};
    // Texts are recorded in drawing order, so the colours by index prove that both right curves
    // come before the left ones.
    for (size_t i = 0; i < glyphs.size(); ++i)
        EXPECT_EQ(glyphs[i].colour, colours[i]) << i;
    EXPECT_LT(glyphs[0].from.x(), glyphs[1].from.x());
    EXPECT_EQ(LinesIn(dc, Colours::Blue),
              (std::vector<Segment>{{ScorePoint(kGraphX, kGraphY, 10, 50), ScorePoint(kGraphX, kGraphY, 11, 30)}}));
    const auto arrows = dc.TextsEqual(QString(QChar(175)));
    ASSERT_EQ(arrows.size(), 1u);
    const QPoint p9 = ScorePoint(kGraphX, kGraphY, 9, 20);
    // The glyph's cell starts 100 twips left of the point and 150 below it: score 20 at column 9
    // lies at (7050, -5000), so the arrow is placed at (6950, -5150).
    EXPECT_EQ(arrows[0].from, QPoint(p9.x() - 100, p9.y() - 150));
}

TEST_F(SpeechDrawing, PrintingDrawsTheCurvesAtItsOwnCorner)
{
    CSpeech3 speech(nullptr, Dir());
    // Nothing is saved here: DrawSpeechGraph draws the members as they stand. Score 0 at column 0
    // lands 2500 twips below the given corner, and score 100 at column 20 lies 5000 twips to its
    // right.
    speech.m_nRightCurve1[0][0] = 0;
    speech.m_nRightCurve1[0][20] = 100;
    dc.SetMapMode(MapMode::Twips);
    speech.DrawSpeechGraph(dc, 1000, -9000);

    EXPECT_EQ(LinesIn(dc, Colours::Red), (std::vector<Segment>{{{1000, -11500}, {6000, -9000}}}));
    EXPECT_TRUE(DrewAll(dc, {{{1000, -9000}, {6000, -9000}}}));
    EXPECT_TRUE(dc.TextsEqual("Graph(1)").empty());
}

}
