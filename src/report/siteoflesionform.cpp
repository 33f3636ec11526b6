/*
 * Prints the tone decay, SISI and ABLB results of an examination on one page, in a large and a
 * small variant. Both set the map mode, print the header, run the shared tone decay and SISI part
 * with their own table of heights, and end with the footer. Between those the large form adds the
 * ABLB charts and the small one a "Comments:" label. The pages draw their own tables; this code
 * decides where they go.
 */
#include "report/siteoflesionform.h"
#include "report/printedexamination.h"

#include "pages/ablb2.h"
#include "pages/sisi3.h"
#include "pages/tonedecay1.h"
#include "platform/devicecontext.h"

// Where the two variants put what they share; they differ only in heights.
struct CSiteOfLesionForm::Layout {
    // Heights are in twips, 1440 to the inch, and run negative down the page: -2000 is about 1.4
    // inches below the origin.
    int earY;          // "Right" and "left"
    int toneDecayY;    // the section title
    int carhartLabelY; // "Method:Carhart"
    int carhartY;
    int statLabelY;
    int statY;
    int sisiY; // the section title
    int classicLabelY;
    int classicY;
    bool bNonClassic; // the non-classic SISI tables below the classic ones
};

namespace {

// The values are matched to the members by position, so a new height must go in at the same place
// in the struct and in both layouts. From carhartY to statLabelY there are 1700 twips here and
// 1600 in the small form, room for four rows of 350.
constexpr CSiteOfLesionForm::Layout kLargeLayout{-2000, -2300, -2700, -3000, -4700, -5000, -6500, -6800, -7100, true};
constexpr CSiteOfLesionForm::Layout kSmallLayout{-1700, -1800, -2100, -2400, -4000, -4300, -5900, -6100, -6400, false};

constexpr int kRightEarX = 2500;
constexpr int kLeftEarX = 9000;
constexpr int kToneDecayX = 5200;
constexpr int kSectionX = 5700; // "SISI" and "ABLB"
constexpr int kMethodX = 500;
constexpr int kRightTableX = 500;
constexpr int kCarhartLeftX = 6300;
constexpr int kStatLeftX = 8000;
constexpr int kSisiLeftX = 8400;
constexpr int kRowHeight = 350;
// The position stays 0 in these two templates, as At fills it in for each table.
constexpr TableLayout kCarhartCells{0, 0, 0, 0, 600, 1000, kRowHeight};
constexpr TableLayout kSisiCells{0, 0, 0, 0, 800, 700, kRowHeight};

// The heights from here to kAblbY are used by the large form alone, so they are not part of
// Layout.
constexpr int kNonClassicLabelY = -8800;
constexpr int kNonClassicY = -9100;
constexpr int kAblbTitleY = -10700;
constexpr QPoint kReferenceLabel{7600, -11200};
constexpr QPoint kReferenceEar{8650, -11200};
constexpr int kAblbY = -11500;
// Position and colour share the row index with the levels and frequencies. Should CABLB2::kRows
// grow, both lists need new entries, since missing ones are silently filled with zero values.
constexpr int kLadderX[CABLB2::kRows] = {500, 2500, 4500};
constexpr ColorRef kLadderColours[CABLB2::kRows] = {Colours::Green, Colours::Red, Colours::Blue};
constexpr int kLadderColWidth = 900;
constexpr int kLadderRowHeight = 175;
constexpr int kBalancePlotX = 7700;
// Equal to kLadderRowHeight, so the plot and the ladders beside it use the same vertical step.
constexpr int kBalanceCell = 175;

constexpr QPoint kSmallComments{500, -7850};

// Works on a copy, so one template serves the tables of both ears.
TableLayout At(TableLayout cells, int x, int y)
{
    cells.x = x;
    cells.y = y;
    return cells;
}

}

void CSiteOfLesionForm::PrintToneDecayAndSisi(const Layout& layout)
{
    const CToneDecay1& toneDecay = m_exam.ToneDecay();
    Text(kRightEarX, layout.earY, QStringLiteral("Right"), m_fonts.m_fontEar, Colours::Red);
    Text(kLeftEarX, layout.earY, QStringLiteral("left"), m_fonts.m_fontEar, Colours::Blue);
    Text(kToneDecayX, layout.toneDecayY, QStringLiteral("Tone Decay"), m_fonts.m_fontSection, Colours::Black);
    Text(kMethodX, layout.carhartLabelY, QStringLiteral("Method:Carhart"), m_fonts.m_fontHeading, Colours::Black);
    // The last letter picks the ear, 'r' or 'l'; in the SISI calls the letter before it picks
    // classic 'c' or non-classic 'n'.
    toneDecay.DrawCarhartTable(m_dc, At(kCarhartCells, kRightTableX, layout.carhartY), m_fonts.m_fontLabel, 'r');
    toneDecay.DrawCarhartTable(m_dc, At(kCarhartCells, kCarhartLeftX, layout.carhartY), m_fonts.m_fontLabel, 'l');
    Text(kMethodX, layout.statLabelY, QStringLiteral("Method:STAT"), m_fonts.m_fontHeading, Colours::Black);
    toneDecay.DrawStatTable(m_dc, kRightTableX, layout.statY, 'r', m_fonts.m_fontLabel);
    toneDecay.DrawStatTable(m_dc, kStatLeftX, layout.statY, 'l', m_fonts.m_fontLabel);

    const CSISI3& sisi = m_exam.Sisi();
    Text(kSectionX, layout.sisiY, QStringLiteral("SISI"), m_fonts.m_fontSection, Colours::Black);
    Text(kMethodX, layout.classicLabelY, QStringLiteral("Method:Classic"), m_fonts.m_fontHeading, Colours::Black);
    sisi.DrawSisiTable(m_dc, At(kSisiCells, kRightTableX, layout.classicY), m_fonts.m_fontLabel, 'c', 'r');
    sisi.DrawSisiTable(m_dc, At(kSisiCells, kSisiLeftX, layout.classicY), m_fonts.m_fontLabel, 'c', 'l');
    // The small form ends its tables here; its "Comments:" label at -7850 lies above the height
    // where the non-classic part would begin.
    if (!layout.bNonClassic)
        return;
    Text(kMethodX, kNonClassicLabelY, QStringLiteral("Method:NonClassic"), m_fonts.m_fontHeading, Colours::Black);
    sisi.DrawSisiTable(m_dc, At(kSisiCells, kRightTableX, kNonClassicY), m_fonts.m_fontLabel, 'n', 'r');
    sisi.DrawSisiTable(m_dc, At(kSisiCells, kSisiLeftX, kNonClassicY), m_fonts.m_fontLabel, 'n', 'l');
}

void CSiteOfLesionForm::PrintAblb()
{
    const CABLB2& ablb = m_exam.Ablb();
    Text(kSectionX, kAblbTitleY, QStringLiteral("ABLB"), m_fonts.m_fontSection, Colours::Black);
    Text(kReferenceLabel.x(), kReferenceLabel.y(), QStringLiteral("Refrence Ear: "), m_fonts.m_fontLabel,
         Colours::Black);
    // Only 0 means the right ear; any other value prints "Left" in blue.
    const bool rightReference = ablb.m_nRefEar == 0;
    Text(kReferenceEar.x(), kReferenceEar.y(), rightReference ? QStringLiteral("Right") : QStringLiteral("Left"),
         m_fonts.m_fontLabel, rightReference ? Colours::Red : Colours::Blue);
    // The charts show the measured block whichever ear was the reference.
    for (int row = 0; row < CABLB2::kRows; ++row) {
        const QString label = ablb.m_strFreq[CABLB2::kMeasured][row] + QStringLiteral("Hz");
        CABLB2::DrawLadder(ablb.m_nLevel[row], kLadderX[row], kAblbY, kLadderColWidth, kLadderRowHeight, m_dc, label,
                           kLadderColours[row]);
    }
    // One call takes the levels of all rows together, where each ladder above shows a single row.
    CABLB2::DrawBalancePlot(ablb.m_nLevel, kBalancePlotX, kAblbY, kBalanceCell, kBalanceCell, m_dc);
}

void CSiteOfLesionForm::PrintSiteOfLesionLarge()
{
    // Must come before any drawing, because every position below is given in twips.
    m_dc.SetMapMode(MapMode::Twips);
    PrintFormHeader(kLesionTitleForm);
    PrintToneDecayAndSisi(kLargeLayout);
    PrintAblb();
    PrintFormFooter(kLargeFooterY);
}

void CSiteOfLesionForm::PrintSiteOfLesionSmall()
{
    m_dc.SetMapMode(MapMode::Twips);
    PrintFormHeader(kLesionTitleForm);
    // Goes without PrintAblb, whose fixed heights suit only the large page.
    PrintToneDecayAndSisi(kSmallLayout);
    Text(kSmallComments.x(), kSmallComments.y(), QStringLiteral("Comments:"), m_fonts.m_fontLabel, Colours::Black);
    PrintFormFooter(kSmallFooterY);
}
