#include "pages/ablb2.h"

#include "archive/archive.h"
#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/fields.h"
#include "pages/frequencytext.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CABLB2", "OK"), 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CABLB2", "Cancel"), 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{190, "", "MS Sans Serif", 8, 700, 364, kControls, "CABLB2", true};

// ---- A ladder: one column between the reference line (left) and the
// variable line (right); 23 rows, 5 dB each, 0 dB on the top line.
constexpr int kLadderRows = CABLB2::kSteps - 1;
constexpr int kLadderCols = 1;
constexpr int kDecibelsPerStep = 5;
const char* const kLadderXLabels[kLadderCols + 1] = {"Ref.", "Var."};
const char* const kLadderYLabels[kLadderRows + 1] = {"dB", "", "10", "", "20", "", "30", "", "40",  "", "50",  "",
                                                     "60", "", "70", "", "80", "", "90", "", "100", "", "110", ""};
// A rung is a series of two points: the reference level, the matched level.
constexpr int kRungPoints = 2;

// ---- The balance plot: 22 x 22 cells, reference level across (5 dB a
// column from 0), matched level up (5 dB a row, 110 dB on the top line).
// Step 23 (115 dB) lies beyond it and is not plotted.
constexpr int kPlotCells = 22;
constexpr int kPlotPoints = kPlotCells + 1;
const char* const kPlotXLabels[kPlotCells + 1] = {"0",  "", "10", "", "20", "", "30", "", "40",  "", "50", "",
                                                  "60", "", "70", "", "80", "", "90", "", "100", "", "Ref"};
const char* const kPlotYLabels[kPlotCells + 1] = {"Var.", "", "100", "", "90", "", "80", "", "70", "", "60", "",
                                                  "50",   "", "40",  "", "30", "", "20", "", "10", "", "0"};

// Row r of a block is drawn in this colour, on the ladders and the plot.
constexpr ColorRef kRowColours[CABLB2::kRows] = {Colours::Green, Colours::Red, Colours::Blue};

// ---- The page: a right reference ear on the left half, a left one on the right half.
struct PageSide {
    int titleX;
    const char* title;
    ColorRef titleColour;
    int ladderX[CABLB2::kRows];
    int plotX;
};
constexpr PageSide kRightReference{
    EarStyle::kRightTitleX, EarStyle::kRightTitle, EarStyle::kRightColour, {400, 1500, 2600}, 3900};
constexpr PageSide kLeftReference{9000, EarStyle::kLeftTitle, EarStyle::kLeftColour, {8300, 9400, 10500}, 11600};
constexpr int kGraphY = -1000;
constexpr int kLadderColWidth = 600;
constexpr int kLadderRowHeight = 225;
constexpr int kPlotCell = 175;
const char kLadderUnit[] = "Hz";

template <std::size_t N>
void SetLabels(std::array<QString, GraphLayout::kLabelSlots>& target, const char* const (&labels)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        target[i] = QString::fromLatin1(labels[i]);
}

GraphLayout Grid(int x, int y, int rows, int cols, int colWidth, int rowHeight)
{
    GraphLayout grid;
    grid.x = x;
    grid.y = y;
    grid.nRows = rows;
    grid.nCols = cols;
    grid.nColWidth = colWidth;
    grid.nRowHeight = rowHeight;
    return grid;
}

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nRefEar, p.m_nFreq, p.m_nLevel, p.m_nCopyFreq, p.m_nCopyLevel);
}

}

CABLB2::CABLB2(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::Silent)
{
    // Values for whatever a damaged file does not hold.
    CABLB2::ResetState();
    CABLB2::LoadState();
}

LoadResult CABLB2::LoadState()
{
    const LoadResult result = CExamPage::LoadState();
    BuildFrequencyTexts();
    return result;
}

void CABLB2::ResetState()
{
    m_nRefEar = 0;
    FillAll(m_nFreq, 0);
    FillAll(m_nCopyFreq, 0);
    FillAll(m_nLevel, kEmptyMarker);
    FillAll(m_nCopyLevel, kEmptyMarker);
}

void CABLB2::BuildFrequencyTexts()
{
    for (int row = 0; row < kRows; ++row) {
        m_strFreq[kMeasured][row] = FrequencyText(m_nFreq[row], row);
        m_strFreq[kCopy][row] = FrequencyText(m_nCopyFreq[row], row);
    }
}

void CABLB2::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CABLB2::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CABLB2::Template() const
{
    return kTemplate;
}

void CABLB2::DrawLadder(const std::int32_t levels[kSteps], int x, int y, int colWidth, int rowHeight, DeviceContext& dc,
                        const QString& label, ColorRef colour)
{
    GraphLayout grid = Grid(x, y, kLadderRows, kLadderCols, colWidth, rowHeight);
    SetLabels(grid.szXLabel, kLadderXLabels);
    SetLabels(grid.szYLabel, kLadderYLabels);
    CDrawing::DrawGraphGrid(dc, grid, 1, label);
    for (int step = 0; step < kSteps; ++step) {
        if (levels[step] == kEmptyMarker)
            continue;
        const int rung[kRungPoints] = {kDecibelsPerStep * step, levels[step]};
        CDrawing::PlotSeries(dc, grid, kRungPoints, rung, nullptr, colour, CDrawing::kLineSolid);
    }
}

void CABLB2::DrawBalancePlot(const std::int32_t levels[kRows][kSteps], int x, int y, int cellW, int cellH,
                             DeviceContext& dc)
{
    GraphLayout grid = Grid(x, y, kPlotCells, kPlotCells, cellW, cellH);
    SetLabels(grid.szXLabel, kPlotXLabels);
    SetLabels(grid.szYLabel, kPlotYLabels);
    CDrawing::DrawGraphGrid(dc, grid, 0, QString());
    for (int row = 0; row < kRows; ++row)
        CDrawing::PlotSeries(dc, grid, kPlotPoints, levels[row], nullptr, kRowColours[row], CDrawing::kLineSolid);
}

void CABLB2::OnPaint(DeviceContext& dc)
{
    dc.SetMapMode(MapMode::Twips);
    // Every paint shows what the file holds now.
    ReloadStateFile();
    const bool rightReference = m_nRefEar == 0;
    const PageSide& side = rightReference ? kRightReference : kLeftReference;
    EarStyle::DrawTitle(dc, side.titleX, QString::fromLatin1(side.title), side.titleColour);
    if (!rightReference) {
        for (int row = 0; row < kRows; ++row)
            std::copy(std::begin(m_nLevel[row]), std::end(m_nLevel[row]), m_nCopyLevel[row]);
    }
    const auto& block = rightReference ? m_nLevel : m_nCopyLevel;
    for (int row = 0; row < kRows; ++row) {
        // Both sides are titled with the frequencies the instrument measured.
        const QString label = m_strFreq[kMeasured][row] + QLatin1String(kLadderUnit);
        DrawLadder(block[row], side.ladderX[row], kGraphY, kLadderColWidth, kLadderRowHeight, dc, label,
                   kRowColours[row]);
    }
    DrawBalancePlot(block, side.plotX, kGraphY, kPlotCell, kPlotCell, dc);
}
