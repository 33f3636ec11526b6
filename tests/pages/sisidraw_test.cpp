// The SISI page as drawn: four tables with their noise columns, the frequency fall-backs and the value ranges.
#include "pagedrawing.h"
#include "pagepainttest.h"

#include "pages/sisi3.h"

#include <gtest/gtest.h>

namespace {

// 1000 marks an undefined entry. It lies outside the ranges for scores and noise, so such a cell
// stays blank.
constexpr int E = 1000;

const FontSpec kTableFont{"Arial", -200, 700};
const std::vector<QString> kHeadings = {"Freq.", "Score(%)", "Result"};

// Tables of the page: frequency column 1000, the others 1400, rows 400; the
// noise column 100 to the right of the table.
TableLayout Table(int x, int y)
{
    // The width of the later columns comes before that of the first, so 1400 precedes 1000. The
    // four rows are the heading and three results.
    return {x, y, 4, 3, 1400, 1000, 400};
}

TableLayout NoiseColumn(int x, int y)
{
    // The table is 1000 + 2 * 1400 = 3800 wide, so for x = 0 the noise column starts at 3900. It
    // has a single column, and both widths are given as 1400.
    return {x + 1000 + 2 * 1400 + 100, y, 4, 1, 1400, 1400, 400};
}

struct RecordCase {
    const char* name;
    int method;
    int ear;
    int x;
    int y;
    // Four groups of three: frequency indexes, scores, noise levels and result codes, with one
    // entry per table row. Index 0 is 250 Hz here, so 5 shows as 2000 and 9 as 8000.
    SisiRecord record;
    TextGrid texts; // rows 1 … 3 of the table
    TextGrid noise; // rows 1 … 3 of the noise column
    ColorRef colour;
};

// Scores are shown from 0 to 100, noise from -199 to 199; only the four
// lower-case result codes have a word; an undefined frequency index shows
// 500, 1000 or 1500 by its row.
const RecordCase kRecords[] = {
    {"classic right",
     CSISI3::kClassic,
     CSISI3::kRight,
     0,
     -1300,
     {{0, 9, 10}, {0, 100, -1}, {-199, 199, -200}, {'p', 'n', 'P'}},
     {{"250", "0", "Positive"}, {"8000", "100", "Negative"}, {"1500", "", ""}},
     {{"-199"}, {"199"}, {""}},
     Colours::Red},
    {"classic left",
     CSISI3::kClassic,
     CSISI3::kLeft,
     8000,
     -1300,
     {{-1, 1000, 3}, {101, 1000, 50}, {200, 1000, 0}, {'q', 0xE8, 'f'}},
     {{"500", "", "Question"}, {"1000", "", ""}, {"1000", "50", "False"}},
     {{""}, {""}, {"0"}},
     Colours::Blue},
    {"non-classic right",
     CSISI3::kNonClassic,
     CSISI3::kRight,
     0,
     -3500,
     {{1, 2, 4}, {55, 65, 75}, {10, 20, 30}, {'q', 0, 'F'}},
     {{"500", "55", "Question"}, {"750", "65", ""}, {"1500", "75", ""}},
     {{"10"}, {"20"}, {"30"}},
     Colours::Red},
    {"non-classic left",
     CSISI3::kNonClassic,
     CSISI3::kLeft,
     8000,
     -3500,
     {{5, 6, 7}, {15, 25, 35}, {-5, E, 40}, {'n', 'q', 'p'}},
     {{"2000", "15", "Negative"}, {"3000", "25", "Question"}, {"4000", "35", "Positive"}},
     {{"-5"}, {""}, {"40"}},
     Colours::Blue},
};

TextGrid WithHeadings(const std::vector<QString>& headings, const TextGrid& rows)
{
    // CellsOf returns the heading row too, so it is put in front of the three expected rows before
    // the grids are compared.
    TextGrid grid{headings};
    grid.insert(grid.end(), rows.begin(), rows.end());
    return grid;
}

using SisiDrawing = PagePaintTest<CSISI3>;

TEST_F(SisiDrawing, MissingFileShowsFourTablesWithTheFallBackFrequenciesOnly)
{
    CSISI3 page(nullptr, Dir());
    page.OnPaint(dc);

    EXPECT_EQ(dc.TextsEqual("Right")[0].from, QPoint(5, 0));
    EXPECT_EQ(dc.TextsEqual("Right")[0].colour, Colours::Red);
    EXPECT_EQ(dc.TextsEqual("Left")[0].from, QPoint(8000, 0));
    EXPECT_EQ(dc.TextsEqual("Left")[0].colour, Colours::Blue);
    for (const RecordCase& r : kRecords) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(DrewAll(dc, TableLines(Table(r.x, r.y))));
        EXPECT_TRUE(DrewAll(dc, TableLines(NoiseColumn(r.x, r.y))));
        // The fall-back depends on the row alone, so all four tables must look the same when
        // nothing is stored.
        EXPECT_EQ(TextsOf(CellsOf(dc, Table(r.x, r.y))),
                  WithHeadings(kHeadings, {{"500", "", ""}, {"1000", "", ""}, {"1500", "", ""}}));
        EXPECT_EQ(TextsOf(CellsOf(dc, NoiseColumn(r.x, r.y))), (TextGrid{{"Noise"}, {""}, {""}, {""}}));
    }
    // With its noise column a table spans 5300 twips.
    EXPECT_EQ(NoiseColumn(8000, 0).Right(), 8000 + 5300);
}

TEST_F(SisiDrawing, EachRecordIsShownInItsTableWithinTheRanges)
{
    {
        // The writing object lives only in this block. The page painted below is a new one, so
        // what it shows must have come through the file.
        CSISI3 sisi(nullptr, Dir());
        // All four records are stored before the single save, so a record written to another's
        // place would show up in the wrong table.
        for (const RecordCase& r : kRecords)
            sisi.m_record[r.method][r.ear] = r.record;
        ASSERT_TRUE(sisi.SaveState());
    }
    CSISI3 page(nullptr, Dir());
    page.OnPaint(dc);

    for (const RecordCase& r : kRecords) {
        SCOPED_TRACE(r.name);
        const CellGrid cells = CellsOf(dc, Table(r.x, r.y));
        EXPECT_EQ(TextsOf(cells), WithHeadings(kHeadings, r.texts));
        const CellGrid noise = CellsOf(dc, NoiseColumn(r.x, r.y));
        EXPECT_EQ(TextsOf(noise), WithHeadings({"Noise"}, r.noise));
        // Headings and frequencies stay black; only the measured values take the ear's colour.
        EXPECT_EQ(cells[0][1].colour, Colours::Black);
        EXPECT_EQ(cells[1][0].colour, Colours::Black);
        EXPECT_EQ(cells[3][0].font, kTableFont);
        for (int row = 1; row <= 3; ++row) {
            // Frequencies in column 0 are left out because they are black. Values out of range
            // give blank cells, for which no colour is required.
            for (const DrawnItem& cell : {cells[size_t(row)][1], cells[size_t(row)][2], noise[size_t(row)][0]})
                EXPECT_TRUE(cell.text.isEmpty() || cell.colour == r.colour) << cell.text.toStdString();
        }
    }
}

TEST_F(SisiDrawing, PrintingDrawsOneTableWithItsOwnLayoutAndFont)
{
    CSISI3 sisi(nullptr, Dir());
    // The record is neither saved nor loaded: printing draws what the object holds in memory.
    sisi.m_record[CSISI3::kNonClassic][CSISI3::kLeft] = kRecords[3].record;
    const FontSpec printFont{"Arial", -160, 400};
    dc.SetMapMode(MapMode::Twips);
    // Rows and columns come from the operation, not from the caller.
    sisi.DrawSisiTable(dc, TableLayout{500, -9000, 0, 0, 1200, 900, 300}, printFont, 'n', 'l');

    const TableLayout table{500, -9000, 4, 3, 1200, 900, 300};
    // The noise column follows the caller's widths: 500 + 900 + 2 * 1200 + 100 = 3900. Only the
    // gap of 100 is the same as on the page.
    const TableLayout noise{500 + 900 + 2400 + 100, -9000, 4, 1, 1200, 1200, 300};
    EXPECT_TRUE(DrewAll(dc, TableLines(table)));
    EXPECT_TRUE(DrewAll(dc, TableLines(noise)));
    EXPECT_EQ(TextsOf(CellsOf(dc, table)), WithHeadings(kHeadings, kRecords[3].texts));
    EXPECT_EQ(TextsOf(CellsOf(dc, noise)), WithHeadings({"Noise"}, kRecords[3].noise));
    // The font is the caller's, but the colour still follows from the ear.
    EXPECT_EQ(CellsOf(dc, table)[1][1].font, printFont);
    EXPECT_EQ(CellsOf(dc, table)[1][1].colour, Colours::Blue);
}

}
