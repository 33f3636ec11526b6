// The site-of-lesion forms (reference ear, sections, ladders) and the report forms (right-to-left lines, wrapping).
#include "printedformfixture.h"

#include "pages/ablb2.h"
#include "report/printfonts.h"
#include "report/report.h"
#include "report/reportform.h"

namespace {

class LesionForm : public PrintedFormTest { };

TEST_F(LesionForm, TheReferenceEarIsNamedInItsColourAndTheChartsShowTheMeasuredLevels)
{
    const struct {
        int refEar;
        const char* text;
        ColorRef colour;
    } cases[] = {{0, "Right", Colours::Red}, {1, "Left", Colours::Blue}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CABLB2 ablb(nullptr, Dir());
        ablb.ResetState();
        ablb.m_nRefEar = c.refEar;
        ablb.m_nFreq[0] = 3;      // 1000 Hz
        ablb.m_nLevel[0][4] = 35; // measured only: the copy block stays empty
        ASSERT_TRUE(ablb.SaveState());
        dc.Clear();
        Render(PrintForm::LesionLarge);
        const DrawnItem label = TextAt(7600, -11200);
        EXPECT_EQ(label.text, "Refrence Ear: ");
        EXPECT_EQ(label.colour, Colours::Black);
        const DrawnItem ear = TextAt(8650, -11200);
        EXPECT_EQ(ear.text, c.text);
        EXPECT_EQ(ear.colour, c.colour);
        EXPECT_EQ(dc.TextsEqual("1000Hz").size(), 1u);
        // The rung of the ladder and the point of the balance plot, in the first row's green.
        EXPECT_FALSE(LinesIn(dc, Colours::Green).empty());
    }
}

TEST_F(LesionForm, BothSizesPlaceTheirSectionsAndOnlyTheSmallOneHasComments)
{
    const struct {
        PrintForm form;
        std::vector<std::tuple<int, int, const char*>> texts;
        std::vector<const char*> absent;
    } cases[] = {
        {PrintForm::LesionLarge,
         {{2500, -2000, "Right"},
          {9000, -2000, "left"},
          {5200, -2300, "Tone Decay"},
          {500, -2700, "Method:Carhart"},
          {500, -4700, "Method:STAT"},
          {5700, -6500, "SISI"},
          {500, -6800, "Method:Classic"},
          {500, -8800, "Method:NonClassic"},
          {5700, -10700, "ABLB"}},
         {"Comments:"}},
        {PrintForm::LesionSmall,
         {{2500, -1700, "Right"},
          {9000, -1700, "left"},
          {5200, -1800, "Tone Decay"},
          {500, -2100, "Method:Carhart"},
          {500, -4000, "Method:STAT"},
          {5700, -5900, "SISI"},
          {500, -6100, "Method:Classic"},
          {500, -7850, "Comments:"}},
         {"Method:NonClassic", "ABLB", "Refrence Ear: "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form));
        dc.Clear();
        Render(c.form);
        for (const auto& [x, y, text] : c.texts)
            EXPECT_EQ(TextAt(x, y).text, text) << text;
        for (const char* text : c.absent)
            EXPECT_TRUE(dc.TextsEqual(text).empty()) << text;
    }
    const DrawnItem comments = dc.TextsEqual("Comments:").front();
    EXPECT_EQ(comments.colour, Colours::Black);
    EXPECT_EQ(comments.font, PrintFonts().m_fontLabel);
    EXPECT_EQ(TextAt(2500, -1700).font, PrintFonts().m_fontEar);
    EXPECT_EQ(TextAt(5700, -5900).font, PrintFonts().m_fontSection);
}

class ReportForm : public PrintedFormTest {
protected:
    void SaveReport(const QString& text) const
    {
        CReport report(nullptr, Dir());
        report.m_strReport = text;
        // A failed ASSERT leaves only this helper, not the test that called it; the test would go
        // on to render without the report.
        ASSERT_TRUE(report.Save());
    }
    // The typeface tells the report's own lines from the labels, the note and the footer, so the
    // counts below are of report text alone.
    std::vector<DrawnItem> ReportLines() const { return TextsInFace(dc, "Courier New"); }
};

// On a printer the report fills each page down to the footer and goes on
// over as many pages as it needs, every line once and in order; each
// paragraph runs in the direction of its first strong letter.
TEST_F(ReportForm, TheWholeReportGoesOnOverPagesEachParagraphInItsDirection)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << (i % 3 ? QStringLiteral("line %1 hearing aid trial left.").arg(i) : QStringLiteral("سطر %1").arg(i));
    SaveReport(lines.join("\r\n"));
    for (const PrintForm form : {PrintForm::ReportLarge, PrintForm::ReportSmall}) {
        SCOPED_TRACE(int(form));
        RecordingDC paged(kTestDpi);
        paged.SetPaged(true);
        PrintForms::Render(form, paged, Dir(), kA4At600);
        std::vector<DrawnItem> printed = TextsInFace(paged, "Courier New");
        ASSERT_EQ(printed.size(), size_t(lines.size()));
        ASSERT_GT(paged.Pages(), 2);
        for (size_t k = 0; k < printed.size(); ++k) {
            EXPECT_EQ(printed[k].text, lines[int(k)]);
            EXPECT_EQ(printed[k].rtl, (k + 1) % 3 == 0) << k;
            EXPECT_LE(printed[k].from.y(), -2300);
        }
        // Every page: the form's own title, the label, the footer.
        for (int page = 0; page < paged.Pages(); ++page) {
            int titles = 0;
            int labels = 0;
            for (const DrawnItem& text : paged.Texts()) {
                titles += text.page == page && text.text == "Report Form";
                labels += text.page == page && text.text == (page == 0 ? "Report:" : "Report (continued):");
            }
            EXPECT_EQ(titles, 1) << page;
            EXPECT_EQ(labels, 1) << page;
        }
        EXPECT_TRUE(paged.TextsEqual("Hearing Evaluation Form").empty());
        for (const DrawnItem& text : paged.Texts())
            EXPECT_FALSE(text.text.contains("not printed")) << text.text.toStdString();
    }
}

// Where there is no next page (a picture of the form), the lines the page has
// no room for are counted under its last line, once; blank lines at the end
// are no lines of the report.
TEST_F(ReportForm, WithoutPagesTheLinesLeftOutAreCounted)
{
    for (const PrintForm form : {PrintForm::ReportLarge, PrintForm::ReportSmall}) {
        SCOPED_TRACE(int(form));
        QStringList lines;
        for (int i = 1; i <= 200; ++i)
            lines << QStringLiteral("line %1").arg(i);
        SaveReport(lines.join("\r\n") + "\r\n  \r\n");
        dc.Clear();
        Render(form);
        const size_t printed = ReportLines().size();
        ASSERT_LT(printed, 200u);
        const QString note =
            QStringLiteral("%1 more lines of the report are not printed on this page.").arg(200 - printed);
        ASSERT_EQ(dc.TextsEqual(note).size(), 1u) << note.toStdString();
        EXPECT_FALSE(dc.TextsEqual(note)[0].rtl);
        // A report that fits says nothing.
        SaveReport("line 1\r\nline 2\r\n\r\n");
        dc.Clear();
        Render(form);
        for (const DrawnItem& text : dc.Texts())
            EXPECT_FALSE(text.text.contains("not printed")) << text.text.toStdString();
    }
}

TEST_F(ReportForm, AnEmptyReportPrintsOnlyItsLabel)
{
    SaveReport("");
    Render(PrintForm::ReportLarge);
    EXPECT_EQ(dc.TextsEqual("Report:").size(), 1u);
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(ReportForm, LinesWrapAtWordsWithinTheWrapWidth)
{
    SaveReport("The right ear shows a mild high frequency loss with a notch at four kilohertz, "
               "the left ear a moderate to severe mixed loss.");
    const QRect printable(0, 0, 1600, 2200); // 1600 pixels taken as twips: about 10 characters
    Render(PrintForm::ReportLarge, printable);
    const std::vector<DrawnItem> lines = ReportLines();
    // Guards against a text that did not wrap at all; the narrow width must give several lines.
    ASSERT_GE(lines.size(), 3u);
    RecordingDC measure(kTestDpi);
    measure.SetMapMode(MapMode::Twips);
    measure.SelectFont(ReportFont());
    QStringList words;
    for (const DrawnItem& line : lines) {
        // A line may end with the blank at which it reached the width.
        EXPECT_LT(measure.GetTextExtent(line.text.trimmed()).width(), 1600) << line.text.toStdString();
        EXPECT_FALSE(line.text.startsWith(' '));
        // Collecting the words across the line ends shows that no word was cut in two. Only the
        // first five are compared, since the form has room for just ten lines.
        words += line.text.split(' ', Qt::SkipEmptyParts);
    }
    EXPECT_EQ(words.mid(0, 5), QStringList({"The", "right", "ear", "shows", "a"}));
}

TEST_F(ReportForm, TheWrapWidthIsThePixelWidthButNeverWiderThanThePaper)
{
    const struct {
        int dpi;
        int pixels;
        int printableTwips;
        int width;
    } cases[] = {
        {300, 2450, 11760, 2450}, // the printer's pixels taken as twips
        {600, 4900, 11760, 4900}, // about 3.4 inches
        {1200, 9800, 11760, 9800},
        {2400, 19600, 11760, 10760}, // the printable width less 500 twips at each end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(CReportForm::WrapWidth(QRect(0, 0, c.pixels, c.pixels), c.printableTwips), c.width);
    }
}

}
