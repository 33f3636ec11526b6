/*
 * Draws one table per method and ear from m_record, each with a detached noise column, and
 * archives that same record. OnPaint reloads the state file first, then hands each position to
 * DrawSisiTable, which picks the record and turns its values into cell text. Values out of range
 * or unknown become blank cells, so an empty record still draws complete tables.
 */
#include "pages/sisi3.h"

#include "archive/archive.h"
#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/fields.h"
#include "pages/frequencytext.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CSISI3", "OK"), 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CSISI3", "Cancel"), 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{191, "", "MS Sans Serif", 8, 700, 364, kControls, "CSISI3", true};

// ---- A table: the headings, then rows 1 … 3 for the record's rows 0 … 2.
constexpr int kTableRows = 4;
constexpr int kTableCols = 3;
constexpr int kFrequencyCol = 0;
constexpr int kScoreCol = 1;
constexpr int kResultCol = 2;
const char* const kHeadings[kTableCols] = {"Freq.", "Score(%)", "Result"};
const char kNoiseHeading[] = "Noise";
// The noise column stands this far right of the table.
constexpr int kNoiseGap = 100;

// Scores outside 0 … 100 and noise levels outside -199 … 199 are not shown.
constexpr int kMinScore = 0;
constexpr int kMaxScore = 100;
// Exclusive on both sides, unlike kMaxScore: 199 is shown, 200 is not.
constexpr int kNoiseLimit = 200;

struct ResultWord {
    std::uint8_t code;
    const char* text;
};
// Any other code (the empty marker 0xE8 among them) leaves the cell blank.
constexpr ResultWord kResultWords[] = {{'p', "Positive"}, {'n', "Negative"}, {'q', "Question"}, {'f', "False"}};

// The match is case-sensitive: 'p' gives "Positive", 'P' gives a blank cell.
QString ResultText(std::uint8_t code)
{
    for (const ResultWord& word : kResultWords) {
        if (word.code == code)
            return QString::fromLatin1(word.text);
    }
    return QString();
}

// A score of 0 is a real result and prints "0"; the empty marker, 1000, lies above the range and
// so needs no test of its own.
QString ScoreText(std::int32_t score)
{
    return score >= kMinScore && score <= kMaxScore ? QString::number(score) : QString();
}

QString NoiseText(std::int32_t noise)
{
    return noise > -kNoiseLimit && noise < kNoiseLimit ? QString::number(noise) : QString();
}

// ---- The page: frequency column 1000, score and result columns 1400, rows 400.
constexpr int kRightX = 0;
constexpr int kLeftX = 8000;
constexpr int kClassicY = -1300;
// Twips grow upwards, so lower on the page is more negative. The upper tables end at -1300 - 4 *
// 400 = -2900, which leaves 600 twips above these.
constexpr int kNonClassicY = -3500;
constexpr int kFrequencyColWidth = 1000;
constexpr int kColWidth = 1400;
constexpr int kRowHeight = 400;

struct PageTable {
    int x;
    int y;
    char method;
    char ear;
};
constexpr PageTable kPageTables[] = {
    {kRightX, kClassicY, 'c', 'r'},
    {kLeftX, kClassicY, 'c', 'l'},
    {kRightX, kNonClassicY, 'n', 'r'},
    {kLeftX, kNonClassicY, 'n', 'l'},
};

// Page is deduced const for writing and non-const for reading, so one body fixes the order for
// both. Changing the loops or the argument order would make existing files read into the wrong
// members.
template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    for (auto& method : p.m_record)
        for (auto& ear : method)
            ArchiveFields(ar, ear.nFreq, ear.nScore, ear.nNoise, ear.nResult);
}

}

CSISI3::CSISI3(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::Disk)
{
    CSISI3::ResetState();
}

void CSISI3::ResetState()
{
    for (auto& method : m_record) {
        for (auto& ear : method) {
            FillAll(ear.nFreq, kEmptyMarker);
            FillAll(ear.nScore, kEmptyMarker);
            FillAll(ear.nNoise, kEmptyMarker);
            // Results are single bytes and cannot hold 1000, hence a marker of their own; 0xE8 is
            // the low byte of 1000 (0x3E8).
            FillAll(ear.nResult, kEmptyResult);
        }
    }
}

void CSISI3::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CSISI3::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CSISI3::Template() const
{
    return kTemplate;
}

// The layout is a copy whose row and column counts are overwritten, so the caller decides only
// position and cell sizes. The mapping mode is left to the caller too.
void CSISI3::DrawSisiTable(DeviceContext& dc, TableLayout layout, const FontSpec& font, char method, char ear) const
{
    layout.nRows = kTableRows;
    layout.nCols = kTableCols;
    CDrawing::DrawTable(dc, layout);
    for (int col = 0; col < kTableCols; ++col)
        CDrawing::DrawCellText(dc, layout, 0, col, QString::fromLatin1(kHeadings[col]), font, Colours::Black);

    // On the page's right-ear tables this is 0 + 1000 + 2 * 1400 + 100 = 3900; the noise column
    // then ends at 5300, clear of the left-ear tables at 8000.
    const int noiseX = layout.x + layout.nFirstColWidth + 2 * layout.nColWidth + kNoiseGap;
    const TableLayout noise{noiseX, layout.y, kTableRows, 1, layout.nColWidth, layout.nColWidth, layout.nRowHeight};
    CDrawing::DrawTable(dc, noise);
    CDrawing::DrawCellText(dc, noise, 0, 0, QString::fromLatin1(kNoiseHeading), font, Colours::Black);

    const bool right = ear == 'r';
    // Only 'c' and 'r' are tested: any other method code selects the non-classic record, any other
    // ear code the left ear.
    const SisiRecord& record = m_record[method == 'c' ? kClassic : kNonClassic][right ? kRight : kLeft];
    const ColorRef colour = right ? EarStyle::kRightColour : EarStyle::kLeftColour;
    // Table row 0 holds the headings, so record row 0 lands in table row 1 and record row 2 in
    // table row 3.
    for (int row = 0; row < kTableRows - 1; ++row) {
        CDrawing::DrawCellText(dc, layout, row + 1, kFrequencyCol, FrequencyText(record.nFreq[row], row), font,
                               Colours::Black);
        CDrawing::DrawCellText(dc, layout, row + 1, kScoreCol, ScoreText(record.nScore[row]), font, colour);
        CDrawing::DrawCellText(dc, layout, row + 1, kResultCol, ResultText(record.nResult[row]), font, colour);
    }
    for (int row = 0; row < kTableRows - 1; ++row)
        CDrawing::DrawCellText(dc, noise, row + 1, 0, NoiseText(record.nNoise[row]), font, colour);
}

void CSISI3::OnPaint(DeviceContext& dc)
{
    dc.SetMapMode(MapMode::Twips);
    // Every paint shows what the file holds now.
    ReloadStateFile();
    EarStyle::DrawEarTitles(dc);
    for (const PageTable& table : kPageTables) {
        const TableLayout layout{table.x, table.y, kTableRows, kTableCols, kColWidth, kFrequencyColWidth, kRowHeight};
        DrawSisiTable(dc, layout, m_fontTable, table.method, table.ear);
    }
}
