/*
 * Draws a page that compares two hearing examinations, on whatever device context it is given.
 * Draw sets the twips mapping, writes the patient and examination lines, then for each ear plots
 * both audiograms on one grid and fills a table of thresholds and shifts, and ends with the notes.
 * The places are fixed constants with y negative downward, so moving one block means checking its
 * neighbours and the extent. The shifts themselves come from ThresholdShifts; here they are only
 * laid out.
 */
#include "registerui/historydrawing.h"

#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/pta2.h"
#include "platform/devicecontext.h"
#include "platform/showndate.h"
#include "registerui/thresholdshift.h"

#include <QCoreApplication>
#include <QDir>

#include <iterator>

namespace {

// In twips, 1440 to the inch. With eleven frequencies the left ear's table ends at 5900 + 800 + 11
// * 420 = 11320, just inside this width; a wider column or one more frequency would pass it.
constexpr int kWidth = 11400;
constexpr int kHeight = 8600;

// Heights are in twips, 20 to the point: 260 is 13 points. The marked font differs from the table
// font only in weight, so a marked shift keeps its size in the cell.
const FontSpec kTitleFont{QStringLiteral("Arial"), -260, 700};
const FontSpec kTextFont{QStringLiteral("Arial"), -170, 400};
const FontSpec kTableFont{QStringLiteral("Arial"), -160, 400};
const FontSpec kMarkedFont{QStringLiteral("Arial"), -160, 700};
const FontSpec kEarFont{QStringLiteral("Times New Roman"), -400, 700, true};

constexpr int kTitleY = 0;
// The two examinations' lines, each after a sample of its line style.
constexpr int kExamLineY[] = {-420, -720};
constexpr int kSampleX = 0;
// The sample ends at 600 and the text starts at 750, which leaves a gap of 150.
constexpr int kSampleLength = 600;
constexpr int kExamTextX = 750;

constexpr int kEarTitleY = -1050;
constexpr int kGridY = -1750;
// Where one ear's grid and table start, and its title and colour. The title is untranslated until
// Shown is called. The flag "right" also selects the ear in PlotEar and ThresholdShifts.
struct EarPlace {
    bool right;
    int gridX;
    int tableX;
    const char* title;
    ColorRef colour;
};
constexpr EarPlace kEars[] = {
    {true, 550, 100, QT_TRANSLATE_NOOP("HistoryDrawing", "Right"), EarStyle::kRightColour},
    {false, 6350, 5900, QT_TRANSLATE_NOOP("HistoryDrawing", "Left"), EarStyle::kLeftColour},
};

// Under each grid: the frequencies, both thresholds and their shift.
constexpr int kTableY = -6600;
// Four rows reach down to -6600 - 4 * 300 = -7800, which is 150 above the first note.
constexpr int kTableRowHeight = 300;
constexpr int kTableCaptionWidth = 800;
constexpr int kTableColWidth = 420;
// In the order of the table's rows. DrawShiftTable writes the row count 4 out itself, so a new
// caption needs a change there too.
const char* const kRowCaptions[] = {
    QT_TRANSLATE_NOOP("HistoryDrawing", "kHz"), QT_TRANSLATE_NOOP("HistoryDrawing", "Earlier"),
    QT_TRANSLATE_NOOP("HistoryDrawing", "Later"), QT_TRANSLATE_NOOP("HistoryDrawing", "Shift")};
// Indexed by ThresholdShift::frequency, which must therefore stay within 0 to 10. A heading goes
// by that index, not by the column, so it stays right if a frequency is left out of the shifts.
const char* const kFrequencyHeadings[] = {".125", ".250", ".500", ".750", "1", "1.5", "2", "3", "4", "6", "8"};
constexpr char kMark[] = "*";

constexpr int kNoteY = -7950;
constexpr int kNoteLineHeight = 260;
// The limit of 10 dB is only text here. The mark comes from ThresholdShift::marked, so the two
// must be changed together.
const char* const kNotes[] = {
    QT_TRANSLATE_NOOP("HistoryDrawing",
                      "Thresholds of the first series, in dB HL. Shift: the later threshold minus the earlier."),
    QT_TRANSLATE_NOOP("HistoryDrawing",
                      "* a shift of 10 dB or more, either way.   NR: no response at that level: no shift is given."),
};

// Finds a translation only for texts marked with this same context.
QString Shown(const char* text)
{
    return QCoreApplication::translate("HistoryDrawing", text);
}

QString PatientTitle(const ExamRow& row)
{
    const PatientIdentity& who = row.identity;
    // Trimming removes the space that join leaves when one of the two names is empty.
    const QString name = QStringList{who.name, who.family}.join(u' ').trimmed();
    if (who.number.isEmpty())
        return QCoreApplication::translate("HistoryDrawing", "Hearing history: %1").arg(name);
    return QCoreApplication::translate("HistoryDrawing", "Hearing history: %1, No. %2").arg(name, who.number);
}

QString ExamLine(const char* which, const ExamRow& row)
{
    // The five values are put in with one call of arg, so a "%20" in a path is not taken for a
    // place to fill.
    return QCoreApplication::translate("HistoryDrawing", "%1: %2   %3   saved %4 by %5")
        .arg(Shown(which),
             row.identity.date.isEmpty() ? QCoreApplication::translate("HistoryDrawing", "(no date)")
                                         : row.identity.date,
             QDir::toNativeSeparators(row.path), ShownDate::DateTime(row.savedAt), row.savedBy);
}

void DrawText(DeviceContext& dc, int x, int y, const QString& text, const FontSpec& font, ColorRef colour)
{
    dc.SelectFont(font);
    dc.SetTextColor(colour);
    dc.TextOut(x, y, text);
}

void DrawExamLine(DeviceContext& dc, int y, PenStyle style, const QString& text)
{
    dc.SelectPen(PenSpec{style, 1, Colours::Black});
    // Lower than the text's y by 110, to run beside the line of text: y = -420 gives -530.
    const int middle = y - 110;
    dc.MoveTo(kSampleX, middle);
    dc.LineTo(kSampleX + kSampleLength, middle);
    DrawText(dc, kExamTextX, y, text, kTextFont, Colours::Black);
}

void DrawShiftTable(DeviceContext& dc, const EarPlace& ear, const std::vector<ThresholdShift>& shifts)
{
    // One column more than there are shifts, for the captions in column 0. Without shifts just the
    // captions are drawn.
    const TableLayout table{ear.tableX,         kTableY,        4, 1 + int(shifts.size()), kTableColWidth,
                            kTableCaptionWidth, kTableRowHeight};
    CDrawing::DrawTable(dc, table);
    for (int row = 0; row < 4; ++row)
        CDrawing::DrawCellText(dc, table, row, 0, Shown(kRowCaptions[row]), kTableFont, Colours::Black);
    for (size_t i = 0; i < shifts.size(); ++i) {
        const ThresholdShift& s = shifts[i];
        const int col = int(i) + 1;
        CDrawing::DrawCellText(dc, table, 0, col, QLatin1String(kFrequencyHeadings[s.frequency]), kTableFont,
                               Colours::Black);
        CDrawing::DrawCellText(dc, table, 1, col, ThresholdShift::LevelText(s.earlier, s.earlierNoResponse), kTableFont,
                               ear.colour);
        CDrawing::DrawCellText(dc, table, 2, col, ThresholdShift::LevelText(s.later, s.laterNoResponse), kTableFont,
                               ear.colour);
        // A marked shift gets both an asterisk and bold type, so it does not depend on colour to
        // be noticed.
        CDrawing::DrawCellText(dc, table, 3, col, s.marked ? s.Text() + QLatin1String(kMark) : s.Text(),
                               s.marked ? kMarkedFont : kTableFont, ear.colour);
    }
}

}

namespace HistoryDrawing {

QSize Extent()
{
    return QSize(kWidth, kHeight);
}

// Both pureTone pointers must be set; they are used without a test.
void Draw(DeviceContext& dc, const Examination& earlier, const Examination& later)
{
    // Comes first, because each coordinate and font height below is in twips.
    dc.SetMapMode(MapMode::Twips);
    dc.SetBkMode(BkMode::Transparent);
    // The name and number are those of the later examination, even if the earlier one was saved
    // under a different spelling.
    DrawText(dc, 0, kTitleY, PatientTitle(later.row), kTitleFont, Colours::Black);
    DrawExamLine(dc, kExamLineY[0], PenStyle::Dot,
                 ExamLine(QT_TRANSLATE_NOOP("HistoryDrawing", "Earlier, dotted"), earlier.row));
    DrawExamLine(dc, kExamLineY[1], PenStyle::Solid,
                 ExamLine(QT_TRANSLATE_NOOP("HistoryDrawing", "Later, solid"), later.row));
    for (const EarPlace& ear : kEars) {
        DrawText(dc, ear.gridX, kEarTitleY, Shown(ear.title), kEarFont, ear.colour);
        const GraphLayout grid = CPTA2::AudiogramGrid(ear.gridX, kGridY);
        CDrawing::DrawGraphGrid(dc, grid, 0, QString());
        // The later on top: its solid lines and symbols are not hidden by the earlier's.
        earlier.pureTone->PlotEar(dc, grid, ear.right, CDrawing::kLineDotted);
        later.pureTone->PlotEar(dc, grid, ear.right, CDrawing::kLineSolid);
        DrawShiftTable(dc, ear, ThresholdShifts(*earlier.pureTone, *later.pureTone, ear.right));
    }
    for (int i = 0; i < int(std::size(kNotes)); ++i)
        DrawText(dc, 0, kNoteY - i * kNoteLineHeight, Shown(kNotes[i]), kTextFont, Colours::Black);
}

}
