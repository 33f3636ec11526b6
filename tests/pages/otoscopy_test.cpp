// The otoscopy page through its window: conditions and pictures, mouse marks, comments, where pictures come from.
#include "pagedrawing.h"
#include "workdirfixture.h"

#include "archive/archive.h"
#include "pages/otodescriptions.h"
#include "pages/otoscopy.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <limits>

void PrintTo(const MarkRect& m, std::ostream* os)
{
    *os << "{top " << m.top << ", bottom " << m.bottom << ", left " << m.left << ", right " << m.right << "}";
}

namespace {

// Every test picture is one colour of its own, so a pixel tells which file was drawn.
QRgb ColourOf(int picture, Ear ear)
{
    return qRgb(10 + 12 * picture, ear == Ear::Right ? 60 : 190, 120);
}

void WritePicture(const QString& path, QRgb colour)
{
    QImage image(165, 165, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

// A pixel well inside each picture, in client pixels of the page.
constexpr QPoint kNormalPixel[] = {{60, 100}, {640, 100}};    // right, left
constexpr QPoint kConditionPixel[] = {{60, 300}, {640, 300}}; // right, left

int Side(Ear ear)
{
    return ear == Ear::Right ? 0 : 1;
}

const char* NameOf(Ear ear)
{
    return ear == Ear::Right ? "right" : "left";
}

// The list index of a condition: "None" is 0.
int ItemOf(int picture)
{
    return picture + 1;
}

class OtoscopyPage : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        for (int n = 0; n < OtoPictures::kCount; ++n) {
            for (Ear ear : {Ear::Right, Ear::Left})
                WritePicture(PathOf(OtoPictures::FileName(n, ear)), ColourOf(n, ear));
        }
        m_tab.resize(1100, 700);
        m_tab.show();
        Show();
    }

    void TearDown() override
    {
        if (m_page && m_page->HasWindow())
            m_page->DestroyWindow();
        m_page.reset();
        WorkDirTest::TearDown();
    }

    void Show()
    {
        m_page = std::make_unique<COtoscopy>(nullptr, Dir());
        ASSERT_TRUE(m_page->Create(&m_tab));
        m_page->GetWindow()->show();
    }

    QWidget* Window() const { return m_page->GetWindow(); }
    QComboBox* Combo(Ear ear) const
    {
        return qobject_cast<QComboBox*>(
            FindControl(Window(), ear == Ear::Right ? COtoscopy::kPathologyRightId : COtoscopy::kPathologyLeftId));
    }
    QString Description(Ear ear) const
    {
        return GetDlgItemText(Window(),
                              ear == Ear::Right ? COtoscopy::kDescriptionRightId : COtoscopy::kDescriptionLeftId);
    }

    // The user picks a list entry: the list closes up on it.
    void Choose(Ear ear, int item)
    {
        Combo(ear)->setCurrentIndex(item);
        emit Combo(ear)->activated(item);
    }

    void Clean(Ear ear)
    {
        const int id = ear == Ear::Right ? COtoscopy::kCleanRightId : COtoscopy::kCleanLeftId;
        qobject_cast<QPushButton*>(FindControl(Window(), id))->click();
    }

    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    }

    void Mouse(QEvent::Type type, QPoint pt, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pt, Window()->mapToGlobal(pt), button, held, Qt::NoModifier);
        QApplication::sendEvent(Window(), &event);
    }

    // Button down at the first point, moves through the rest, button up at the last.
    void Stroke(std::initializer_list<QPoint> points)
    {
        const QPoint first = *points.begin();
        Mouse(QEvent::MouseButtonPress, first, Qt::LeftButton);
        for (QPoint pt : points)
            Mouse(QEvent::MouseMove, pt, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, *(points.end() - 1), Qt::NoButton);
    }

    QImage Shot() const { return Window()->grab().toImage(); }

    // The marks the page draws now, per ear, as the rectangles their lines make.
    std::vector<MarkRect> DrawnMarks(Ear ear)
    {
        RecordingDC dc(kTestDpi);
        m_page->OnPaint(dc);
        const std::vector<Segment> lines = LinesIn(dc, ear == Ear::Right ? Colours::Red : Colours::Blue);
        std::vector<MarkRect> marks;
        for (size_t i = 0; i + 3 < lines.size(); i += 4) {
            const QPoint rightBottom = lines[i].first;
            const QPoint leftTop = lines[i + 1].second;
            marks.push_back({leftTop.y(), rightBottom.y(), leftTop.x(), rightBottom.x()});
        }
        EXPECT_EQ(lines.size() % 4, 0u);
        return marks;
    }

    // What the file holds, read by a page object of its own.
    std::unique_ptr<COtoscopy> Stored() const
    {
        auto stored = std::make_unique<COtoscopy>(nullptr, Dir());
        EXPECT_EQ(stored->LoadState(), LoadResult::Loaded);
        return stored;
    }

    QWidget m_tab;
    std::unique_ptr<COtoscopy> m_page;
};

// ---- conditions, pictures and descriptions

TEST_F(OtoscopyPage, ChoosingNoneHidesTheConditionPictureAndEmptiesTheDescription)
{
    for (Ear ear : {Ear::Right, Ear::Left}) {
        SCOPED_TRACE(NameOf(ear));
        const int k = Side(ear);
        Choose(ear, ItemOf(7));
        QImage shot = Shot();
        EXPECT_EQ(shot.pixel(kConditionPixel[k]), ColourOf(7, ear));
        EXPECT_EQ(Description(ear), OtoDescriptions::Of(7));
        EXPECT_TRUE(Description(ear).startsWith("This acute infection of the middle ear"));
        // The file names the condition's picture at once, for the printed form.
        const auto stored = Stored();
        EXPECT_EQ(ear == Ear::Right ? stored->m_strPictureRight : stored->m_strPictureLeft,
                  OtoPictures::StoredPath(Dir(), 7, ear));

        Choose(ear, 0);
        shot = Shot();
        EXPECT_NE(shot.pixel(kConditionPixel[k]), ColourOf(7, ear));
        EXPECT_EQ(shot.pixel(kNormalPixel[k]), ColourOf(0, ear));
        EXPECT_EQ(Description(ear), "");
        EXPECT_EQ(ear == Ear::Right ? Stored()->m_strPathologyRight : Stored()->m_strPathologyLeft, "None");
    }
}

TEST_F(OtoscopyPage, TypedTextNotInTheListKeepsThePictureAndEmptiesTheDescription)
{
    Choose(Ear::Right, ItemOf(17));
    Shot();
    Combo(Ear::Right)->lineEdit()->selectAll();
    Type(Combo(Ear::Right)->lineEdit(), "Cholesteatoma?");
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixel(kConditionPixel[0]), ColourOf(17, Ear::Right));
    EXPECT_EQ(Description(Ear::Right), "");
    EXPECT_EQ(Combo(Ear::Right)->currentText(), "Cholesteatoma?");
    EXPECT_EQ(m_page->m_strPictureRight, Dir() + "/17right.bmp");

    // Typed out in full, a condition of the list brings its picture.
    Combo(Ear::Right)->lineEdit()->selectAll();
    Type(Combo(Ear::Right)->lineEdit(), "Red reflex");
    EXPECT_EQ(Shot().pixel(kConditionPixel[0]), ColourOf(1, Ear::Right));
    EXPECT_EQ(Description(Ear::Right), OtoDescriptions::Of(1));
}

// ---- marks

struct EarStrokes {
    Ear ear;
    QPoint a, b, c; // inside the continue area
    QPoint outside; // inside the start area, below the continue area
};
const EarStrokes kEarStrokes[] = {
    {Ear::Right, {20, 270}, {60, 300}, {120, 380}, {90, 410}},
    {Ear::Left, {600, 270}, {650, 320}, {720, 390}, {700, 410}},
};

TEST_F(OtoscopyPage, TheFifthStrokeClearsTheFourEarlierMarks)
{
    for (const EarStrokes& e : kEarStrokes) {
        SCOPED_TRACE(NameOf(e.ear));
        Clean(e.ear);
        for (int i = 0; i < 4; ++i)
            Stroke({e.a + QPoint(i, i), e.b + QPoint(i, i)});
        EXPECT_EQ(DrawnMarks(e.ear).size(), 4u);

        Stroke({e.b, e.c});
        const std::vector<MarkRect> marks = DrawnMarks(e.ear);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0], (MarkRect{e.b.y(), e.c.y(), e.b.x(), e.c.x()}));
        const auto stored = Stored();
        const std::int32_t index = e.ear == Ear::Right ? stored->m_nMarkRight : stored->m_nMarkLeft;
        const MarkRect* rects = e.ear == Ear::Right ? stored->m_rcMarkRight : stored->m_rcMarkLeft;
        EXPECT_EQ(index, 0);
        EXPECT_EQ(rects[0], marks[0]);
        for (int i = 1; i < COtoscopy::kMarks; ++i)
            EXPECT_EQ(rects[i].right, COtoscopy::kClearedRight);
    }
    // Each ear kept its own mark, in its own colour.
    EXPECT_EQ(DrawnMarks(Ear::Right).size(), 1u);
    EXPECT_EQ(DrawnMarks(Ear::Left).size(), 1u);
}

TEST_F(OtoscopyPage, AfterCleanTheEarShowsNoMarksAndTheNextStrokeIsMarkZero)
{
    for (const EarStrokes& e : kEarStrokes) {
        SCOPED_TRACE(NameOf(e.ear));
        Stroke({e.a, e.b});
        Stroke({e.b, e.c});
        ASSERT_FALSE(DrawnMarks(e.ear).empty());
        Clean(e.ear);
        EXPECT_TRUE(DrawnMarks(e.ear).empty());
        EXPECT_EQ(e.ear == Ear::Right ? Stored()->m_nMarkRight : Stored()->m_nMarkLeft, -1);

        Stroke({e.a, e.c});
        EXPECT_EQ(e.ear == Ear::Right ? m_page->m_nMarkRight : m_page->m_nMarkLeft, 0);
        EXPECT_EQ(DrawnMarks(e.ear), (std::vector<MarkRect>{{e.a.y(), e.c.y(), e.a.x(), e.c.x()}}));
    }
}

TEST_F(OtoscopyPage, AStrokeThatLeavesTheContinueAreaEndsThereForGood)
{
    for (const EarStrokes& e : kEarStrokes) {
        SCOPED_TRACE(NameOf(e.ear));
        // Out and back in with the button still down: only the way to the edge counts.
        Stroke({e.a, e.b, e.outside, e.c});
        const std::vector<MarkRect> marks = DrawnMarks(e.ear);
        ASSERT_FALSE(marks.empty());
        EXPECT_EQ(marks.back(), (MarkRect{e.a.y(), e.b.y(), e.a.x(), e.b.x()}));
    }
}

TEST_F(OtoscopyPage, ARepaintWhileAStrokeIsDrawnKeepsTheStrokeAndShowsItsDots)
{
    const EarStrokes& e = kEarStrokes[0];
    Clean(e.ear);
    Mouse(QEvent::MouseButtonPress, e.a, Qt::LeftButton);
    Mouse(QEvent::MouseMove, e.a, Qt::LeftButton);
    RecordingDC dc(kTestDpi);
    m_page->OnPaint(dc); // the window was uncovered, say
    const auto dots = dc.Items(DrawnItem::Kind::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].from, e.a - QPoint(2, 2));
    EXPECT_EQ(dots[0].brush.colour, Colours::Red);
    Mouse(QEvent::MouseMove, e.c, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, e.c, Qt::NoButton);
    EXPECT_EQ(m_page->m_nMarkRight, 0);
    EXPECT_EQ(DrawnMarks(e.ear), (std::vector<MarkRect>{{e.a.y(), e.c.y(), e.a.x(), e.c.x()}}));
    // The button is up: the rectangle, no dots.
    RecordingDC after(kTestDpi);
    m_page->OnPaint(after);
    EXPECT_TRUE(after.Items(DrawnItem::Kind::Ellipse).empty());
}

TEST_F(OtoscopyPage, AClickWithoutMovingMakesAFreshMarkThatDrawsNothing)
{
    for (const EarStrokes& e : kEarStrokes) {
        SCOPED_TRACE(NameOf(e.ear));
        Clean(e.ear);
        Mouse(QEvent::MouseButtonPress, e.b, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, e.b, Qt::NoButton);
        EXPECT_TRUE(DrawnMarks(e.ear).empty());
        const auto stored = Stored();
        EXPECT_EQ(e.ear == Ear::Right ? stored->m_nMarkRight : stored->m_nMarkLeft, 0);
        EXPECT_EQ((e.ear == Ear::Right ? stored->m_rcMarkRight : stored->m_rcMarkLeft)[0],
                  (MarkRect{1000, -100, 1000, -100}));
    }
}

TEST_F(OtoscopyPage, AMarkIndexNoWriterCanStoreMakesTheFileDamagedAndShowsNoMarks)
{
    // Every writer keeps an ear's current mark within -1 … 3.
    for (const std::int32_t index : {4, 57, -2, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(index);
        m_page->DestroyWindow();
        auto writer = std::make_unique<COtoscopy>(nullptr, Dir());
        writer->ResetState();
        writer->m_strPathologyRight = "Exostosis";
        writer->m_nMarkRight = index;
        for (MarkRect& m : writer->m_rcMarkRight)
            m = {300, 320, 20, 40};
        ASSERT_TRUE(writer->SaveState());
        const QByteArray damaged = ReadBytes(COtoscopy::kStateFile);

        MessageCapture messages;
        Show();
        Shot();
        QApplication::processEvents();
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("can never hold"));
        // Nothing of the file is shown, and reading it leaves it alone.
        EXPECT_TRUE(DrawnMarks(Ear::Right).empty());
        EXPECT_EQ(Combo(Ear::Right)->currentText(), "None");
        EXPECT_EQ(ReadBytes(COtoscopy::kStateFile), damaged);

        // Drawing starts afresh: the new mark alone shows.
        Stroke({kEarStrokes[0].a, kEarStrokes[0].b});
        EXPECT_EQ(DrawnMarks(Ear::Right).size(), 1u);
        EXPECT_EQ(messages.Texts().size(), 1);
    }
}

TEST_F(OtoscopyPage, AMarkThatDoesNotShowMayHoldAnyOtherCoordinates)
{
    // Another writer clears a mark by its right edge alone and leaves the
    // rest as they happen to be.
    auto writer = std::make_unique<COtoscopy>(nullptr, Dir());
    writer->ResetState();
    writer->m_nMarkRight = 3;
    writer->m_rcMarkRight[1] = {std::numeric_limits<std::int32_t>::min(), 123456789, -987654321, -100};
    writer->m_rcMarkRight[2] = {300, 320, 20, 40};
    ASSERT_TRUE(writer->SaveState());
    MessageCapture messages;
    EXPECT_EQ(Stored()->m_rcMarkRight[1].bottom, 123456789);
    m_page->Invalidate();
    EXPECT_EQ(DrawnMarks(Ear::Right), (std::vector<MarkRect>{{300, 320, 20, 40}}));
    QApplication::processEvents();
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// ---- comments

TEST_F(OtoscopyPage, CommentsTypedAndLeftAloneAreSavedWhenThePageIsLeft)
{
    Type(FindControl(Window(), COtoscopy::kCommentsRightId), "dull drum");
    Type(FindControl(Window(), COtoscopy::kCommentsLeftId), "wax removed");
    // Repaints in between (the window was covered, the mouse passed) keep what is typed.
    Shot();
    QApplication::processEvents();
    EXPECT_TRUE(GetDlgItemText(Window(), COtoscopy::kCommentsRightId).contains("dull drum"));
    EXPECT_FALSE(QFile::exists(PathOf(COtoscopy::kStateFile))); // typing alone writes nothing

    m_page->DestroyWindow();
    const auto stored = Stored();
    EXPECT_TRUE(stored->m_strCommentsRight.contains("dull drum"));
    EXPECT_TRUE(stored->m_strCommentsLeft.contains("wax removed"));

    // Shown again, the page shows them.
    Show();
    EXPECT_TRUE(GetDlgItemText(Window(), COtoscopy::kCommentsLeftId).contains("wax removed"));
}

TEST_F(OtoscopyPage, AnExaminationOpenedMeanwhileIsNotOverwrittenWhenThePageIsLeftBeforeItRepaints)
{
    Type(FindControl(Window(), COtoscopy::kCommentsRightId), "the patient before");
    // A document is opened: its otoscopy replaces the state file, and the
    // page is left before its next repaint.
    auto opened = std::make_unique<COtoscopy>(nullptr, Dir());
    opened->ResetState();
    opened->m_strPathologyRight = "Exostosis";
    opened->m_strCommentsRight = "the patient opened";
    ASSERT_TRUE(opened->SaveState());
    const QByteArray file = ReadBytes(COtoscopy::kStateFile);
    m_page->DestroyWindow();
    EXPECT_EQ(ReadBytes(COtoscopy::kStateFile), file);
}

// ---- where pictures come from

TEST_F(OtoscopyPage, PicturesLoadOnlyByNameFromTheWorkingDirectory)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    WritePicture(elsewhere.path() + "/9right.bmp", qRgb(0, 255, 0));
    WritePicture(elsewhere.path() + "/0left.bmp", qRgb(0, 255, 0));
    // A file from another machine: a condition typed by hand, so the stored
    // path stays as it came. Its folder, even one climbing out of it, is never used.
    auto writer = std::make_unique<COtoscopy>(nullptr, Dir());
    writer->ResetState();
    writer->m_strPathologyRight = "tube, right";
    writer->m_strPictureRight = elsewhere.path() + "/9right.bmp";
    writer->m_strPathologyLeft = "cannot see";
    writer->m_strPictureLeft = elsewhere.path() + "/../" + QDir(elsewhere.path()).dirName() + "/0left.bmp";
    ASSERT_TRUE(writer->SaveState());

    QImage shot = Shot();
    EXPECT_EQ(shot.pixel(kConditionPixel[0]), ColourOf(9, Ear::Right));
    EXPECT_EQ(shot.pixel(kConditionPixel[1]), ColourOf(0, Ear::Left));
    EXPECT_EQ(m_page->m_strPictureRight, elsewhere.path() + "/9right.bmp"); // stored as it came

    // Gone from the working directory: nothing in its place, whatever the
    // stored folder holds. Names match in any case, as an installation
    // medium may spell them.
    ASSERT_TRUE(QFile::remove(PathOf("/9right.bmp")));
    ASSERT_TRUE(QFile::rename(PathOf("/0left.bmp"), PathOf("/0LEFT.bmp")));
    m_page->Invalidate();
    shot = Shot();
    EXPECT_NE(shot.pixel(kConditionPixel[0]), ColourOf(9, Ear::Right));
    EXPECT_NE(shot.pixel(kConditionPixel[0]), qRgb(0, 255, 0));
    EXPECT_EQ(shot.pixel(kNormalPixel[1]), ColourOf(0, Ear::Left));
}

TEST_F(OtoscopyPage, EveryControlHasAnAccessibleName)
{
    for (QWidget* control : Window()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<QLabel*>(control);
        const QString name = label ? label->text() : control->accessibleName();
        EXPECT_FALSE(name.trimmed().isEmpty())
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

}
