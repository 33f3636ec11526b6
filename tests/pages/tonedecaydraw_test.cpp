// The tone decay page as drawn: six tables with their noise columns, blanks only for 1000, the STAT words.
#include "pagedrawing.h"
#include "pagepainttest.h"

#include "pages/tonedecay1.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A stored 1000 leaves its cell blank; 0 and negative values are shown.
constexpr int E = 1000;

const FontSpec kTableFont{"Arial", -200, 700};
const std::vector<QString> kCarhartHeadings = {"Freq./dBSL", "5/sec", "10/sec", "15/sec", "20/sec", "25/sec", "30/sec"};
const std::vector<QString> kDecay20Headings = {"Freq./dBSL", "20/sec", "25/sec", "30/sec", "35/sec", "40/sec"};
const std::vector<QString> kStatHeadings = {"Freq.", "Result"};

// A table and the one-column noise table to its right. The gap is 100 twips for Carhart (1200 + 6
// x 800 = 6000, noise at 6100) and 200 for the others (1200 + 5 x 800 = 5200, noise at 5400).
struct TableCase {
    const char* name;
    TableLayout table;
    TableLayout noise;
    std::vector<QString> headings;
    ColorRef colour;
};

// The order matters: right and left alternate, the expected texts further down run parallel to it,
// and other tests pick the STAT tables as 4 and 5.
const TableCase kTables[] = {
    {"Carhart right",
     {0, -1100, 4, 7, 800, 1200, 400},
     {0 + 6000 + 100, -1100, 4, 1, 800, 800, 400},
     kCarhartHeadings,
     Colours::Red},
    {"Carhart left",
     {8000, -1100, 4, 7, 800, 1200, 400},
     {8000 + 6000 + 100, -1100, 4, 1, 800, 800, 400},
     kCarhartHeadings,
     Colours::Blue},
    {"20 dB SL right",
     {0, -3400, 4, 6, 800, 1200, 400},
     {5400, -3400, 4, 1, 800, 800, 400},
     kDecay20Headings,
     Colours::Red},
    {"20 dB SL left",
     {8800, -3400, 4, 6, 800, 1200, 400},
     {8800 + 5400, -3400, 4, 1, 800, 800, 400},
     kDecay20Headings,
     Colours::Blue},
    {"STAT right", {0, -5800, 4, 2, 1400, 1200, 400}, {2800, -5800, 4, 1, 800, 800, 400}, kStatHeadings, Colours::Red},
    {"STAT left",
     {11400, -5800, 4, 2, 1400, 1200, 400},
     {11400 + 2800, -5800, 4, 1, 800, 800, 400},
     kStatHeadings,
     Colours::Blue},
};

// A table's expected texts: the headings, then the given rows.
TextGrid Grid(const std::vector<QString>& headings, const TextGrid& rows)
{
    TextGrid grid{headings};
    grid.insert(grid.end(), rows.begin(), rows.end());
    return grid;
}

TextGrid FallBackRows(int nCols)
{
    TextGrid rows;
    for (const char* frequency : {"500", "1000", "1500"}) {
        rows.emplace_back(size_t(nCols));
        rows.back()[0] = frequency;
    }
    return rows;
}

// Fills the leading rows of one ear's table and pads each short row with 1000, so {10} means a 10
// followed by blanks. Rows beyond the list keep what they had. The array's size is deduced from
// the argument; the list must not have more rows than R or more values in a row than F, since the
// copy goes by the list's length.
template <std::size_t R, std::size_t F>
void Set(std::int32_t (&rows)[R][F], std::initializer_list<std::initializer_list<int>> values)
{
    std::size_t r = 0;
    for (const auto& row : values) {
        std::fill(std::begin(rows[r]), std::end(rows[r]), E);
        std::copy(row.begin(), row.end(), rows[r]);
        ++r;
    }
}

using ToneDecayDrawing = PagePaintTest<CToneDecay1>;

TEST_F(ToneDecayDrawing, MissingFileShowsSixTablesWithTheFallBackFrequenciesOnly)
{
    // Nothing was saved in the directory, so the page has no state to read and each row takes its
    // fall-back frequency: 500, 1000 and 1500 by position.
    CToneDecay1 page(nullptr, Dir());
    page.OnPaint(dc);

    EXPECT_EQ(dc.TextsEqual("Right")[0].from, QPoint(5, 0));
    EXPECT_EQ(dc.TextsEqual("Right")[0].colour, Colours::Red);
    EXPECT_EQ(dc.TextsEqual("Left")[0].from, QPoint(8000, 0));
    EXPECT_EQ(dc.TextsEqual("Left")[0].colour, Colours::Blue);
    for (const TableCase& t : kTables) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(DrewAll(dc, TableLines(t.table)));
        EXPECT_TRUE(DrewAll(dc, TableLines(t.noise)));
        EXPECT_EQ(TextsOf(CellsOf(dc, t.table)), Grid(t.headings, FallBackRows(t.table.nCols)));
        EXPECT_EQ(TextsOf(CellsOf(dc, t.noise)), (TextGrid{{"Noise"}, {""}, {""}, {""}}));
    }
    // The left ear's blocks end at 14900 (Carhart) and 15000 twips.
    EXPECT_EQ(kTables[1].noise.Right(), 14900);
    EXPECT_EQ(kTables[3].noise.Right(), 15000);
    EXPECT_EQ(kTables[5].noise.Right(), 15000);
}

TEST_F(ToneDecayDrawing, EveryValueButThousandIsShownNegativeOnesToo)
{
    CToneDecay1 decay(nullptr, Dir());
    decay.ResetState();
    // In a row the first value is an index into the frequencies, the last is the noise, and the
    // ones between fill the columns. Index 0 is 250 and 9 is 8000; a value outside that range
    // falls back on the row's own frequency, so 10 in the second row reads 1000 and -1 in the
    // third reads 1500.
    Set(decay.m_nCarhart[0], {{0, 60, 60, 0, -10, E, 5, 30}, {10}, {-1, E, E, E, E, E, E, -5}});
    Set(decay.m_nCarhart[1], {{9, 1, 2, 3, 4, 5, 6, 7}, {1000}, {5, 45}});
    Set(decay.m_nDecay20[0], {{3, 60, 45, 30, 15, 0, 35}, {7}, {1}});
    Set(decay.m_nDecay20[1], {{-5, E, E, E, E, -1, 40}, {2, -20}, {8, E, E, E, E, E, 0}});
    // STAT rows hold the frequency index, a letter code and the noise: {3, 'p', 50} reads 1000,
    // Positive and 50.
    Set(decay.m_nStat[0], {{3, 'p', 50}, {5, 'q', E}, {7, 'f', -5}});
    Set(decay.m_nStat[1], {{3, 'q', 0}, {5, 'n', E}, {6, 0, E}});
    PaintSaved(decay);

    const struct {
        TextGrid texts;
        TextGrid noise;
    } expected[] = {
        {{{"250", "60", "60", "0", "-10", "", "5"}, {"1000", "", "", "", "", "", ""}, {"1500", "", "", "", "", "", ""}},
         {{"30"}, {""}, {"-5"}}},
        {{{"8000", "1", "2", "3", "4", "5", "6"}, {"1000", "", "", "", "", "", ""}, {"2000", "45", "", "", "", "", ""}},
         {{"7"}, {""}, {""}}},
        {{{"1000", "60", "45", "30", "15", "0"}, {"4000", "", "", "", "", ""}, {"500", "", "", "", "", ""}},
         {{"35"}, {""}, {""}}},
        {{{"500", "", "", "", "", "-1"}, {"750", "-20", "", "", "", ""}, {"6000", "", "", "", "", ""}},
         {{"40"}, {""}, {"0"}}},
        {{{"1000", "Positive"}, {"2000", "Question"}, {"4000", "False"}}, {{"50"}, {""}, {"-5"}}},
        {{{"1000", "Questiona"}, {"2000", "Negative"}, {"3000", ""}}, {{"0"}, {""}, {""}}},
    };
    for (size_t i = 0; i < std::size(kTables); ++i) {
        const TableCase& t = kTables[i];
        SCOPED_TRACE(t.name);
        const CellGrid cells = CellsOf(dc, t.table);
        const CellGrid noise = CellsOf(dc, t.noise);
        EXPECT_EQ(TextsOf(cells), Grid(t.headings, expected[i].texts));
        EXPECT_EQ(TextsOf(noise), Grid({"Noise"}, expected[i].noise));
        // Headings and frequencies black, values and noise in the ear's colour.
        for (size_t row = 0; row < cells.size(); ++row) {
            for (size_t col = 0; col < cells[row].size(); ++col) {
                const DrawnItem& cell = cells[row][col];
                if (cell.text.isEmpty())
                    continue;
                EXPECT_EQ(cell.colour, row == 0 || col == 0 ? Colours::Black : t.colour) << row << col;
                EXPECT_EQ(cell.font, kTableFont);
            }
        }
        // Each table's first row was given a noise value, so this cell has text in all six.
        EXPECT_EQ(noise[1][0].colour, t.colour);
    }
}

TEST_F(ToneDecayDrawing, StatResultCodesReadAsTheirWordsOnEachEar)
{
    const struct {
        // Codes are compared as whole integers and by case: 'P' gives no word, and neither does
        // 113 + 256, whose low byte alone equals 'q'.
        int code;
        const char* right;
        const char* left;
    } cases[] = {
        {'p', "Positive", "Positive"},
        {'n', "Negative", "Negative"},
        {'q', "Question", "Questiona"},
        {'f', "False", "False"},
        {0, "", ""},
        {1000, "", ""},
        {'P', "", ""},
        {113 + 256, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        dc.Clear();
        CToneDecay1 decay(nullptr, Dir());
        decay.m_nStat[0][1][1] = c.code;
        decay.m_nStat[1][1][1] = c.code;
        PaintSaved(decay);
        EXPECT_EQ(TextsOf(CellsOf(dc, kTables[4].table))[2][1], c.right);
        EXPECT_EQ(TextsOf(CellsOf(dc, kTables[5].table))[2][1], c.left);
    }
}

TEST_F(ToneDecayDrawing, PaintShowsTheFileNotUnsavedValues)
{
    CToneDecay1 decay(nullptr, Dir());
    // Saving first puts the 1000 into the file. OnPaint then reads the state again, which replaces
    // the 42 both on the page and in the member; tests that set values and paint the page
    // therefore go through PaintSaved.
    ASSERT_TRUE(decay.SaveState());
    decay.m_nCarhart[0][0][1] = 42;
    decay.OnPaint(dc);
    EXPECT_TRUE(dc.TextsEqual("42").empty());
    EXPECT_EQ(decay.m_nCarhart[0][0][1], E);
}

TEST_F(ToneDecayDrawing, PrintingDrawsCarhartAndStatWithItsOwnPlacesAndFont)
{
    CToneDecay1 decay(nullptr, Dir());
    Set(decay.m_nCarhart[1], {{2, 10, 20, 30, 40, 50, 60, 70}});
    Set(decay.m_nStat[1], {{2, 'q', 55}});
    const FontSpec printFont{"Arial", -160, 400};
    dc.SetMapMode(MapMode::Twips);
    // The layout passed in has 0 rows and 0 columns: only its place and cell sizes count, and the
    // table still comes out as 4 by 7. Both print calls draw the members directly, with no save
    // before.
    decay.DrawCarhartTable(dc, TableLayout{300, -9000, 0, 0, 700, 1100, 300}, printFont, 'x');
    decay.DrawStatTable(dc, 300, -11000, 'l', printFont);

    const TableLayout carhart{300, -9000, 4, 7, 700, 1100, 300};
    // The noise table starts 100 twips past the last column, at 300 + 1100 + 6 x 700 + 100 = 5700,
    // and its width follows the column width passed in.
    const TableLayout carhartNoise{300 + 1100 + 6 * 700 + 100, -9000, 4, 1, 700, 700, 300};
    // DrawStatTable gets only a corner, so its cell sizes remain those of the page.
    const TableLayout stat{300, -11000, 4, 2, 1400, 1200, 400};
    EXPECT_TRUE(DrewAll(dc, TableLines(carhart)));
    EXPECT_TRUE(DrewAll(dc, TableLines(carhartNoise)));
    EXPECT_TRUE(DrewAll(dc, TableLines(stat)));
    const CellGrid cells = CellsOf(dc, carhart);
    EXPECT_EQ(TextsOf(cells)[1], (std::vector<QString>{"750", "10", "20", "30", "40", "50", "60"}));
    EXPECT_EQ(TextsOf(CellsOf(dc, carhartNoise))[1][0], "70");
    EXPECT_EQ(cells[1][1].font, printFont);
    EXPECT_EQ(cells[1][1].colour, Colours::Blue); // any ear but 'r' is the left one
    EXPECT_EQ(TextsOf(CellsOf(dc, stat))[1], (std::vector<QString>{"750", "Questiona"}));
}

}
