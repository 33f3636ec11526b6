/*
 * Draws the hearing evaluation form, full-page or half-page, from constant tables of positions in
 * twips where y falls towards the bottom of the page. Both form methods set the twips map mode
 * first, since the header, tables and footer measure text and place it in those units, then draw
 * from the top down. The values come from the pages held by m_exam; the speech tables name theirs
 * by index inside their row strings. PrintOtoscopy sets no map mode itself, so its caller must
 * have done so. It hands the printed size of each picture on to PrintMarks, which keeps the marks
 * in place on a scaled picture.
 */
#include "report/evaluationform.h"
#include "report/printedexamination.h"

#include "pages/audiogramlegend.h"
#include "pages/earstyle.h"
#include "pages/otopictures.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/speech3.h"
#include "platform/devicecontext.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// The tables of the large form are stacked by this height: two rows from -9500 end at -10200 and
// the next tables start at -10400. A taller row needs new y positions in the tables below it.
constexpr int kRowHeight = 350;

// The values are array indexes: the averages, kOtoscopySides and the local arrays of PrintOtoscopy
// all list the right ear first, so the order here must match theirs.
enum EarSide { kRight, kLeft };

// A table of speech results. Each row lists its cells separated by '|': a
// caption in black, except the ear caption in cell (0, 0), which is in the
// ear's colour, and "[n]", entry n of the speech results, in the ear's colour.
struct SpeechTable {
    TableLayout layout;
    EarSide ear;
    // PrintSpeechTable reads the first layout.nRows strings; the entries left out of a shorter
    // table are null pointers.
    const char* rows[5];
};

// Evaluation form, Large.
constexpr QPoint kOtoscopyAt{500, -750};
constexpr QPoint kLargeRightGrid{600, -4000};
constexpr QPoint kLargeLeftGrid{6200, -4000};
constexpr TableLayout kLargeAverages[] = {{500, -9500, 2, 2, 1300, 1300, kRowHeight},
                                          {8500, -9500, 2, 2, 1300, 1300, kRowHeight}};
// Six columns: one for the row captions and one for each fork. kWeberCaptions is read up to nCols,
// so both must keep the same length.
constexpr TableLayout kWeber{3800, -9500, 2, 6, 670, 670, kRowHeight};
constexpr const char* kWeberCaptions[] = {"Webber", "128", "256", "512", "1024", "2048"};
const char kWeberResult[] = "Result";
constexpr QPoint kSpeechGraph{3500, -12200};
// The symbols' legend between the audiograms' frequency labels and the tables, centred under both.
constexpr int kSymbolLegendTop = -8620;
constexpr int kSymbolLegendCentre = 5794;
constexpr QPoint kLargeComments{500, -15000};

// The numbers are indexes into CSpeech3::m_strResult. The small form shows some of the same
// entries: [2] and [12] are the SRT of the right and left ear in both, [20] and [24] the SDS.
constexpr SpeechTable kLargeSpeechTables[] = {
    {{500, -10400, 2, 6, 650, 1300, kRowHeight},
     kRight,
     {"Right Ear|SAT|SRT|MCL|UCL|D.R", "SpeechLevel(dB)|[0]|[2]|[4]|[6]|[8]"}},
    {{6500, -10400, 2, 6, 650, 1400, kRowHeight},
     kLeft,
     {"Left Ear|SAT|SRT|MCL|UCL|D.R", "SpeechLevel(dB)|[10]|[12]|[14]|[16]|[18]"}},
    {{500, -11300, 2, 3, 650, 1400, kRowHeight}, kRight, {"Right Ear|SDS|SP/N", "Score(%)|[20]|[22]"}},
    {{8500, -11300, 2, 3, 650, 1400, kRowHeight}, kLeft, {"Left Ear|SDS|SP/N", "Score(%)|[24]|[26]"}},
};
// The roll-over tables, each with a legend box below.
constexpr SpeechTable kRollOverTables[] = {
    {{500, -12200, 5, 3, 600, 1100, kRowHeight},
     kRight,
     {"Right Ear|Graph1|Graph2", "PB max(%)|[28]|[30]", "PB min(%)|[32]|[34]", "RollOver(%)|[44]|[46]",
      "RollOver indx|[45]|[47]"}},
    {{8800, -12200, 5, 3, 600, 1100, kRowHeight},
     kLeft,
     {"Left Ear|Graph1|Graph2", "PB max(%)|[36]|[38]", "PB min(%)|[40]|[42]", "RollOver(%)|[48]|[50]",
      "RollOver indx|[49]|[51]"}},
};
// The legend box relative to its roll-over table's top-left corner.
constexpr int kLegendTop = -1800;
// With its table at -12200, five rows of 350 end at -13950; the box then runs from -14000 to
// -14500, which is where the large form's footer area begins.
constexpr int kLegendBottom = -2300;
constexpr int kLegendWidth = 2300;
constexpr int kLegendTextX = 100;
constexpr struct {
    const char* text;
    int dy;
} kLegendLines[] = {{"Graph1:without hearing aid", -1850}, {"Graph2:with hearing aid", -2000}};

// Evaluation form, Small.
constexpr QPoint kSmallRightGrid{600, -1900};
constexpr QPoint kSmallLeftGrid{6200, -1900};
constexpr TableLayout kSmallAverages[] = {{500, -7050, 2, 2, 1300, 1300, kRowHeight},
                                          {6100, -7050, 2, 2, 1300, 1300, kRowHeight}};
constexpr SpeechTable kSmallSpeechTables[] = {
    {{3300, -7050, 2, 3, 750, 750, kRowHeight}, kRight, {"Right|SRT(dB)|SDS(%)", "Level|[2]|[20]"}},
    {{8900, -7050, 2, 3, 750, 750, kRowHeight}, kLeft, {"Left|SRT(dB)|SDS(%)", "Level|[12]|[24]"}},
};
// The tables above start at -7050 and their two rows end at -7750, so the label stands 100 below
// them. The footer's first line comes at least 1300 under kSmallFooterY, below -7950, and so
// clears the label.
constexpr QPoint kSmallComments{500, -7850};

const char kCommentsLabel[] = "Comments:";

// Otoscopy block, relative to its origin (x0, y0).
struct OtoscopySide {
    // Top is greater than bottom because y falls down the page, so the height of this rectangle is
    // negative. Only its four edges are meaningful; normalizing it would swap top and bottom.
    QRect frame; // left, top, right, bottom as x1, y1, x2, y2 offsets
    QPoint pathology;
    QPoint comments;
    QPoint caption;
    QPoint picture;
    PenSpec markPen;
    ColorRef colour;
};
constexpr OtoscopySide kOtoscopySides[] = {
    {QRect(QPoint(550, -1210), QPoint(5220, -3110)),
     {2600, -1300},
     {2350, -1520},
     {700, -1130},
     {700, -1450},
     {PenStyle::Solid, 10, Colours::Red},
     Colours::Red},
    {QRect(QPoint(6340, -1210), QPoint(11010, -3110)),
     {6700, -1300},
     {6525, -1520},
     {9400, -1130},
     {9350, -1450},
     {PenStyle::Solid, 1, Colours::Blue},
     Colours::Blue},
};
const char kOtoscopyCaption[] = "  Otoscopic Result  ";
const char kNoCondition[] = "None";
// The condition pictures the marking areas are made for: 165 pixels square at
// 96 dots per inch. An ear whose picture is not printed (no condition, a
// missing file) places its marks as such a picture would lie.
constexpr QSize kConditionPicturePixels{165, 165};
constexpr double kConditionPictureDpi = 96.0;

ColorRef EarColour(EarSide ear)
{
    return ear == kRight ? EarStyle::kRightColour : EarStyle::kLeftColour;
}

// Entry n of "[n]", or -1 for a caption.
int EntryOf(const QString& cell)
{
    // The anchors demand that the whole cell is a bracketed number: "[12]" gives 12, while
    // captions such as "Score(%)" or "D.R" give -1. The expression is static so that it is
    // compiled once and not for each cell.
    static const QRegularExpression entry(QStringLiteral("^\\[(\\d+)\\]$"));
    const QRegularExpressionMatch match = entry.match(cell);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

}

void CEvaluationForm::PrintAverages(const TableLayout& layout, const QString& strAve2, const QString& strAve3,
                                    ColorRef colour)
{
    Table(layout);
    Cell(layout, 0, 0, QStringLiteral("PTAve.(2Fq.)"), Colours::Black);
    Cell(layout, 0, 1, QStringLiteral("PTAve.(3Fq.)"), Colours::Black);
    Cell(layout, 1, 0, CPTA2::AverageText(strAve2), colour);
    Cell(layout, 1, 1, CPTA2::AverageText(strAve3), colour);
}

void CEvaluationForm::PrintSpeechTable(const TableLayout& layout, ColorRef earColour, const char* const* rows,
                                       const CSpeech3& speech)
{
    Table(layout);
    for (int row = 0; row < layout.nRows; ++row) {
        // The number of cells in the string, not layout.nCols, decides how many columns are
        // filled, so each row must list as many cells as its table has columns. An empty part
        // between two bars still counts as a cell and keeps the following ones in their columns.
        const QStringList cells = QString::fromLatin1(rows[row]).split(u'|');
        for (int col = 0; col < cells.size(); ++col) {
            const int entry = EntryOf(cells[col]);
            if (entry >= 0)
                Cell(layout, row, col, speech.m_strResult[entry], earColour);
            else
                Cell(layout, row, col, cells[col], row == 0 && col == 0 ? earColour : Colours::Black);
        }
    }
}

void CEvaluationForm::PrintHearingEvaluationLarge()
{
    m_dc.SetMapMode(MapMode::Twips);
    PrintFormHeader(kEvaluationTitleForm);
    PrintOtoscopy(kOtoscopyAt.x(), kOtoscopyAt.y());

    const CPTA2& pta = m_exam.Pta();
    pta.DrawAudiograms(m_dc, kLargeRightGrid.x(), kLargeRightGrid.y(), kLargeLeftGrid.x(), kLargeLeftGrid.y());
    // The legend's width depends on the context's fonts, so it is measured first and half of it
    // taken off the centre: a width of 4000 would start it at 5794 - 2000 = 3794.
    const QSize legend = AudiogramLegend::Measure(m_dc, AudiogramLegend::Language::English);
    AudiogramLegend::Draw(m_dc, kSymbolLegendCentre - legend.width() / 2, kSymbolLegendTop,
                          AudiogramLegend::Language::English);
    PrintAverages(kLargeAverages[kRight], pta.m_strRightAve2, pta.m_strRightAve3, EarColour(kRight));
    PrintWeber();
    PrintAverages(kLargeAverages[kLeft], pta.m_strLeftAve2, pta.m_strLeftAve3, EarColour(kLeft));

    const CSpeech3& speech = m_exam.Speech();
    for (const SpeechTable& table : kLargeSpeechTables)
        PrintSpeechTable(table.layout, EarColour(table.ear), table.rows, speech);
    // The legend box takes its place from the table's corner, so moving a roll-over table moves
    // its box too.
    for (const SpeechTable& table : kRollOverTables) {
        PrintSpeechTable(table.layout, EarColour(table.ear), table.rows, speech);
        PrintLegend(table.layout.x, table.layout.y);
    }
    speech.DrawSpeechGraph(m_dc, kSpeechGraph.x(), kSpeechGraph.y());

    Text(kLargeComments.x(), kLargeComments.y(), QString::fromLatin1(kCommentsLabel), m_fonts.m_fontLabel,
         Colours::Black);
    PrintFormFooter(kLargeFooterY);
}

void CEvaluationForm::PrintWeber()
{
    const CPrimaryTest& forks = m_exam.Forks();
    Table(kWeber);
    for (int col = 0; col < kWeber.nCols; ++col)
        Cell(kWeber, 0, col, QString::fromLatin1(kWeberCaptions[col]), Colours::Black);
    Cell(kWeber, 1, 0, QString::fromLatin1(kWeberResult), Colours::Black);
    // Column 0 holds the "Result" caption, so fork 0 goes to column 1, under "128".
    for (int fork = 0; fork < CPrimaryTest::kForks; ++fork)
        Cell(kWeber, 1, fork + 1, forks.m_strWeber[fork], Colours::Black);
}

void CEvaluationForm::PrintLegend(int gx, int gy)
{
    // Rectangle draws with whatever pen and brush the context holds, so the defaults are selected
    // again after the earlier drawing.
    m_dc.SelectPen(PenSpec{});
    m_dc.SelectBrush(BrushSpec{});
    m_dc.Rectangle(gx, gy + kLegendTop, gx + kLegendWidth, gy + kLegendBottom);
    for (const auto& line : kLegendLines)
        Text(gx + kLegendTextX, gy + line.dy, QString::fromLatin1(line.text), m_fonts.m_fontLabel, Colours::Black);
}

void CEvaluationForm::PrintHearingEvaluationSmall()
{
    m_dc.SetMapMode(MapMode::Twips);
    PrintFormHeader(kEvaluationTitleForm);

    const CPTA2& pta = m_exam.Pta();
    pta.DrawAudiograms(m_dc, kSmallRightGrid.x(), kSmallRightGrid.y(), kSmallLeftGrid.x(), kSmallLeftGrid.y());
    PrintAverages(kSmallAverages[kRight], pta.m_strRightAve2, pta.m_strRightAve3, EarColour(kRight));
    PrintAverages(kSmallAverages[kLeft], pta.m_strLeftAve2, pta.m_strLeftAve3, EarColour(kLeft));

    const CSpeech3& speech = m_exam.Speech();
    for (const SpeechTable& table : kSmallSpeechTables)
        PrintSpeechTable(table.layout, EarColour(table.ear), table.rows, speech);

    Text(kSmallComments.x(), kSmallComments.y(), QString::fromLatin1(kCommentsLabel), m_fonts.m_fontLabel,
         Colours::Black);
    PrintFormFooter(kSmallFooterY);
}

void CEvaluationForm::PrintOtoscopy(int x, int y)
{
    // The offsets in kOtoscopySides already include the left margin, so the 500 of kOtoscopyAt is
    // taken off x but y stays as given. Called with (500, -750), the origin is (0, -750) and the
    // right ear's frame runs from (550, -1960) to (5220, -3860), just above the audiograms at
    // -4000.
    const QPoint origin(x - kOtoscopyAt.x(), y);
    const COtoscopy& otoscopy = m_exam.Otoscopy();
    m_dc.SelectPen(PenSpec{});
    m_dc.SelectBrush(BrushSpec{});
    for (const OtoscopySide& side : kOtoscopySides) {
        const QRect frame = side.frame.translated(origin);
        m_dc.Rectangle(frame.left(), frame.top(), frame.right(), frame.bottom());
    }
    PrintOtoscopyTexts(origin, otoscopy);

    // Read once, so that both pictures and the nominal size share one scale.
    const double scale = PictureSize();
    const QString pathology[] = {otoscopy.m_strPathologyRight, otoscopy.m_strPathologyLeft};
    const QString pictures[] = {otoscopy.m_strPictureRight, otoscopy.m_strPictureLeft};
    const PrintedPicture nominal{
        CPicture::DrawnSize(m_dc, CPicture::HimetricOf(kConditionPicturePixels, kConditionPictureDpi), scale),
        kConditionPicturePixels};
    // Both ears start with the nominal size, which is replaced only by a picture that was really
    // drawn. The marks thus keep a place even when the condition is "None" or the picture fails to
    // load.
    PrintedPicture printed[] = {nominal, nominal};
    for (int ear : {kRight, kLeft}) {
        const QPoint corner = origin + kOtoscopySides[ear].picture;
        // The stored path may come from another machine: only a picture name inside the working directory is loaded.
        if (pathology[ear] != QLatin1String(kNoCondition)) {
            const PrintedPicture picture =
                PrintPicture(OtoPictures::FindFile(m_strWorkDir, pictures[ear]), corner.x(), corner.y(), scale);
            if (!picture.drawn.isEmpty())
                printed[ear] = picture;
        }
    }
    const MarkRect* marks[] = {otoscopy.m_rcMarkRight, otoscopy.m_rcMarkLeft};
    const Ear ears[] = {Ear::Right, Ear::Left};
    // The marks come after the pictures, which would otherwise cover them.
    for (int ear : {kRight, kLeft}) {
        const OtoscopySide& side = kOtoscopySides[ear];
        PrintMarks(marks[ear], ears[ear], origin + side.picture, printed[ear], side.markPen);
    }
}

void CEvaluationForm::PrintOtoscopyTexts(QPoint origin, const COtoscopy& otoscopy)
{
    const OtoscopySide& right = kOtoscopySides[kRight];
    const OtoscopySide& left = kOtoscopySides[kLeft];
    const FontSpec& font = m_fonts.m_fontLabel;
    const auto text = [&](QPoint offset, const QString& strText, ColorRef colour) {
        Text(origin.x() + offset.x(), origin.y() + offset.y(), strText, font, colour);
    };
    if (otoscopy.m_strPathologyLeft != QLatin1String(kNoCondition))
        text(left.pathology, otoscopy.m_strPathologyLeft, Colours::Black);
    m_dc.SelectFont(font);
    // PrintWrappedText draws in the context's current text colour. The left condition may have
    // been skipped just above, so black cannot be taken as already set.
    m_dc.SetTextColor(Colours::Black);
    PrintWrappedText(origin.x() + right.comments.x(), origin.y() + right.comments.y(), otoscopy.m_strCommentsRight);
    PrintWrappedText(origin.x() + left.comments.x(), origin.y() + left.comments.y(), otoscopy.m_strCommentsLeft);
    if (otoscopy.m_strPathologyRight != QLatin1String(kNoCondition))
        text(right.pathology, otoscopy.m_strPathologyRight, Colours::Black);
    // Over the frames' top edges: their opaque background interrupts the line.
    for (const OtoscopySide& side : kOtoscopySides)
        text(side.caption, QString::fromLatin1(kOtoscopyCaption), side.colour);
}

void CEvaluationForm::PrintMarks(const MarkRect* marks, Ear ear, QPoint corner, const PrintedPicture& picture,
                                 const PenSpec& pen)
{
    // A picture that takes no space (a picture size of 0) has no place for marks either.
    if (picture.drawn.isEmpty() || picture.pixels.isEmpty())
        return;
    // Twips per picture pixel, kept as a fraction until the final rounding. If 165 pixels are
    // drawn 2475 twips wide, the scale is 15, and a mark's edge 20 pixels right of the picture's
    // corner lands 300 twips right of it on paper.
    const double scaleX = double(picture.drawn.width()) / picture.pixels.width();
    const double scaleY = double(picture.drawn.height()) / picture.pixels.height();
    // Marks are stored in the coordinates of the input page, so the picture's corner there is
    // subtracted first. Page y grows downward and paper y upward, hence the minus sign for y in
    // the conversion.
    const QPoint onPage = OtoMarks::PictureCorner(ear);
    const auto at = [=](std::int32_t px, std::int32_t py) {
        return QPoint(int(std::lround(corner.x() + (px - onPage.x()) * scaleX)),
                      int(std::lround(corner.y() - (py - onPage.y()) * scaleY)));
    };
    m_dc.SelectPen(pen);
    for (int i = 0; i < COtoscopy::kMarks; ++i) {
        const MarkRect& mark = marks[i];
        if (mark.right <= 0)
            continue; // a fresh or cleared mark
        // The first corner is repeated at the end, so that the four lines close the outline. Drawn
        // as lines, the mark leaves the picture inside it visible.
        const QPoint corners[] = {at(mark.right, mark.bottom), at(mark.left, mark.bottom), at(mark.left, mark.top),
                                  at(mark.right, mark.top), at(mark.right, mark.bottom)};
        m_dc.MoveTo(corners[0].x(), corners[0].y());
        for (int k = 1; k < 5; ++k)
            m_dc.LineTo(corners[k].x(), corners[k].y());
    }
}
