#include "pages/speech3.h"

#include "archive/archive.h"
#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/fields.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CSpeech3", "OK"), 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CSpeech3", "Cancel"), 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{188, "", "MS Sans Serif", 8, 700, 364, kControls, "CSpeech3", true};

// ---- The speech audiogram: 10 rows of 250 twips, 10 % each, 100 % at the
// top line; 20 columns of 250 twips, 5 dB HL each.
constexpr int kGraphRows = 10;
constexpr int kGraphCols = 20;
constexpr int kGraphCell = 250;
// Columns 0 … 20 of a curve (0 … 100 dB HL) are drawn; 21 … 24 only stored.
constexpr int kGraphPoints = kGraphCols + 1;
const char* const kGraphXLabels[kGraphPoints] = {"0", "",   "10", "",   "20", "",   "30", "",   "40", "",    "50",
                                                 "",  "60", "",   "70", "",   "80", "",   "90", "",   "dBHL"};
const char* const kGraphYLabels[kGraphRows + 1] = {"100%", "", "80", "", "60", "", "40", "", "20", "", "0"};

// ---- The page
constexpr int kGraphX = 4800;
constexpr int kGraphY = -3000;

// A result table: row 0 the headings, column 0 the captions of rows 1 and
// 2, and in each further column the results of two consecutive entries of
// m_strResult (row 1 the first, row 2 the next). The left ear's entries lie
// leftOffset further on.
struct ResultTable {
    int rightX;
    int leftX;
    int y;
    int nCols;
    int firstColWidth;
    int colWidth;
    const char* corner;      // heading of column 0 in the ear's colour; null: the ear's title
    const char* headings[5]; // of columns 1 …
    const char* captions[2]; // of rows 1 and 2
    int firstEntry[5];       // of columns 1 …
    int leftOffset;
};

constexpr int kTableRows = 3;
constexpr int kTableRowHeight = 400;

const ResultTable kResultTables[] = {
    {0,
     8000,
     -1000,
     6,
     2000,
     900,
     nullptr,
     {"SAT", "SRT", "MCL", "UCL", "D.R"},
     {"Speech Level(dB)", "Noise Level(dB)"},
     {0, 2, 4, 6, 8},
     10},
    {0, 10700, -2500, 3, 2000, 900, nullptr, {"SDS", "SP/N"}, {"Score(%)", "Noise(dB)"}, {20, 22}, 4},
    {0, 10700, -4000, 3, 2000, 900, "Graph(1)", {"PBmax", "PBmin"}, {"Score(%)", "Noise(dB)"}, {28, 32}, 8},
    {0, 10700, -5200, 3, 2000, 900, "Graph(2)", {"PBmax", "PBmin"}, {"Score(%)", "Noise(dB)"}, {30, 34}, 8},
    {0,
     10300,
     -6800,
     3,
     1800,
     1200,
     nullptr,
     {"Graph(1)", "Graph(2)"},
     {"Roll Over(%)", "Roll Over Indx"},
     {44, 46},
     4},
};

const char kRightTableTitle[] = "Right Ear";
const char kLeftTableTitle[] = "Left Ear";

// The legend of the two curves, in a box between the tables.
constexpr int kLegendLeft = 5800;
constexpr int kLegendRight = 8800;
constexpr int kLegendTop = -6000;
constexpr int kLegendBottom = -6800;
constexpr int kLegendTextX = 5900;
struct LegendLine {
    const char* text;
    int y;
};
constexpr LegendLine kLegend[] = {{"Graph(1):without hearing aid", -6100}, {"Graph(2):with hearing aid", -6500}};

struct SpeechEar {
    int offset; // of the left ear's entries: 0 for the right ear
    const char* title;
    ColorRef colour;
};

constexpr SpeechEar kRightEar{0, kRightTableTitle, EarStyle::kRightColour};
constexpr SpeechEar kLeftEar{1, kLeftTableTitle, EarStyle::kLeftColour};

void DrawResultTable(DeviceContext& dc, const ResultTable& t, const SpeechEar& ear,
                     const QString (&results)[CSpeech3::kResults], const FontSpec& font)
{
    const TableLayout layout{
        ear.offset ? t.leftX : t.rightX, t.y, kTableRows, t.nCols, t.colWidth, t.firstColWidth, kTableRowHeight};
    CDrawing::DrawTable(dc, layout);
    const char* corner = t.corner ? t.corner : ear.title;
    CDrawing::DrawCellText(dc, layout, 0, 0, QString::fromLatin1(corner), font, ear.colour);
    for (int row = 1; row < kTableRows; ++row)
        CDrawing::DrawCellText(dc, layout, row, 0, QString::fromLatin1(t.captions[row - 1]), font, Colours::Black);
    for (int col = 1; col < t.nCols; ++col) {
        CDrawing::DrawCellText(dc, layout, 0, col, QString::fromLatin1(t.headings[col - 1]), font, Colours::Black);
        const int entry = t.firstEntry[col - 1] + ear.offset * t.leftOffset;
        for (int row = 1; row < kTableRows; ++row)
            CDrawing::DrawCellText(dc, layout, row, col, results[entry + row - 1], font, ear.colour);
    }
}

void DrawLegend(DeviceContext& dc, const FontSpec& font)
{
    dc.SelectPen(PenSpec{PenStyle::Solid, 1, Colours::Black});
    const int box[][4] = {{kLegendLeft, kLegendTop, kLegendRight, kLegendTop},
                          {kLegendLeft, kLegendBottom, kLegendRight, kLegendBottom},
                          {kLegendLeft, kLegendTop, kLegendLeft, kLegendBottom},
                          {kLegendRight, kLegendTop, kLegendRight, kLegendBottom}};
    for (const auto& line : box) {
        dc.MoveTo(line[0], line[1]);
        dc.LineTo(line[2], line[3]);
    }
    dc.SelectFont(font);
    dc.SetTextColor(Colours::Black);
    for (const LegendLine& legend : kLegend)
        dc.TextOut(kLegendTextX, legend.y, QString::fromLatin1(legend.text));
}

GraphLayout SpeechGrid(int x, int y)
{
    GraphLayout grid;
    grid.x = x;
    grid.y = y;
    grid.nRows = kGraphRows;
    grid.nCols = kGraphCols;
    grid.nColWidth = kGraphCell;
    grid.nRowHeight = kGraphCell;
    for (int i = 0; i < kGraphPoints; ++i)
        grid.szXLabel[size_t(i)] = QString::fromLatin1(kGraphXLabels[i]);
    for (int i = 0; i <= kGraphRows; ++i)
        grid.szYLabel[size_t(i)] = QString::fromLatin1(kGraphYLabels[i]);
    return grid;
}

template <class Page, class Archive>
void Curves(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nRightCurve1, p.m_nRightCurve2, p.m_nLeftCurve1, p.m_nLeftCurve2);
}

template <class Page, class Archive>
void Fields(Page& p, Archive& ar, int nTexts)
{
    Curves(p, ar);
    for (int i = 0; i < nTexts; ++i)
        ar.Field(p.m_strResult[i]);
}

}

CSpeech3::CSpeech3(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::FailingDisk)
{
    // The curves have no value until a file or the instrument gives them one.
    CSpeech3::ResetState();
}

LoadResult CSpeech3::LoadState()
{
    // Without a file the page keeps what it holds.
    const LoadResult result = ReadStateFile();
    // The texts of a file that is no speech file are not results either.
    if (HeldImpossibleValues()) {
        for (QString& text : m_strResult)
            text.clear();
    }
    return result;
}

void CSpeech3::ResetState()
{
    FillAll(m_nRightCurve1, kEmptyMarker);
    FillAll(m_nRightCurve2, kEmptyMarker);
    FillAll(m_nLeftCurve1, kEmptyMarker);
    FillAll(m_nLeftCurve2, kEmptyMarker);
}

void CSpeech3::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar, kStoredResults);
}

void CSpeech3::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar, kStoredResults);
}

void CSpeech3::WriteDocumentExtras(ArchiveWriter& ar) const
{
    for (int i = kStoredResults; i < kResults; ++i)
        ar.Field(m_strResult[i]);
}

void CSpeech3::ReadDocumentExtras(ArchiveReader& ar)
{
    for (int i = kStoredResults; i < kResults; ++i)
        ar.Field(m_strResult[i]);
}

const DialogTemplate& CSpeech3::Template() const
{
    return kTemplate;
}

void CSpeech3::DrawSpeechGraph(DeviceContext& dc, int x, int y) const
{
    const GraphLayout grid = SpeechGrid(x, y);
    CDrawing::DrawGraphGrid(dc, grid, 0, QString());
    const struct {
        const std::int32_t (&curve)[2][kLevels];
        ColorRef colour;
    } curves[] = {{m_nRightCurve1, EarStyle::kRightColour},
                  {m_nRightCurve2, EarStyle::kRightColour},
                  {m_nLeftCurve1, EarStyle::kLeftColour},
                  {m_nLeftCurve2, EarStyle::kLeftColour}};
    for (const auto& c : curves)
        CDrawing::PlotSeries(dc, grid, kGraphPoints, c.curve[0], c.curve[1], c.colour, CDrawing::kLineSolid);
}

void CSpeech3::OnPaint(DeviceContext& dc)
{
    dc.SetMapMode(MapMode::Twips);
    // Every paint shows what the file holds now.
    ReloadStateFile();
    EarStyle::DrawEarTitles(dc);
    for (const ResultTable& table : kResultTables) {
        DrawResultTable(dc, table, kRightEar, m_strResult, m_fontTable);
        DrawResultTable(dc, table, kLeftEar, m_strResult, m_fontTable);
    }
    DrawLegend(dc, m_fontTable);
    DrawSpeechGraph(dc, kGraphX, kGraphY);
}
