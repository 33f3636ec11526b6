// What every printed form carries: the header's title, clinic, logo and patient block, and the footer.
#include "printedformfixture.h"

#include "pages/asehistory.h"
#include "pages/picture.h"
#include "report/audiologyst.h"
#include "report/formparts.h"
#include "report/picturesize.h"
#include "report/printedexamination.h"

namespace {

// Most tests here print the header or the footer alone, so the device holds the items of that part
// only and a place can be checked without the rest of a form.
class FormParts : public PrintedFormTest {
protected:
    // The form is a plain number so that a test can also pass one that is no form. The examination
    // is read from the folder anew at each call, so whatever a test saved just before is what
    // prints. The mapping is set here because Render() is not involved.
    void Header(int form)
    {
        dc.SetMapMode(MapMode::Twips);
        CFormParts(dc, Dir(), PrintedExamination::FromFolder(Dir())).PrintFormHeader(form);
    }
    // The patient block's reference line: the labels lie 210, 510 and 810 below it.
    int PatientY() const { return -3 * LineHeight(PrintFonts().m_fontHeading) + 300 - 200; }
    // Fields that the callback leaves alone keep the values of ResetState(), so each case in a
    // loop starts from the same history and not from that of the case before.
    void SaveHistory(const std::function<void(CCaseHistory&)>& fill) const
    {
        CCaseHistory history(nullptr, Dir());
        history.ResetState();
        fill(history);
        ASSERT_TRUE(history.SaveState());
    }
};

TEST_F(FormParts, TheTitleNamesTheFormFamily)
{
    // The title stands one heading line below the top of the page, at the same height as the
    // clinic's name.
    const int y = -LineHeight(PrintFonts().m_fontHeading);
    // A null title means that none may be drawn: 0 is not one of the six forms, and the title's
    // place has to stay empty.
    const struct {
        int form;
        const char* title;
    } cases[] = {{1, "Hearing Evaluation Form"},
                 {2, "Hearing Evaluation Form"},
                 {3, "Site Of Lesion Tests"},
                 {4, "Site Of Lesion Tests"},
                 {5, "Report Form"},
                 {6, "Report Form"},
                 {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        dc.Clear();
        Header(c.form);
        const std::vector<DrawnItem> title = TextsAt(4500, y);
        if (!c.title) {
            EXPECT_TRUE(title.empty());
            continue;
        }
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0].text, c.title);
        EXPECT_EQ(title[0].font, PrintFonts().m_fontHeading);
        EXPECT_EQ(title[0].colour, Colours::Black);
    }
}

TEST_F(FormParts, TheHeaderShowsTheClinicAndThePatientWhereTheFormPutsThem)
{
    CAudiologist clinic(nullptr, Dir());
    clinic.m_strClinic = "Sina Hearing";
    ASSERT_TRUE(clinic.Save());
    SaveHistory([](CCaseHistory& h) {
        h.m_strName = "Reza", h.m_strFamily = "Moradi", h.m_strSex = "Male", h.m_strAge = "52";
        h.m_strJob = "Technician", h.m_strReferredBy = "Dr. Ahmadi", h.m_strPainStartDate = "3 years";
        h.m_strDate = "2024/05/12", h.m_strNumber = "217", h.m_strComments = "Noise at work";
    });
    Header(1);
    const DrawnItem name = TextAt(1100, -LineHeight(PrintFonts().m_fontHeading));
    EXPECT_EQ(name.text, "Sina Hearing");
    EXPECT_EQ(name.colour, Colours::Blue);

    const int y = PatientY();
    // The order counts: each red value comes right after its label, because the loop carries the
    // label's end over to it. The date and the number are black and are checked at fixed places,
    // as labels are. The problem and the best ear have labels only, and their values are checked
    // in the test of the radio buttons.
    const struct {
        int x;
        int y;
        const char* text;
        ColorRef colour;
    } placed[] = {
        {9800, y + 350, "Date:", Colours::Black},
        {10400, y + 350, "2024/05/12", Colours::Black},
        {9800, y + 150, "Number:", Colours::Black},
        {10400, y + 150, "217", Colours::Black},
        {500, y - 210, "Name:", Colours::Black},
        {1020, y - 210, "Reza", Colours::Red},
        {3120, y - 210, "Family:", Colours::Black},
        {3650, y - 210, "Moradi", Colours::Red},
        {5100, y - 210, "Sex:", Colours::Black},
        {5500, y - 210, "Male", Colours::Red},
        {6260, y - 210, "Age:", Colours::Black},
        {6600, y - 210, "52", Colours::Red},
        {7650, y - 210, "Occupation:", Colours::Black},
        {8500, y - 210, "Technician", Colours::Red},
        {500, y - 510, "Problem of hearing:", Colours::Black},
        {3080, y - 510, "Best Ear:", Colours::Black},
        {5100, y - 510, "Starting date of pain:", Colours::Black},
        {6550, y - 510, "3 years", Colours::Red},
        {7600, y - 510, "Referral Source:", Colours::Black},
        {8700, y - 510, "Dr. Ahmadi", Colours::Red},
        {500, y - 810, "More Comments:", Colours::Black},
        {1700, y - 810, "Noise at work", Colours::Red},
    };
    // A second device measures the labels, so that nothing is added to the recorded page. It needs
    // the same resolution, mapping and font, or its widths would not be those of the print.
    RecordingDC measure(kTestDpi);
    measure.SetMapMode(MapMode::Twips);
    measure.SelectFont(PrintFonts().m_fontLabel);
    int labelEnd = 0; // of the label before a value, on its line
    for (const auto& p : placed) {
        SCOPED_TRACE(p.text);
        if (p.colour == Colours::Black) {
            const DrawnItem text = TextAt(p.x, p.y);
            EXPECT_EQ(text.text, p.text);
            EXPECT_EQ(text.font, PrintFonts().m_fontLabel);
            labelEnd = p.x + measure.GetTextExtent(p.text).width();
            continue;
        }
        // A value stands at its place, or after its label where the label reaches it: never in it.
        const std::vector<DrawnItem> values = dc.TextsEqual(p.text);
        ASSERT_EQ(values.size(), 1u);
        EXPECT_EQ(values[0].from.y(), p.y);
        // The value for "Name:" belongs at 1020 and its label starts at 500. A label 480 wide ends
        // at 980 and leaves the value at 1020; one 540 wide ends at 1040 and moves it to 1100. A
        // label that ends exactly at the value's place moves it too.
        EXPECT_EQ(values[0].from.x(), labelEnd < p.x ? p.x : labelEnd + 60);
        EXPECT_EQ(values[0].colour, p.colour);
        EXPECT_EQ(values[0].font, PrintFonts().m_fontLabel);
    }
}

// A clinic name of megabytes (a damaged or foreign file) prints as much of
// it as a line can show, at once; laid out whole it took minutes and gigabytes.
TEST_F(FormParts, AClinicNameOfMegabytesPrintsItsFirstCharacters)
{
    CAudiologist clinic(nullptr, Dir());
    clinic.m_strClinic = QString("Sina Hearing ").repeated(800'000); // 10.4 million characters
    ASSERT_TRUE(clinic.Save());
    Render(PrintForm::EvaluationLarge);
    const DrawnItem name = TextAt(1100, -LineHeight(PrintFonts().m_fontHeading));
    // Shrunk and cut to its place before the form's title, never over it.
    EXPECT_TRUE(name.text.startsWith("Sina Hearing Sina Hearing")) << name.text.left(40).toStdString();
    // The ellipsis, a single character, shows the reader that the name goes on.
    EXPECT_TRUE(name.text.endsWith(QChar(0x2026)));
    // A font's height can be negative, so the sizes are compared without their signs.
    EXPECT_LT(std::abs(name.font.height), std::abs(PrintFonts().m_fontHeading.height));
    RecordingDC measure(kTestDpi);
    measure.SetMapMode(MapMode::Twips);
    // The font as recorded and not the heading font, because the name was printed smaller.
    measure.SelectFont(name.font);
    // 4500 is where the form's title starts, which leaves the name 3400 twips from its own start
    // at 1100.
    EXPECT_LE(1100 + measure.GetTextExtent(name.text).width(), 4500);
    // The footer prints the clinic's name as well, so the limit is checked for every text of the
    // page.
    for (const DrawnItem& text : dc.Texts())
        EXPECT_LE(text.text.size(), DeviceContext::kMaxTextLength);
}

TEST_F(FormParts, TheRadioButtonsPrintAsTheirTexts)
{
    // Buttons count from 0, -1 is no choice, and a null text means that nothing may print there.
    // In the last two cases one number is valid by itself, such as best ear 0 for "Left Ear", yet
    // the bad one beside it keeps both texts off the page.
    const struct {
        int problem;
        int bestEar;
        const char* problemText;
        const char* bestEarText;
    } cases[] = {
        {0, 0, "Call with phone", "Left Ear"},
        {1, 1, "Loud Places", "Right Ear"},
        {2, 2, "Localization", "The same"},
        {3, 3, "Conversation", "Unknown"},
        {4, -1, "Calm Places", nullptr},
        {5, -1, "Others", nullptr},
        {-1, -1, nullptr, nullptr},
        // A button the form does not have: the file is damaged, and nothing of it prints.
        {6, 0, nullptr, nullptr},
        {0, 4, nullptr, nullptr},
    };
    const int y = PatientY() - 510;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.problem << ", " << c.bestEar);
        SaveHistory([&c](CCaseHistory& h) {
            h.m_nProblem = c.problem;
            h.m_nBestEar = c.bestEar;
        });
        dc.Clear();
        Header(1);
        // Each value at its place, or moved right past its label where that reaches it.
        for (const auto& [x, text] : {std::pair{1850, c.problemText}, std::pair{3800, c.bestEarText}}) {
            // A window of 1200 leaves a value room to move past its label and still keeps the two
            // apart: the first ends before 3050 and the second starts at 3800. Other red values of
            // the same line, such as the starting date at 6550, lie outside both.
            std::vector<DrawnItem> drawn;
            for (const DrawnItem& item : dc.Texts())
                if (item.from.y() == y && item.colour == Colours::Red && item.from.x() >= x && item.from.x() < x + 1200)
                    drawn.push_back(item);
            if (!text) {
                EXPECT_TRUE(drawn.empty()) << x;
            } else {
                ASSERT_EQ(drawn.size(), 1u) << x;
                EXPECT_EQ(drawn[0].text, text);
                EXPECT_EQ(drawn[0].colour, Colours::Red);
            }
        }
    }
}

TEST_F(FormParts, TheCommentsAreCutAt80Characters)
{
    // One below the limit, the limit itself and well above it.
    for (const int length : {79, 80, 200}) {
        SCOPED_TRACE(length);
        const QString comments = QString(length, 'c');
        SaveHistory([&comments](CCaseHistory& h) { h.m_strComments = comments; });
        dc.Clear();
        Header(1);
        std::vector<DrawnItem> drawn;
        // Sought by line and colour with an open end to the right, because the label may push the
        // text beyond 1700.
        for (const DrawnItem& item : dc.Texts())
            if (item.from.y() == PatientY() - 810 && item.colour == Colours::Red && item.from.x() >= 1700)
                drawn.push_back(item);
        ASSERT_EQ(drawn.size(), 1u);
        // left(80) returns a shorter text whole, so the one check serves all three lengths. A
        // longer text just ends after 80 characters, with no sign of the cut.
        EXPECT_EQ(drawn[0].text, comments.left(80));
    }
}

TEST_F(FormParts, TheLogoIsDrawnWhenThereIsOneAtTwoThirdsOfThePictureSize)
{
    // There is no logo file yet, and the header must do without it.
    Header(1);
    EXPECT_TRUE(dc.Items(DrawnItem::Kind::Picture).empty());

    WritePicture("/arm.bmp", {120, 90});
    // Loaded a second time here only to calculate the expected size from the same file.
    CPicture logo;
    ASSERT_TRUE(logo.Load(PathOf("/arm.bmp")));
    for (const float factor : {0.75f, 3.0f, 0.0f}) {
        SCOPED_TRACE(factor);
        CPictureSize size(nullptr, Dir());
        size.m_fPictureSize = factor;
        ASSERT_TRUE(size.Save());
        dc.Clear();
        Header(1);
        const std::vector<DrawnItem> pictures = dc.Items(DrawnItem::Kind::Picture);
        if (factor == 0.0f) {
            EXPECT_TRUE(pictures.empty()); // no space at all
            continue;
        }
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].from, QPoint(140, -50));
        // The factor 0.75 gives 0.5 and 3.0 gives 2.0. The device is passed in because the size is
        // calculated for it.
        const QSize drawn = logo.DrawnSize(dc, factor * 2.0 / 3.0);
        EXPECT_EQ(pictures[0].to, QPoint(drawn.width(), -drawn.height()));
    }
}

TEST_F(FormParts, TheFooterNamesAudiologistTelephoneClinicAndInstrument)
{
    CAudiologist clinic(nullptr, Dir());
    clinic.m_strAudiologist = "Dr. Rahimi", clinic.m_strClinic = "Sina", clinic.m_strTel = "021 555";
    ASSERT_TRUE(clinic.Save());
    dc.SetMapMode(MapMode::Twips);
    CFormParts(dc, Dir(), PrintedExamination::FromFolder(Dir())).PrintFormFooter(-1000);
    // The footer's lines are counted from one footer line below the y that was passed in, not from
    // that y itself.
    const int y = -1000 - LineHeight(PrintFonts().m_fontFooter);
    // Unlike in the header, a value is expected at its fixed place, whatever the width of its
    // label.
    const struct {
        int x;
        int y;
        const char* text;
        ColorRef colour;
    } placed[] = {
        {500, y - 1300, "Audiologist: ", Colours::Black},
        {1500, y - 1300, "Dr. Rahimi", Colours::Red},
        {500, y - 1600, "Tel: ", Colours::Black},
        {800, y - 1600, "021 555", Colours::Red},
        {8100, y - 1300, "Sina", Colours::Blue},
        {9200, y - 1300, "ZR70", Colours::Red},
        {9650, y - 1300, "Clinical Audiometer", Colours::Black},
    };
    for (const auto& p : placed) {
        SCOPED_TRACE(p.text);
        const DrawnItem text = TextAt(p.x, p.y);
        EXPECT_EQ(text.text, p.text);
        EXPECT_EQ(text.colour, p.colour);
        EXPECT_EQ(text.font, PrintFonts().m_fontFooter);
    }
}

TEST_F(FormParts, TheFooterTelephoneLineIsTheLowestTextOfEveryForm)
{
    const int footer = LineHeight(PrintFonts().m_fontFooter);
    // The y at which each form starts its footer: the large forms share one and the small forms
    // the other.
    const struct {
        PrintForm form;
        int y0;
    } cases[] = {
        {PrintForm::EvaluationLarge, -14500}, {PrintForm::EvaluationSmall, -6650}, {PrintForm::LesionLarge, -14500},
        {PrintForm::LesionSmall, -6650},      {PrintForm::ReportLarge, -14500},    {PrintForm::ReportSmall, -6650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.form));
        dc.Clear();
        Render(c.form);
        // The same sum as in the footer's own test: one footer line down, then 1600 to the
        // telephone.
        const int telY = c.y0 - footer - 1600;
        EXPECT_EQ(TextAt(500, telY).text, "Tel: ");
        EXPECT_EQ(LowestTextTop(), telY);
        // A text's y is its top, so its bottom is one line lower. With a footer line of 150 the
        // large form's telephone stands at -16250 and ends at -16400, and the form's height must
        // be at least 16400. Otherwise a form shrunk to fit the page by its height could lose its
        // last line.
        EXPECT_LE(-(telY - footer), PrintForms::Extent(c.form).height());
    }
}

}
