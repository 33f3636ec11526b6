// The hearing evaluation forms: every value in its cell and colour, the otoscopy block, pictures and marks.
#include "printedformfixture.h"

#include "pages/otopictures.h"
#include "pages/otoscopy.h"
#include "pages/picture.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/speech3.h"
#include "report/evaluationform.h"
#include "report/picturesize.h"
#include "report/printedexamination.h"
#include "report/printfonts.h"

#include <cmath>

namespace {

// Each test puts its input into the state files in Dir() through the pages' own classes, prints,
// and then looks at what the recording device took down. Saving comes before rendering, since the
// form takes its values from those files.
class EvaluationForm : public PrintedFormTest {
protected:
    // The averages are texts and go in as given, without a unit. ResetState() comes first so that
    // the fields not named here hold their defaults. A failed ASSERT ends this helper only, not
    // the test that called it.
    void SaveAverages(const char* right2, const char* right3, const char* left2, const char* left3) const
    {
        CPTA2 pta(nullptr, Dir());
        pta.ResetState();
        pta.m_strRightAve2 = right2, pta.m_strRightAve3 = right3, pta.m_strLeftAve2 = left2, pta.m_strLeftAve3 = left3;
        ASSERT_TRUE(pta.SaveState());
    }
    // Every speech result n as "sn", every Weber result k as "wk".
    void SaveNumberedResults() const
    {
        CSpeech3 speech(nullptr, Dir());
        speech.ResetState();
        // A text of its own for each index makes a swapped cell visible: s2 where s12 belongs
        // fails the comparison of the grids.
        for (int n = 0; n < CSpeech3::kStoredResults; ++n)
            speech.m_strResult[n] = QStringLiteral("s%1").arg(n);
        ASSERT_TRUE(speech.SaveState());
        CPrimaryTest forks(nullptr, Dir());
        for (int k = 0; k < CPrimaryTest::kForks; ++k)
            forks.m_strWeber[k] = QStringLiteral("w%1").arg(k);
        ASSERT_TRUE(forks.SaveState());
    }
    // The callback runs between the reset and the save, so a test sets only the fields it is about
    // and the rest stay at their defaults.
    void SaveOtoscopy(const std::function<void(COtoscopy&)>& fill) const
    {
        COtoscopy otoscopy(nullptr, Dir());
        otoscopy.ResetState();
        fill(otoscopy);
        ASSERT_TRUE(otoscopy.SaveState());
    }
    std::vector<DrawnItem> LinesWithPen(const PenSpec& pen) const { return LinesWithPen(dc, pen); }
    // Static and with the device as a parameter, so that a test with a printer of its own can use
    // it too. The pen must be equal as a whole, and the lines keep the order in which they were
    // drawn, which the test of the marks relies on when it picks lines by index.
    static std::vector<DrawnItem> LinesWithPen(const RecordingDC& on, const PenSpec& pen)
    {
        std::vector<DrawnItem> found;
        for (const DrawnItem& line : on.Lines()) {
            if (line.pen == pen)
                found.push_back(line);
        }
        return found;
    }
};

struct TableCase {
    const char* name;
    // Position first, then rows and columns: {500, -12200, 5, 3, ...} goes with a grid of five
    // rows of three texts.
    TableLayout layout;
    TextGrid texts;
    ColorRef valueColour; // of the cells that hold a value
};

TEST_F(EvaluationForm, TheAveragesShowDecibelsAndLeaveTheAbsentMarkerOut)
{
    // "1000" is the marker for an absent average: its cell stays empty, without the unit. An empty
    // text is not the marker, so its cell still gets the unit and reads " dB".
    SaveAverages("1000", "25", "", "32.50");
    for (const PrintForm form : {PrintForm::EvaluationLarge, PrintForm::EvaluationSmall}) {
        SCOPED_TRACE(int(form));
        // Both forms are recorded on the same device. Without this the second pass would also see
        // the items of the first.
        dc.Clear();
        Render(form);
        // The y axis points up, so places down the page are negative: the small form's tables at
        // -7050 stand higher than the large form's at -9500.
        const int y = form == PrintForm::EvaluationLarge ? -9500 : -7050;
        const int leftX = form == PrintForm::EvaluationLarge ? 8500 : 6100;
        const TableLayout right{500, y, 2, 2, 1300, 1300, 350};
        const TableLayout left{leftX, y, 2, 2, 1300, 1300, 350};
        EXPECT_EQ(TextsOf(CellsOf(dc, right)), TextGrid({{"PTAve.(2Fq.)", "PTAve.(3Fq.)"}, {"", "25 dB"}}));
        EXPECT_EQ(TextsOf(CellsOf(dc, left)), TextGrid({{"PTAve.(2Fq.)", "PTAve.(3Fq.)"}, {" dB", "32.50 dB"}}));
        // Row 1 holds the values. Column 1 is looked at because the right ear's column 0 is empty
        // here.
        EXPECT_EQ(CellsOf(dc, right)[1][1].colour, Colours::Red);
        EXPECT_EQ(CellsOf(dc, left)[1][1].colour, Colours::Blue);
        EXPECT_TRUE(DrewAll(dc, TableLines(right)));
    }
}

TEST_F(EvaluationForm, EverySpeechAndWeberResultLandsInItsCell)
{
    SaveNumberedResults();
    Render(PrintForm::EvaluationLarge);
    // Up to s42 these tables show the even results only. From s44 on both are used: RollOver takes
    // the even one and RollOver indx the odd one after it, such as s44 and s45 for Graph1 of the
    // right ear.
    const TableCase tables[] = {
        {"Weber",
         {3800, -9500, 2, 6, 670, 670, 350},
         {{"Webber", "128", "256", "512", "1024", "2048"}, {"Result", "w0", "w1", "w2", "w3", "w4"}},
         Colours::Black},
        {"right levels",
         {500, -10400, 2, 6, 650, 1300, 350},
         {{"Right Ear", "SAT", "SRT", "MCL", "UCL", "D.R"}, {"SpeechLevel(dB)", "s0", "s2", "s4", "s6", "s8"}},
         Colours::Red},
        {"left levels",
         {6500, -10400, 2, 6, 650, 1400, 350},
         {{"Left Ear", "SAT", "SRT", "MCL", "UCL", "D.R"}, {"SpeechLevel(dB)", "s10", "s12", "s14", "s16", "s18"}},
         Colours::Blue},
        {"right SDS",
         {500, -11300, 2, 3, 650, 1400, 350},
         {{"Right Ear", "SDS", "SP/N"}, {"Score(%)", "s20", "s22"}},
         Colours::Red},
        {"left SDS",
         {8500, -11300, 2, 3, 650, 1400, 350},
         {{"Left Ear", "SDS", "SP/N"}, {"Score(%)", "s24", "s26"}},
         Colours::Blue},
        {"right roll-over",
         {500, -12200, 5, 3, 600, 1100, 350},
         {{"Right Ear", "Graph1", "Graph2"},
          {"PB max(%)", "s28", "s30"},
          {"PB min(%)", "s32", "s34"},
          {"RollOver(%)", "s44", "s46"},
          {"RollOver indx", "s45", "s47"}},
         Colours::Red},
        {"left roll-over",
         {8800, -12200, 5, 3, 600, 1100, 350},
         {{"Left Ear", "Graph1", "Graph2"},
          {"PB max(%)", "s36", "s38"},
          {"PB min(%)", "s40", "s42"},
          {"RollOver(%)", "s48", "s50"},
          {"RollOver indx", "s49", "s51"}},
         Colours::Blue},
    };
    for (const TableCase& table : tables) {
        SCOPED_TRACE(table.name);
        const CellGrid cells = CellsOf(dc, table.layout);
        EXPECT_EQ(TextsOf(cells), table.texts);
        EXPECT_TRUE(DrewAll(dc, TableLines(table.layout)));
        EXPECT_EQ(cells[0][0].colour, table.valueColour); // the ear caption, or "Webber" in black
        // The column and row captions are black in each of the tables, also where the values have
        // the ear's colour.
        EXPECT_EQ(cells[0][1].colour, Colours::Black);
        EXPECT_EQ(cells[1][0].colour, Colours::Black);
        EXPECT_EQ(cells[1][1].colour, table.valueColour);
        EXPECT_EQ(cells[1][1].font, PrintFonts().m_fontLabel);
    }
    // The x of the two roll-over tables. The legend's places are counted from the tables' corners,
    // so a table that moves must take its legend along.
    for (const int x : {500, 8800}) {
        const std::vector<DrawnItem> legend = TextsAt(x + 100, -12200 - 1850);
        // An ASSERT, because legend[0] must not be read from an empty list.
        ASSERT_EQ(legend.size(), 1u);
        EXPECT_EQ(legend[0].text, "Graph1:without hearing aid");
        EXPECT_EQ(TextAt(x + 100, -12200 - 2000).text, "Graph2:with hearing aid");
    }
    EXPECT_EQ(TextAt(500, -15000).text, "Comments:");
}

TEST_F(EvaluationForm, TheSmallFormHasTheSpeechSummaryAndNoOtoscopy)
{
    SaveNumberedResults();
    Render(PrintForm::EvaluationSmall);
    // The summary takes the same stored results as the large form's tables: SRT from s2 and s12,
    // SDS from s20 and s24.
    const TableCase tables[] = {
        {"right",
         {3300, -7050, 2, 3, 750, 750, 350},
         {{"Right", "SRT(dB)", "SDS(%)"}, {"Level", "s2", "s20"}},
         Colours::Red},
        {"left",
         {8900, -7050, 2, 3, 750, 750, 350},
         {{"Left", "SRT(dB)", "SDS(%)"}, {"Level", "s12", "s24"}},
         Colours::Blue},
    };
    for (const TableCase& table : tables) {
        SCOPED_TRACE(table.name);
        const CellGrid cells = CellsOf(dc, table.layout);
        EXPECT_EQ(TextsOf(cells), table.texts);
        EXPECT_EQ(cells[0][0].colour, table.valueColour);
        EXPECT_EQ(cells[1][2].colour, table.valueColour);
    }
    EXPECT_EQ(TextAt(500, -7850).text, "Comments:");
    EXPECT_TRUE(dc.TextsEqual("  Otoscopic Result  ").empty());
    // Weber and speech results were saved above, so these tables are absent because of the form
    // and not for want of values.
    EXPECT_TRUE(dc.TextsEqual("Webber").empty());
    EXPECT_TRUE(dc.TextsEqual("Graph1").empty());
}

TEST_F(EvaluationForm, AnEarWithoutAConditionKeepsItsFrameCaptionCommentsAndMarks)
{
    WritePicture("/13right.bmp");
    WritePicture("/8left.bmp");
    SaveOtoscopy([this](COtoscopy& o) {
        o.m_strPathologyRight = "Tympanosclerosis";
        o.m_strPictureRight = OtoPictures::StoredPath(Dir(), 13, Ear::Right);
        // This ear has a stored path and its picture file exists, so it is the word "None" that
        // keeps the picture off the page.
        o.m_strPathologyLeft = "None";
        o.m_strPictureLeft = OtoPictures::StoredPath(Dir(), 8, Ear::Left);
        o.m_strCommentsLeft = "left note";
        // Top, bottom, left, right: the mark lies inside the left picture's place, which starts at
        // (578, 250) and is 165 pixels wide and high.
        o.m_rcMarkLeft[0] = {300, 340, 600, 640};
    });
    Render(PrintForm::EvaluationLarge);
    // The block's origin is (0, -750).
    EXPECT_EQ(TextAt(2600, -2050).text, "Tympanosclerosis");
    EXPECT_TRUE(TextsAt(6700, -2050).empty());
    // "None" is a stored word and not a text for the paper. The whole page is searched, not only
    // the condition's place.
    EXPECT_TRUE(dc.TextsEqual("None").empty());
    EXPECT_EQ(TextAt(6525, -2270).text, "left note");
    const DrawnItem right = TextAt(700, -1880);
    const DrawnItem left = TextAt(9400, -1880);
    EXPECT_EQ(right.text, "  Otoscopic Result  ");
    EXPECT_EQ(right.colour, Colours::Red);
    EXPECT_EQ(left.text, "  Otoscopic Result  ");
    EXPECT_EQ(left.colour, Colours::Blue);
    EXPECT_TRUE(left.opaque); // it interrupts the frame line behind it

    std::vector<QPoint> frames;
    for (const DrawnItem& rect : dc.Items(DrawnItem::Kind::Rectangle))
        frames.push_back(rect.from);
    // The frames are looked up by their corner among all rectangles of the page, so the order of
    // drawing does not matter.
    EXPECT_NE(std::find(frames.begin(), frames.end(), QPoint(550, -1960)), frames.end());
    EXPECT_NE(std::find(frames.begin(), frames.end(), QPoint(6340, -1960)), frames.end());

    const std::vector<DrawnItem> pictures = dc.Items(DrawnItem::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u); // the right ear's only
    EXPECT_EQ(pictures[0].from, QPoint(700, -2200));
    // Four lines are the sides of one mark. It is drawn although its ear prints no picture.
    EXPECT_EQ(LinesWithPen({PenStyle::Solid, 1, Colours::Blue}).size(), 4u);
}

// A mark is a place on its ear's picture: on paper it frames what it framed
// on screen, at every picture size and printer resolution. The right ear's
// picture is printed; the left ear has no condition, and its marks lie where
// such a picture would. Fresh and cleared marks are not drawn.
TEST_F(EvaluationForm, MarksGoThroughTheScaleOfTheirPicture)
{
    WritePicture("/13right.bmp");
    // The order is top, bottom, left, right: 415 - 250 and 166 - 1 both give the picture's 165
    // pixels.
    const MarkRect whole{250, 415, 1, 166}; // the whole right picture, as the page shows it at (1, 250)
    const MarkRect part{292, 338, 38, 96};
    // Its top left corner is 50 pixels right of and 50 below the corner of the place: 628 - 578
    // and 300 - 250.
    const MarkRect left{300, 372, 628, 702}; // over the left picture's place at (578, 250)
    SaveOtoscopy([&](COtoscopy& o) {
        o.m_strPathologyRight = "Tympanosclerosis";
        o.m_strPictureRight = OtoPictures::StoredPath(Dir(), 13, Ear::Right);
        o.m_nMarkRight = 2;
        o.m_rcMarkRight[0] = whole;
        o.m_rcMarkRight[1] = part;
        // Top lies beyond bottom and left beyond right, so the rectangle encloses nothing.
        o.m_rcMarkRight[2] = {1000, -100, 1000, -100}; // fresh
        o.m_rcMarkRight[3] = {250, 260, 0, 0};         // right 0
        // Slot 0 holds a mark while this number is 0, and four lines are still expected below.
        // What decides is the rectangle, so the number must not be taken for a count of marks to
        // print.
        o.m_nMarkLeft = 0;
        o.m_rcMarkLeft[0] = left;
    });
    // The pens differ in width and colour, which is how the marks of the two ears are told apart
    // below.
    const PenSpec rightPen{PenStyle::Solid, 10, Colours::Red};
    const PenSpec leftPen{PenStyle::Solid, 1, Colours::Blue};
    for (const float factor : {0.0f, 0.75f, 1.44f, 2.5f}) {
        CPictureSize size(nullptr, Dir());
        size.m_fPictureSize = factor;
        // The form gets the factor through the file in Dir(), so it must be saved before the form
        // is made.
        ASSERT_TRUE(size.Save());
        for (const int dpi : {300, 600}) {
            SCOPED_TRACE(testing::Message() << "factor " << factor << ", " << dpi << " dpi");
            // A new device in each pass starts empty, so the indexes below count from the first
            // line of this pass.
            RecordingDC printer(dpi);
            // Only the otoscopy block is printed, without Render(), so the mapping has to be set
            // here for the places below to be twips.
            printer.SetMapMode(MapMode::Twips);
            const PrintedExamination exam = PrintedExamination::FromFolder(Dir());
            CEvaluationForm form(printer, Dir(), exam);
            form.PrintOtoscopy(500, -750);
            const auto pictures = printer.Items(DrawnItem::Kind::Picture);
            const std::vector<DrawnItem> rightLines = LinesWithPen(printer, rightPen);
            const std::vector<DrawnItem> leftLines = LinesWithPen(printer, leftPen);
            if (factor == 0.0f) {
                // The picture takes no space: nothing to mark.
                EXPECT_TRUE(pictures.empty());
                EXPECT_TRUE(rightLines.empty());
                // The left mark goes as well, though that ear prints no picture at any size: its
                // scale follows the picture size too.
                EXPECT_TRUE(leftLines.empty());
                continue;
            }
            ASSERT_EQ(pictures.size(), 1u);
            const QPoint corner = pictures[0].from; // (700, -2200)
            // For a picture, "to" holds its extent and not its far corner. The height is negative
            // because the y axis points up.
            const QSize drawn(pictures[0].to.x(), -pictures[0].to.y());
            // The picture's pixels in twips on this printer at this factor.
            const double sx = drawn.width() / 165.0;
            const double sy = drawn.height() / 165.0;
            // Takes a pixel of the page on screen to its place on paper: the distance from the
            // picture's corner on screen, scaled, is added to the corner on paper. For the right
            // and bottom of "part" that is 96 - 1 = 95 pixels to the right and 338 - 250 = 88
            // down. Rounding comes last, so its error is not multiplied by the distance.
            const auto at = [&](QPoint c, QPoint onPage, int px, int py) {
                return QPoint(int(std::lround(c.x() + (px - onPage.x()) * sx)),
                              int(std::lround(c.y() - (py - onPage.y()) * sy)));
            };
            // Two marks of four sides. The fresh or the cleared one would add four more.
            ASSERT_EQ(rightLines.size(), 8u);
            // The whole picture's mark is the picture's own outline.
            EXPECT_EQ(rightLines[0].from, QPoint(corner.x() + drawn.width(), corner.y() - drawn.height()));
            EXPECT_EQ(rightLines[1].from, QPoint(corner.x(), corner.y() - drawn.height()));
            EXPECT_EQ(rightLines[2].from, corner);
            EXPECT_EQ(rightLines[3].from, QPoint(corner.x() + drawn.width(), corner.y()));
            EXPECT_EQ(rightLines[4].from, at(corner, {1, 250}, part.right, part.bottom));
            EXPECT_EQ(rightLines[6].from, at(corner, {1, 250}, part.left, part.top));
            // The left ear's place is that of a picture of 165 pixels at 96 dots per inch.
            const QSize nominal = CPicture::DrawnSize(printer, CPicture::HimetricOf({165, 165}, 96), factor);
            // The same conversion for the left place, with its corner at (578, 250) on screen and
            // (9350, -2200) on paper. The mark's left side at 628 lies 50/165 of the width to the
            // right of 9350.
            const auto atLeft = [&](int px, int py) {
                return QPoint(int(std::lround(9350 + (px - 578) * nominal.width() / 165.0)),
                              int(std::lround(-2200 - (py - 250) * nominal.height() / 165.0)));
            };
            ASSERT_EQ(leftLines.size(), 4u);
            EXPECT_EQ(leftLines[0].from, atLeft(left.right, left.bottom));
            EXPECT_EQ(leftLines[2].from, atLeft(left.left, left.top));
        }
    }
}

TEST_F(EvaluationForm, OtoscopicCommentsPrintAsLinesOf31Characters)
{
    SaveOtoscopy([](COtoscopy& o) {
        // One run without spaces, so the cuts fall by count alone: 100 characters make 31 + 31 +
        // 31 + 7.
        o.m_strCommentsRight = QString(100, 'r');
        // The pair \r\n is one line break: "cd" is expected on the very next line, 165 lower, with
        // no empty line between.
        o.m_strCommentsLeft = "ab\r\ncd";
    });
    Render(PrintForm::EvaluationLarge);
    const int lengths[] = {31, 31, 31, 7};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(TextAt(2350, -2270 - k * 165).text, QString(lengths[k], 'r')) << k;
    // The fourth line was the last, so a fifth place below it stays empty.
    EXPECT_TRUE(TextsAt(2350, -2270 - 4 * 165).empty());
    EXPECT_EQ(TextAt(6525, -2270).text, "ab");
    EXPECT_EQ(TextAt(6525, -2270 - 165).text, "cd");
}

// A state file or document may come from another machine: its picture paths
// name that machine's folders. Only the picture's name is used, in the
// working directory; anything else is not loaded.
TEST_F(EvaluationForm, PicturesAreLoadedByTheirNameFromTheWorkingDirectoryOnly)
{
    WritePicture("/13right.bmp");
    WritePicture("/12left.bmp");
    QDir().mkpath(PathOf("/elsewhere"));
    // A picture does exist at this place, so a page without one shows that the stored folder is
    // not followed.
    WritePicture("/elsewhere/notes.bmp");
    // Both kinds of slash end a folder's name, whatever the platform, and upper and lower case are
    // the same: 13RIGHT.BMP finds 13right.bmp. The last name only contains a picture's name and
    // ends otherwise, so it does not count as one.
    const struct {
        const char* stored;
        bool drawn;
    } cases[] = {
        {"C:\\Program Files\\Kel\\13right.bmp", true},
        {"/home/other/kel/13RIGHT.BMP", true},
        {"elsewhere/notes.bmp", false},
        {"../13right.bmp.lnk", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveOtoscopy([&c](COtoscopy& o) {
            // An ear without a condition prints no picture, which would make every count 0
            // whatever the path.
            o.m_strPathologyRight = "Tympanosclerosis";
            o.m_strPictureRight = c.stored;
        });
        dc.Clear();
        Render(PrintForm::EvaluationLarge);
        EXPECT_EQ(dc.Items(DrawnItem::Kind::Picture).size(), c.drawn ? 1u : 0u);
    }
}

}
