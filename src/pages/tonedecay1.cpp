/*
 * Draws three kinds of result table for each ear, every one with a noise column beside it, and
 * moves the same three arrays to and from an archive. OnPaint reloads the state file into the
 * arrays and then calls the three Draw methods once per ear. Each of these works out its geometry,
 * picks the ear's records and leaves the drawing to DrawDecayTable. Reading and writing share one
 * field list, so their order cannot drift apart.
 */
#include "pages/tonedecay1.h"

#include "archive/archive.h"
#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/fields.h"
#include "pages/frequencytext.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

#include <functional>

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CToneDecay1", "OK"), 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CToneDecay1", "Cancel"), 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{189, "", "MS Sans Serif", 8, 700, 364, kControls, "CToneDecay1", true};

// ---- The tables: row 0 the headings, rows 1 … 3 the records' rows 0 … 2.
// Column 0 is the frequency (field 0), columns 1 … the record's next
// fields; the noise column shows the record's last field.
constexpr int kTableRows = CToneDecay1::kRows + 1;
// The column counts also index the records: DrawDecayTable reads fields[col] for each column, so a
// column added here needs a record field at the same index, ahead of the noise field.
constexpr int kCarhartCols = 7;
constexpr int kDecay20Cols = 6;
constexpr int kStatCols = 2;
const char* const kCarhartHeadings[kCarhartCols] = {"Freq./dBSL", "5/sec",  "10/sec", "15/sec",
                                                    "20/sec",     "25/sec", "30/sec"};
const char* const kDecay20Headings[kDecay20Cols] = {"Freq./dBSL", "20/sec", "25/sec", "30/sec", "35/sec", "40/sec"};
const char* const kStatHeadings[kStatCols] = {"Freq.", "Result"};
const char kNoiseHeading[] = "Noise";
// The Carhart noise column stands this far right of its table.
constexpr int kCarhartNoiseGap = 100;

// The 20 dB SL and STAT tables have a fixed geometry.
constexpr int kFixedFirstColWidth = 1200;
constexpr int kFixedRowHeight = 400;
constexpr int kDecay20ColWidth = 800;
// Measured from the table's left edge. The table is 1200 + 5 × 800 = 5200 wide, which leaves a gap
// of 200; a change of column count or width must be carried over here by hand.
constexpr int kDecay20NoiseOffset = 5400;
constexpr int kStatColWidth = 1400;
// The table is 1200 + 1400 = 2600 wide, so the gap is again 200.
constexpr int kStatNoiseOffset = 2800;
constexpr int kNoiseColWidth = 800;

// STAT result codes; any other leaves the cell blank. The questionable
// result reads differently on the two ears.
struct StatWord {
    std::int32_t code;
    const char* right;
    const char* left;
};
constexpr StatWord kStatWords[] = {
    {'p', "Positive", "Positive"},
    {'n', "Negative", "Negative"},
    {'q', "Question", "Questiona"},
    {'f', "False", "False"},
};

// ---- The page
constexpr int kRightX = 0;
// Twips run upward, so lower tables have smaller y. Four rows of 400 take 1600: this table ends at
// -2700, the next spans -3400 to -5000 and the last -5800 to -7400.
constexpr int kCarhartY = -1100;
constexpr int kCarhartLeftX = 8000;
constexpr int kCarhartColWidth = 800;
constexpr int kCarhartFirstColWidth = 1200;
constexpr int kCarhartRowHeight = 400;
constexpr int kDecay20Y = -3400;
constexpr int kDecay20LeftX = 8800;
constexpr int kStatY = -5800;
// Puts the left noise column at 11400 + 2800 = 14200, in line with that of the 20 dB SL table at
// 8800 + 5400.
constexpr int kStatLeftX = 11400;

// Only the empty marker gives a blank cell; a zero is a value and is shown as "0".
QString ValueText(std::int32_t value)
{
    return value == kEmptyMarker ? QString() : QString::number(value);
}

// Any character but 'r' counts as the left ear, for the colour as well as for the records chosen.
bool IsRight(char ear)
{
    return ear == 'r';
}

ColorRef EarColour(char ear)
{
    return IsRight(ear) ? EarStyle::kRightColour : EarStyle::kLeftColour;
}

// One table and its noise column from one ear's three records; valueText
// gives the text of a value column's field.
struct DecayTable {
    TableLayout table;
    TableLayout noise;
    const char* const* headings; // table.nCols of them
};

// FieldCount is deduced from the array, which lets one function serve records of different lengths
// and still find the noise as the last field. valueText applies to the value columns only; noise
// is always shown as a number or a blank.
template <int FieldCount>
void DrawDecayTable(DeviceContext& dc, const DecayTable& t, const std::int32_t (&rows)[CToneDecay1::kRows][FieldCount],
                    const FontSpec& font, ColorRef colour, const std::function<QString(std::int32_t)>& valueText)
{
    CDrawing::DrawTable(dc, t.table);
    for (int col = 0; col < t.table.nCols; ++col)
        CDrawing::DrawCellText(dc, t.table, 0, col, QString::fromLatin1(t.headings[col]), font, Colours::Black);
    for (int row = 0; row < CToneDecay1::kRows; ++row) {
        const std::int32_t(&fields)[FieldCount] = rows[row];
        // FrequencyText gets the record's row, 0 to 2, while the cell lies one row lower because
        // of the headings.
        CDrawing::DrawCellText(dc, t.table, row + 1, 0, FrequencyText(fields[0], row), font, Colours::Black);
        for (int col = 1; col < t.table.nCols; ++col)
            CDrawing::DrawCellText(dc, t.table, row + 1, col, valueText(fields[col]), font, colour);
    }
    CDrawing::DrawTable(dc, t.noise);
    CDrawing::DrawCellText(dc, t.noise, 0, 0, QString::fromLatin1(kNoiseHeading), font, Colours::Black);
    for (int row = 0; row < CToneDecay1::kRows; ++row)
        CDrawing::DrawCellText(dc, t.noise, row + 1, 0, ValueText(rows[row][FieldCount - 1]), font, colour);
}

// With a single column, the first column's width is the whole width. The row height must equal the
// neighbouring table's, or the noise values no longer line up with their frequencies.
TableLayout NoiseColumn(int x, int y, int width, int rowHeight)
{
    return TableLayout{x, y, kTableRows, 1, width, width, rowHeight};
}

// Page is deduced as const when writing and non-const when reading. The order of the arrays is the
// stored format, so changing it makes existing files load into the wrong arrays.
template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nCarhart, p.m_nDecay20, p.m_nStat);
}

}

CToneDecay1::CToneDecay1(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::DriveC)
{
    CToneDecay1::ResetState();
}

// Frequencies, noise and STAT codes get the marker too. No entry of kStatWords has that code, so
// an empty STAT result is drawn blank.
void CToneDecay1::ResetState()
{
    FillAll(m_nCarhart, kEmptyMarker);
    FillAll(m_nDecay20, kEmptyMarker);
    FillAll(m_nStat, kEmptyMarker);
}

void CToneDecay1::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CToneDecay1::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CToneDecay1::Template() const
{
    return kTemplate;
}

// Takes the layout by value and overwrites its row and column counts; the caller supplies only the
// corner, the two column widths and the row height.
void CToneDecay1::DrawCarhartTable(DeviceContext& dc, TableLayout layout, const FontSpec& font, char ear) const
{
    layout.nRows = kTableRows;
    layout.nCols = kCarhartCols;
    // On the page the right ear's column lands at 0 + 1200 + 6 × 800 + 100 = 6100 and the left
    // ear's at 14100.
    const int noiseX = layout.x + layout.nFirstColWidth + (kCarhartCols - 1) * layout.nColWidth + kCarhartNoiseGap;
    const DecayTable table{layout, NoiseColumn(noiseX, layout.y, layout.nColWidth, layout.nRowHeight),
                           kCarhartHeadings};
    DrawDecayTable(dc, table, m_nCarhart[IsRight(ear) ? 0 : 1], font, EarColour(ear), ValueText);
}

void CToneDecay1::DrawDecay20Table(DeviceContext& dc, int x, int y, char ear) const
{
    const DecayTable table{
        TableLayout{x, y, kTableRows, kDecay20Cols, kDecay20ColWidth, kFixedFirstColWidth, kFixedRowHeight},
        NoiseColumn(x + kDecay20NoiseOffset, y, kNoiseColWidth, kFixedRowHeight), kDecay20Headings};
    DrawDecayTable(dc, table, m_nDecay20[IsRight(ear) ? 0 : 1], m_fontTable, EarColour(ear), ValueText);
}

void CToneDecay1::DrawStatTable(DeviceContext& dc, int x, int y, char ear, const FontSpec& font) const
{
    const DecayTable table{
        TableLayout{x, y, kTableRows, kStatCols, kStatColWidth, kFixedFirstColWidth, kFixedRowHeight},
        NoiseColumn(x + kStatNoiseOffset, y, kNoiseColWidth, kFixedRowHeight), kStatHeadings};
    const bool right = IsRight(ear);
    // Turns a code into its word for this ear: 'n' becomes "Negative", and a code without an entry
    // gives an empty string.
    const auto resultText = [right](std::int32_t code) {
        for (const StatWord& word : kStatWords) {
            if (word.code == code)
                return QString::fromLatin1(right ? word.right : word.left);
        }
        return QString();
    };
    DrawDecayTable(dc, table, m_nStat[right ? 0 : 1], font, EarColour(ear), resultText);
}

void CToneDecay1::OnPaint(DeviceContext& dc)
{
    // Must come before the drawing, since all positions below are in twips.
    dc.SetMapMode(MapMode::Twips);
    // Every paint shows what the file holds now.
    ReloadStateFile();
    EarStyle::DrawEarTitles(dc);
    const TableLayout carhart{
        kRightX, kCarhartY, kTableRows, kCarhartCols, kCarhartColWidth, kCarhartFirstColWidth, kCarhartRowHeight};
    DrawCarhartTable(dc, carhart, m_fontTable, 'r');
    // Only x differs between the ears; copying the layout keeps both tables the same size and
    // height on the page.
    TableLayout leftCarhart = carhart;
    leftCarhart.x = kCarhartLeftX;
    DrawCarhartTable(dc, leftCarhart, m_fontTable, 'l');
    DrawDecay20Table(dc, kRightX, kDecay20Y, 'r');
    DrawDecay20Table(dc, kDecay20LeftX, kDecay20Y, 'l');
    DrawStatTable(dc, kRightX, kStatY, 'r', m_fontTable);
    DrawStatTable(dc, kStatLeftX, kStatY, 'l', m_fontTable);
}
