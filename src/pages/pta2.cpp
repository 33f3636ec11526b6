/*
 * Draws the pure-tone page in twips: an audiogram, a frequency table and an averages table for
 * either ear, with a symbol legend and row captions between them. OnPaint first reloads the state
 * file into the page's members, then puts the same thresholds into words for a screen reader, and
 * only then draws. RightEar and LeftEar bundle references to one side's members with its colour
 * and letter, so that one set of helpers serves both ears. DrawAudiograms, AudiogramGrid and
 * PlotEar take positions or a grid from their caller and draw the members as they stand, without
 * reading the file.
 */
#include "pages/pta2.h"

#include "archive/archive.h"
#include "pages/audiogramlegend.h"
#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/fields.h"
#include "pages/glyphtable.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

#include <QCoreApplication>
#include <QPoint>
#include <QWidget>

#include <array>
#include <iterator>

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CPTA2", "OK"), 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CPTA2", "Cancel"), 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{187, "", "MS Sans Serif", 8, 700, 364, kControls, "CPTA2", true};

// One list serves both directions: WriteFields passes a const page and ReadFields a mutable one,
// so writing and reading cannot drift apart. The order is the file's layout; moving a member here
// would make existing files load into the wrong fields.
template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nRightAC, p.m_nLeftAC, p.m_nRightSeries2, p.m_nLeftSeries2, p.m_nRightSeries3,
                  p.m_nLeftSeries3, p.m_nRightNoise, p.m_nLeftNoise, p.m_strRightAve2, p.m_strRightAve3,
                  p.m_strLeftAve2, p.m_strLeftAve3);
}

// ---- The audiogram: 29 rows of 146 twips, row r standing for -15 + 5 r dB HL
// (row 1 -10, row 27 120, the bottom line 130); 14 columns of 342 twips.
constexpr int kGridRows = 29;
constexpr int kGridCols = 14;
// With 14 columns of 342 and 29 rows of 146, a grid is 4788 twips wide and 4234 high.
constexpr int kGridColWidth = 342;
constexpr int kGridRowHeight = 146;
// A series has one point per vertical line.
constexpr int kPoints = kGridCols + 1;
// The vertical line of frequency indexes 0 … 10 (125 … 8000 Hz); index 11 is never drawn.
constexpr int kPointOfFrequency[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13};

const char* const kXLabels[kPoints] = {"", ".125", "", ".250", "", ".500", "", "1", "", "2", "", "4", "", "8", "KHZ"};
const char* const kYLabels[kGridRows + 1] = {"dBHL", "-10", "", "0",   "", "10",  "", "20",  "", "30",
                                             "",     "40",  "", "50",  "", "60",  "", "70",  "", "80",
                                             "",     "90",  "", "100", "", "110", "", "120", "", ""};

// The pale letter behind each audiogram, placed by grid column and row.
struct BackgroundLetter {
    const char* text;
    ColorRef colour;
    int column;
};
constexpr int kLetterRow = 21;
constexpr BackgroundLetter kRightLetter{"R", Rgb(255, 200, 200), 11};
constexpr BackgroundLetter kLeftLetter{"L", Rgb(200, 200, 255), 12};

// ---- The page
constexpr int kRightGridX = 550;
constexpr int kLeftGridX = 8500;
// In twips y grows upwards, so places further down the page are more negative. The grids end at
// -900 - 4234 = -5134, which leaves room above the legend at -5550.
constexpr int kGridY = -900;
// The symbols' legend, centred under the two audiograms, between their
// frequency labels and the tables.
constexpr int kLegendTop = -5550;

// Frequency tables: row 0 the frequencies in kHz, row 1 the first series'
// levels, row 2 the noise levels. Column c shows frequency index c + 1:
// 125 Hz is on the audiograms only.
constexpr int kRightTableX = 0;
constexpr int kLeftTableX = 8000;
constexpr int kFrequencyTableY = -6500;
constexpr int kFrequencyColumns = 10;
constexpr int kFrequencyColWidth = 550;
constexpr int kRowHeight = 400;
constexpr int kFirstTabulatedFrequency = 1;
constexpr int kLevelRow = 1;
constexpr int kNoiseRow = 2;
// Column c must name the frequency of index c + 1; a heading moved here would stand over another
// frequency's level.
const char* const kFrequencyHeadings[kFrequencyColumns] = {".250", ".500", ".750", "1", "1.5", "2", "3", "4", "6", "8"};

// The row captions between the two frequency tables.
struct Caption {
    const char* text;
    int y;
};
constexpr int kCaptionX = 6200;
// Each y lies 100 twips below the top of its table row: the rows start at -6500, -6900 and -7300.
// A change of kFrequencyTableY or kRowHeight has to be followed here by hand.
constexpr Caption kRowCaptions[] = {{"Frequency", -6600}, {"AC(dB)", -7000}, {"Noise(dB)", -7400}};

// Averages tables: the headings, then the instrument's averages with their unit.
constexpr int kRightAveragesX = 5;
constexpr int kLeftAveragesX = 9500;
constexpr int kAveragesY = -8000;
constexpr int kAveragesColWidth = 2000;
const char* const kAverageHeadings[] = {"PT Ave.(2 Freq.)", "PT Ave.(3 Freq.)"};
// The instrument's text for "no average": the cell stays empty. Any other
// text, the empty one included, is shown with the unit.
const char kAbsentAverage[] = "1000";
const char kAverageUnit[] = " dB";

// One ear's members and look.
struct PtaEar {
    // In the two-row arrays row 0 holds the levels and row 1 the symbol codes. All data members
    // are references into the page, so a PtaEar must not outlive it.
    const std::int32_t (&ac)[2][CPTA2::kFrequencies];
    const std::int32_t (&series2)[2][CPTA2::kFrequencies];
    const std::int32_t (&series3)[CPTA2::kFrequencies];
    const std::int32_t (&noise)[CPTA2::kFrequencies];
    const QString& ave2;
    const QString& ave3;
    ColorRef colour;
    BackgroundLetter letter;
};

PtaEar RightEar(const CPTA2& p)
{
    // The order follows PtaEar's members. Several share one type, so two swapped entries would
    // still compile and draw one series as another.
    return {p.m_nRightAC,     p.m_nRightSeries2, p.m_nRightSeries3,      p.m_nRightNoise,
            p.m_strRightAve2, p.m_strRightAve3,  EarStyle::kRightColour, kRightLetter};
}

PtaEar LeftEar(const CPTA2& p)
{
    return {p.m_nLeftAC,     p.m_nLeftSeries2, p.m_nLeftSeries3,      p.m_nLeftNoise,
            p.m_strLeftAve2, p.m_strLeftAve3,  EarStyle::kLeftColour, kLeftLetter};
}

using Points = std::array<int, kPoints>;

// Per-frequency values laid out on the grid's vertical lines; the lines
// without a frequency stay empty.
Points OnPoints(const std::int32_t (&byFrequency)[CPTA2::kFrequencies])
{
    Points points;
    points.fill(kEmptyMarker);
    for (size_t i = 0; i < std::size(kPointOfFrequency); ++i)
        points[size_t(kPointOfFrequency[i])] = byFrequency[i];
    return points;
}

void Plot(DeviceContext& dc, const GraphLayout& grid, const Points& levels, const Points& codes, ColorRef colour,
          int lineStyle)
{
    CDrawing::PlotSeries(dc, grid, kPoints, levels.data(), codes.data(), colour, lineStyle);
}

void DrawBackgroundLetter(DeviceContext& dc, QPoint corner, const PtaEar& ear, const FontSpec& font)
{
    dc.SelectFont(font);
    dc.SetTextColor(ear.letter.colour);
    // The right letter, for instance, stands at x = 550 + 11 * 342 = 4312 and y = -900 - 21 * 146
    // = -3966.
    dc.TextOut(corner.x() + ear.letter.column * kGridColWidth, corner.y() - kLetterRow * kGridRowHeight,
               QString::fromLatin1(ear.letter.text));
}

// A given lineStyle overrides the style of all three series; without one, the second is dotted and
// the others are solid. The third series has no codes of its own, so one mark serves all its
// points.
void PlotEar(DeviceContext& dc, const GraphLayout& grid, const PtaEar& ear, std::optional<int> lineStyle)
{
    Plot(dc, grid, OnPoints(ear.ac[0]), OnPoints(ear.ac[1]), ear.colour, lineStyle.value_or(CDrawing::kLineSolid));
    Plot(dc, grid, OnPoints(ear.series2[0]), OnPoints(ear.series2[1]), ear.colour,
         lineStyle.value_or(CDrawing::kLineDotted));
    const Points discomfort = OnPoints(ear.series3);
    CDrawing::PlotMarkedSeries(dc, grid, kPoints, discomfort.data(), GlyphTable::ThirdSeriesMark(), ear.colour,
                               lineStyle.value_or(CDrawing::kLineSolid));
}

QString LevelText(std::int32_t level)
{
    // Only the marker gives an empty cell; a measured level of 0 is shown as "0".
    return level == kEmptyMarker ? QString() : QString::number(level);
}

void DrawFrequencyTable(DeviceContext& dc, int x, const PtaEar& ear, const FontSpec& font)
{
    const TableLayout table{x,         kFrequencyTableY, 3, kFrequencyColumns, kFrequencyColWidth, kFrequencyColWidth,
                            kRowHeight};
    CDrawing::DrawTable(dc, table);
    for (int col = 0; col < kFrequencyColumns; ++col) {
        // Columns 0 to 9 read indexes 1 to 10. The symbol codes and the other two series do not
        // appear in the table.
        const int index = col + kFirstTabulatedFrequency;
        CDrawing::DrawCellText(dc, table, 0, col, QString::fromLatin1(kFrequencyHeadings[col]), font, Colours::Black);
        CDrawing::DrawCellText(dc, table, kLevelRow, col, LevelText(ear.ac[0][index]), font, ear.colour);
        CDrawing::DrawCellText(dc, table, kNoiseRow, col, LevelText(ear.noise[index]), font, ear.colour);
    }
}

void DrawRowCaptions(DeviceContext& dc, const FontSpec& font)
{
    dc.SelectFont(font);
    dc.SetTextColor(Colours::Black);
    for (const Caption& caption : kRowCaptions)
        dc.TextOut(kCaptionX, caption.y, QString::fromLatin1(caption.text));
}

void DrawAverages(DeviceContext& dc, int x, const PtaEar& ear, const FontSpec& font)
{
    const TableLayout table{x, kAveragesY, 2, 2, kAveragesColWidth, kAveragesColWidth, kRowHeight};
    CDrawing::DrawTable(dc, table);
    const QString* averages[] = {&ear.ave2, &ear.ave3};
    for (int col = 0; col < 2; ++col) {
        CDrawing::DrawCellText(dc, table, 0, col, QString::fromLatin1(kAverageHeadings[col]), font, Colours::Black);
        CDrawing::DrawCellText(dc, table, 1, col, CPTA2::AverageText(*averages[col]), font, ear.colour);
    }
}

}

CPTA2::CPTA2(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::DriveC)
{
    // A virtual call in a constructor would not reach a derived class's override; the qualified
    // name says so openly. The page thus holds empty series before any file is read.
    CPTA2::ResetState();
}

void CPTA2::ResetState()
{
    FillAll(m_nRightAC, kEmptyMarker);
    FillAll(m_nLeftAC, kEmptyMarker);
    FillAll(m_nRightSeries2, kEmptyMarker);
    FillAll(m_nLeftSeries2, kEmptyMarker);
    FillAll(m_nRightSeries3, kEmptyMarker);
    FillAll(m_nLeftSeries3, kEmptyMarker);
    FillAll(m_nRightNoise, kEmptyMarker);
    FillAll(m_nLeftNoise, kEmptyMarker);
    // Must stay the same text as kAbsentAverage, or a page without results would show "1000 dB".
    m_strRightAve2 = m_strRightAve3 = m_strLeftAve2 = m_strLeftAve3 = QStringLiteral("1000");
}

void CPTA2::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CPTA2::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CPTA2::Template() const
{
    return kTemplate;
}

void CPTA2::DrawAudiograms(DeviceContext& dc, int xRight, int yRight, int xLeft, int yLeft) const
{
    // Set here as well as in OnPaint, because this method can be called on its own and its
    // coordinates are meaningful only in twips.
    dc.SetMapMode(MapMode::Twips);
    const PtaEar ears[] = {RightEar(*this), LeftEar(*this)};
    const GraphLayout grids[] = {CPTA2::AudiogramGrid(xRight, yRight), CPTA2::AudiogramGrid(xLeft, yLeft)};
    // Both letters first, so that the grids and the symbols lie over them.
    for (int ear = 0; ear < 2; ++ear)
        DrawBackgroundLetter(dc, QPoint(grids[ear].x, grids[ear].y), ears[ear], m_fontLetter);
    for (const GraphLayout& grid : grids)
        CDrawing::DrawGraphGrid(dc, grid, 0, QString());
    // The leading :: is needed: inside the class, the member PlotEar hides the free function of
    // that name.
    for (int ear = 0; ear < 2; ++ear)
        ::PlotEar(dc, grids[ear], ears[ear], std::nullopt);
}

// The corner (x, y) is the grid's top left. A caller that plots with PlotEar needs a grid of this
// shape, since the points are laid out for its 15 vertical lines.
GraphLayout CPTA2::AudiogramGrid(int x, int y)
{
    GraphLayout grid;
    grid.x = x;
    grid.y = y;
    grid.nRows = kGridRows;
    grid.nCols = kGridCols;
    grid.nColWidth = kGridColWidth;
    grid.nRowHeight = kGridRowHeight;
    for (int i = 0; i < kPoints; ++i)
        grid.szXLabel[size_t(i)] = QString::fromLatin1(kXLabels[i]);
    for (int i = 0; i <= kGridRows; ++i)
        grid.szYLabel[size_t(i)] = QString::fromLatin1(kYLabels[i]);
    return grid;
}

// Plots one ear's series only, leaving the grid and the background letter to the caller.
void CPTA2::PlotEar(DeviceContext& dc, const GraphLayout& grid, bool bRightEar, std::optional<int> lineStyle) const
{
    ::PlotEar(dc, grid, bRightEar ? RightEar(*this) : LeftEar(*this), lineStyle);
}

QStringList CPTA2::AccessibleSummary() const
{
    // Parallel to the level arrays from index 0; like the drawing, it leaves out index 11.
    static constexpr int kHz[] = {125, 250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000};
    QStringList lines;
    const PtaEar ears[] = {RightEar(*this), LeftEar(*this)};
    for (int e = 0; e < 2; ++e) {
        const QString ear = e == 0 ? QCoreApplication::translate("CPTA2", "Right ear")
                                   : QCoreApplication::translate("CPTA2", "Left ear");
        // Null codes stand for the third series, whose points all share one meaning.
        const auto describe = [&](const std::int32_t* levels, const std::int32_t* codes) {
            QStringList points;
            for (size_t i = 0; i < std::size(kHz); ++i) {
                if (levels[i] == kEmptyMarker)
                    continue;
                const QString meaning =
                    codes ? AudiogramLegend::MeaningOf(codes[i]) : AudiogramLegend::ThirdSeriesMeaning();
                // Each arg() fills the lowest numbered place left, so the order must be level,
                // frequency, meaning: 40 at index 4 begins "40 dB at 1000 Hz". A code without a
                // known meaning reads "?" rather than leaving empty brackets.
                points << QCoreApplication::translate("CPTA2", "%1 dB at %2 Hz (%3)")
                              .arg(levels[i])
                              .arg(kHz[i])
                              .arg(meaning.isEmpty() ? QStringLiteral("?") : meaning);
            }
            // A series without points adds no line, so an unmeasured page returns an empty list,
            // which OnPaint words as "No thresholds."
            if (!points.isEmpty())
                lines << ear + QStringLiteral(": ") + points.join(QStringLiteral(", "));
        };
        describe(ears[e].ac[0], ears[e].ac[1]);
        describe(ears[e].series2[0], ears[e].series2[1]);
        describe(ears[e].series3, nullptr);
    }
    return lines;
}

void CPTA2::OnPaint(DeviceContext& dc)
{
    dc.SetMapMode(MapMode::Twips);
    // Every paint shows what the file holds now.
    ReloadStateFile();
    if (QWidget* window = GetWindow()) {
        // A screen reader reads the audiograms as the eye reads the drawing.
        const QStringList summary = AccessibleSummary();
        const QString name = QCoreApplication::translate("CPTA2", "Pure-tone audiograms. %1")
                                 .arg(summary.isEmpty() ? QCoreApplication::translate("CPTA2", "No thresholds.")
                                                        : summary.join(QStringLiteral("; ")));
        // Paints are frequent, and setting a name notifies assistive technology; comparing first
        // keeps a repaint of unchanged results quiet. The description comes from the same summary,
        // so it changes along with the name.
        if (window->accessibleName() != name) {
            window->setAccessibleName(name);
            window->setAccessibleDescription(summary.join(u'\n'));
        }
    }
    EarStyle::DrawEarTitles(dc);
    DrawAudiograms(dc, kRightGridX, kGridY, kLeftGridX, kGridY);
    const PtaEar right = RightEar(*this);
    const PtaEar left = LeftEar(*this);
    DrawFrequencyTable(dc, kRightTableX, right, m_fontTable);
    DrawFrequencyTable(dc, kLeftTableX, left, m_fontTable);
    DrawRowCaptions(dc, m_fontTable);
    DrawAverages(dc, kRightAveragesX, right, m_fontTable);
    DrawAverages(dc, kLeftAveragesX, left, m_fontTable);
    // Halfway between the right ear's left edge and the left ear's right edge: (550 + 8500 + 4788)
    // / 2 = 6919.
    const int centre = (kRightGridX + kLeftGridX + kGridCols * kGridColWidth) / 2;
    // Measured in the same language as it is drawn in, or the width would not centre it.
    const QSize legend = AudiogramLegend::Measure(dc, AudiogramLegend::Language::English);
    AudiogramLegend::Draw(dc, centre - legend.width() / 2, kLegendTop, AudiogramLegend::Language::English);
}

QString CPTA2::AverageText(const QString& average)
{
    // The comparison is by exact text, not by number: "1000" gives an empty cell, "25" gives "25
    // dB", and an empty text gives the unit alone.
    return average == QLatin1String(kAbsentAverage) ? QString() : average + QLatin1String(kAverageUnit);
}
