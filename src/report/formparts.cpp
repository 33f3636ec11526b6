/*
 * Draws the parts the printed forms have in common: header with logo and patient block, footer,
 * pictures, table cells and text that is fitted or wrapped. The clinic's data and picture size are
 * loaded from the working directory within the calls that use them. Positions partly depend on
 * measured text, so the caller must have set the map mode, and the font must be selected before a
 * height or width is asked for. Text leaves its font and colour selected in the context, and
 * PrintWrappedText takes its colour from there.
 */
#include "report/formparts.h"

#include "pages/asehistory.h"
#include "pages/drawing.h"
#include "platform/devicecontext.h"
#include "platform/workdir.h"
#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/printedexamination.h"
#include "report/textlines.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The clinic's logo: no part of the system makes it; a clinic that wants it
// on its forms puts the picture there.
constexpr QPoint kLogoCorner{140, -50};
// Applied on top of the user's picture size: a factor of 1.5 prints the logo at 1.0.
constexpr double kLogoScale = 2.0 / 3.0;

constexpr int kTitleX = 4500;
constexpr int kClinicX = 1100;
constexpr int kHeaderRise = 300; // the patient block's start above two heading lines
constexpr int kPatientDrop = 200;

struct PlacedText {
    const char* text;
    int x;
    int dy; // below the patient block's reference line
};

constexpr PlacedText kDateNumber[] = {
    {"Date:", 9800, -150},
    {"Number:", 9800, 50},
};
constexpr int kDateNumberValueX = 10400;

// PrintPatientBlock also measures these labels to keep the values clear of them. It pairs them by
// dy, so a value must have exactly the dy of its label's row.
constexpr PlacedText kPatientLabels[] = {
    {"Name:", 500, 210},
    {"Family:", 3120, 210},
    {"Sex:", 5100, 210},
    {"Age:", 6260, 210},
    {"Occupation:", 7650, 210},
    {"Problem of hearing:", 500, 510},
    {"Best Ear:", 3080, 510},
    {"Starting date of pain:", 5100, 510},
    {"Referral Source:", 7600, 510},
    {"More Comments:", 500, 810},
};

// The case history's radio button indexes as the form prints them.
constexpr const char* kProblemTexts[] = {"Call with phone", "Loud Places", "Localization",
                                         "Conversation",    "Calm Places", "Others"};
constexpr const char* kBestEarTexts[] = {"Left Ear", "Right Ear", "The same", "Unknown"};
constexpr int kCommentsPrinted = 80;
constexpr int kValueGap = 60; // between a label's end and its value

template <std::size_t N>
QString TextOfIndex(const char* const (&texts)[N], int index)
{
    // An index outside the list, such as -1, gives an empty string, which Text does not draw; 0 in
    // kBestEarTexts gives "Left Ear".
    return index >= 0 && index < int(N) ? QString::fromLatin1(texts[index]) : QString();
}

// The footer's lines, relative to the line below y0.
constexpr int kFooterLine1 = -1300;
constexpr int kFooterLine2 = -1600;
constexpr char kModel[] = "ZR70";
// The model's entry in PrintFormFooter repeats this x as a plain number; the two must change
// together, since the room for the clinic's name is reckoned from here.
constexpr int kFooterModelX = 9200;
constexpr int kFooterClinicX = 8100;
constexpr int kFooterClinicLeftmostX = 5000; // right of the audiologist's name
constexpr int kNameGap = 150;                // between a fitted name and the text after it
constexpr char kModelCaption[] = "Clinical Audiometer";

// Nine lines span 8 * 165 = 1320 twips; in the otoscopy block they run from -1520 to -2840, inside
// the frame that ends at -3110.
constexpr int kWrappedLineStep = 165;

}

CFormParts::CFormParts(DeviceContext& dc, const QString& strWorkDir, const PrintedExamination& exam)
    : m_dc(dc)
    , m_strWorkDir(strWorkDir)
    , m_exam(exam)
{
}

QString CFormParts::PathOf(const char* szName) const
{
    return WorkingPath(m_strWorkDir, QString::fromLatin1(szName));
}

double CFormParts::PictureSize() const
{
    CPictureSize size(nullptr, m_strWorkDir);
    size.Load();
    return size.m_fPictureSize;
}

void CFormParts::Text(int x, int y, const QString& strText, const FontSpec& font, ColorRef colour)
{
    // Font and colour are selected even for an empty text, so later measuring and drawing find the
    // same state whether or not there was a value.
    m_dc.SelectFont(font);
    m_dc.SetTextColor(colour);
    if (!strText.isEmpty())
        m_dc.TextOut(x, y, strText);
}

void CFormParts::Table(const TableLayout& layout)
{
    CDrawing::DrawTable(m_dc, layout);
}

void CFormParts::Cell(const TableLayout& layout, int nRow, int nCol, const QString& strText, ColorRef colour)
{
    CDrawing::DrawCellText(m_dc, layout, nRow, nCol, strText, m_fonts.m_fontLabel, colour);
}

PrintedPicture CFormParts::PrintPicture(const QString& strPath, int x, int y, double scale)
{
    PrintedPicture printed;
    if (!strPath.isEmpty() && m_picture.Load(strPath)) {
        m_picture.Draw(m_dc, x, y, scale);
        // Asked with the same scale as Draw, so the size returned is the one on paper; callers
        // scale the marks by it. An empty size leaves the result empty, as does a failed load.
        const QSize drawn = m_picture.DrawnSize(m_dc, scale);
        if (!drawn.isEmpty())
            printed = {drawn, m_picture.PixelSize()};
    }
    // m_picture is shared by all pictures of the form, so it is released after each one, also when
    // loading failed.
    m_picture.Free();
    return printed;
}

void CFormParts::PrintFormHeader(int nForm)
{
    // GetLineHeight below measures the selected font, and the title's and patient block's
    // positions both follow from it.
    m_dc.SelectFont(m_fonts.m_fontHeading);
    PrintPicture(PathOf(kLogoFile), kLogoCorner.x(), kLogoCorner.y(), PictureSize() * kLogoScale);

    const int lineHeight = m_dc.GetLineHeight();
    int y = -lineHeight;
    QString title;
    if (nForm == 1 || nForm == 2)
        title = QStringLiteral("Hearing Evaluation Form");
    else if (nForm == 3 || nForm == 4)
        title = QStringLiteral("Site Of Lesion Tests");
    else if (nForm == 5 || nForm == 6)
        title = QStringLiteral("Report Form");
    Text(kTitleX, y, title, m_fonts.m_fontHeading, Colours::Black);
    CAudiologist clinic(nullptr, m_strWorkDir);
    clinic.Load();
    FittedText(kClinicX, y, kTitleX - kClinicX - kNameGap, clinic.m_strClinic, m_fonts.m_fontHeading, Colours::Blue);

    // With a line height of 400 the title stands at -400 and the block's reference line at -400 -
    // 800 + 300 = -900. The date, with dy -150, then comes at -750 and the number at -950.
    y = y - 2 * lineHeight + kHeaderRise;
    PrintPatientBlock(y);
}

void CFormParts::PrintPatientBlock(int y)
{
    const CCaseHistory& history = m_exam.History();
    const FontSpec& font = m_fonts.m_fontLabel;
    const QString dateNumber[] = {history.m_strDate, history.m_strNumber};
    for (int i = 0; i < 2; ++i) {
        Text(kDateNumber[i].x, y - kDateNumber[i].dy, QString::fromLatin1(kDateNumber[i].text), font, Colours::Black);
        Text(kDateNumberValueX, y - kDateNumber[i].dy, dateNumber[i], font, Colours::Black);
    }

    y -= kPatientDrop;
    for (const PlacedText& label : kPatientLabels)
        Text(label.x, y - label.dy, QString::fromLatin1(label.text), font, Colours::Black);

    const struct {
        QString text;
        int x;
        int dy;
    } values[] = {
        {history.m_strName, 1020, 210},
        {history.m_strFamily, 3650, 210},
        {history.m_strSex, 5500, 210},
        {history.m_strAge, 6600, 210},
        {history.m_strJob, 8500, 210},
        {history.m_strReferredBy, 8700, 510},
        {TextOfIndex(kProblemTexts, history.m_nProblem), 1850, 510},
        {TextOfIndex(kBestEarTexts, history.m_nBestEar), 3800, 510},
        {history.m_strPainStartDate, 6550, 510},
        {history.m_strComments.left(kCommentsPrinted), 1700, 810},
    };
    m_dc.SelectFont(font);
    for (const auto& value : values) {
        // The value stands after its label as the face at hand measures it,
        // never in it ("Problem of hearingConversation").
        int x = value.x;
        // Only labels that start left of the value in the same row can run into it. If "Problem of
        // hearing:" at 500 measures 1400, it ends at 1900, past the value's 1850, and the value
        // moves to 1960.
        for (const PlacedText& label : kPatientLabels) {
            if (label.dy != value.dy || label.x >= value.x)
                continue;
            const int end = label.x + m_dc.GetTextExtent(QString::fromLatin1(label.text)).width();
            if (end >= x)
                x = end + kValueGap;
        }
        Text(x, y - value.dy, value.text, font, Colours::Red);
    }
}

void CFormParts::PrintFormFooter(int y0)
{
    m_dc.SelectFont(m_fonts.m_fontFooter);
    // With y0 at -14500 and a line height of 200, the two lines stand at -16000 and -16300.
    const int y = y0 - m_dc.GetLineHeight();
    CAudiologist clinic(nullptr, m_strWorkDir);
    clinic.Load();
    const int y1 = y + kFooterLine1;
    const int y2 = y + kFooterLine2;
    const struct {
        QString text;
        ColorRef colour;
        int x;
        int y;
    } lines[] = {
        {QStringLiteral("Audiologist: "), Colours::Black, 500, y1},
        {clinic.m_strAudiologist, Colours::Red, 1500, y1},
        {QStringLiteral("Tel: "), Colours::Black, 500, y2},
        {clinic.m_strTel, Colours::Red, 800, y2},
        {QString::fromLatin1(kModel), Colours::Red, 9200, y1},
        {QString::fromLatin1(kModelCaption), Colours::Black, 9650, y1},
    };
    for (const auto& line : lines)
        Text(line.x, line.y, line.text, m_fonts.m_fontFooter, line.colour);
    // The clinic before the instrument's name: where it is too long for its
    // place it reaches leftward, up to the audiologist's room, and shrinks
    // beyond that; it never runs into "ZR70".
    m_dc.SelectFont(m_fonts.m_fontFooter);
    // The usual place has 9200 - 150 - 8100 = 950 twips. A name 3000 wide instead starts at 6050
    // so that it ends at 9050; one wider than 4050 starts at 5000 and is left to FittedText to
    // shrink.
    const int room = kFooterModelX - kNameGap - kFooterClinicX;
    if (m_dc.GetTextExtent(clinic.m_strClinic).width() <= room) {
        Text(kFooterClinicX, y1, clinic.m_strClinic, m_fonts.m_fontFooter, Colours::Blue);
    } else {
        const int wide = kFooterModelX - kNameGap - kFooterClinicLeftmostX;
        const int width = std::min(wide, m_dc.GetTextExtent(clinic.m_strClinic).width());
        FittedText(kFooterModelX - kNameGap - width, y1, wide, clinic.m_strClinic, m_fonts.m_fontFooter, Colours::Blue);
    }
}

void CFormParts::FittedText(int x, int y, int nWidth, const QString& strText, const FontSpec& font, ColorRef colour)
{
    FontSpec fitted = font;
    m_dc.SelectFont(fitted);
    // Shrunk to a third of its height at most, then cut with an ellipsis.
    while (m_dc.GetTextExtent(strText).width() > nWidth && std::abs(fitted.height) > std::abs(font.height) / 3) {
        // Each step takes off a tenth, rounded towards zero. The height may be negative, so the
        // loop compares absolute values.
        fitted.height = fitted.height * 9 / 10;
        m_dc.SelectFont(fitted);
    }
    if (m_dc.GetTextExtent(strText).width() <= nWidth) {
        Text(x, y, strText, fitted, colour);
        return;
    }
    // The longest beginning that fits with the ellipsis, found by halving.
    qsizetype fits = 0;
    // The whole text is known to be too wide even without the ellipsis. The loop keeps fits below
    // tooLong until they are neighbours: for 10 characters of which 6 fit, it tries 5, 7 and 6. If
    // no character fits, the ellipsis stands alone.
    qsizetype tooLong = strText.size();
    while (tooLong - fits > 1) {
        const qsizetype mid = (fits + tooLong) / 2;
        if (m_dc.GetTextExtent(strText.left(mid) + QChar(0x2026)).width() <= nWidth)
            fits = mid;
        else
            tooLong = mid;
    }
    Text(x, y, strText.left(fits) + QChar(0x2026), fitted, colour);
}

void CFormParts::PrintWrappedText(int x, int y, const QString& strText)
{
    const QStringList lines = TextLines::CommentLines(strText);
    // Each line goes 165 lower than the one before. Text sets the colour it was given, so the
    // caller's colour holds through all the lines.
    for (int k = 0; k < lines.size(); ++k)
        Text(x, y - k * kWrappedLineStep, lines[k], m_fonts.m_fontLabel, m_dc.GetTextColor());
}
