// The windows of the eight pages: reloading on paint, one report of a damaged file per showing, no write on leaving.
#include "pagecases.h"

#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"

#include "workdirfixture.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

namespace {

class PageWindow : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        m_tab.resize(1200, 800);
        m_tab.show();
    }

    // Paints the window as often as asked, then lets queued messages show.
    static void Paint(CPage& page, int times)
    {
        for (int i = 0; i < times; ++i)
            page.GetWindow()->grab();
        QApplication::processEvents();
    }

    QWidget m_tab;
};

TEST_F(PageWindow, DamagedFileIsReportedOncePerShowingWhateverTheNumberOfPaints)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        WriteBytes(c.file, c.filledFile(Dir()).left(10));
        auto page = c.make(nullptr, Dir());
        MessageCapture capture;

        ASSERT_TRUE(page->Create(&m_tab));
        page->GetWindow()->show();
        Paint(*page, 3);
        ASSERT_EQ(capture.Texts().size(), 1);
        EXPECT_TRUE(capture.Texts().front().contains(c.file.mid(1)));
        page->Invalidate();
        Paint(*page, 2);
        EXPECT_EQ(capture.Texts().size(), 1);

        // Shown again: reported again, once.
        page->DestroyWindow();
        ASSERT_TRUE(page->Create(&m_tab));
        Paint(*page, 3);
        EXPECT_EQ(capture.Texts().size(), 2);
        page->DestroyWindow();
    }
}

// A damaged file (one that ends early, one holding values no page can hold)
// is not written over by showing its page and leaving it: what could not be
// read stays in it. The first write after a change keeps it beside the new
// file as NAME.damaged.
TEST_F(PageWindow, ADamagedFileStaysUntilThePageChangesAndIsThenKeptBesideIt)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        const QByteArray damaged = c.filledFile(Dir()).left(10);
        WriteBytes(c.file, damaged);
        auto page = c.make(nullptr, Dir());
        MessageCapture capture;
        ASSERT_TRUE(page->Create(&m_tab));
        Paint(*page, 2);
        ASSERT_EQ(capture.Texts().size(), 1);
        EXPECT_TRUE(capture.Texts()[0].contains(c.file.mid(1) + ".damaged")) << capture.Texts()[0].toStdString();
        page->DestroyWindow();
        EXPECT_EQ(ReadBytes(c.file), damaged);
        EXPECT_FALSE(QFile::exists(PathOf(c.file + ".damaged")));

        // A change (a reading, a click, typing) writes the page's values.
        ASSERT_TRUE(page->Create(&m_tab));
        Paint(*page, 1);
        c.fill(*page);
        ASSERT_TRUE(page->SaveState());
        EXPECT_EQ(ReadBytes(c.file + ".damaged"), damaged);
        EXPECT_NE(ReadBytes(c.file), damaged);
        page->DestroyWindow();
        QFile::remove(PathOf(c.file));
        QFile::remove(PathOf(c.file + ".damaged"));
    }
}

TEST_F(PageWindow, PaintShowsWhatTheFileHoldsNow)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        auto shown = c.make(nullptr, Dir());
        ASSERT_TRUE(shown->Create(&m_tab));
        Paint(*shown, 1);

        // Another page object (the acquisition, a document) writes the file.
        auto writer = c.make(nullptr, Dir());
        c.fill(*writer);
        ASSERT_TRUE(writer->SaveState());

        // What the shown page holds after its next paint is what it writes.
        Paint(*shown, 1);
        ASSERT_TRUE(shown->SaveState());
        QByteArray expected = c.filledFile(Dir());
        if (c.file == CABLB2::kStateFile) {
            // With the left ear as reference (the filled file's) the paint
            // copied the measured levels (bytes 16 …) over the copy block's (316 …).
            expected.replace(316, 288, expected.mid(16, 288));
        }
        if (c.file == COtoscopy::kStateFile) {
            // The paint takes the pictures of the conditions from the working directory.
            expected.replace(Str("C:/Kel/7right.bmp"), Str(Dir() + "/7right.bmp"));
            expected.replace(Str("C:/Kel/17left.bmp"), Str(Dir() + "/17left.bmp"));
        }
        EXPECT_EQ(ReadBytes(c.file), expected);
        shown->DestroyWindow();
        QFile::remove(PathOf(c.file));
    }
}

TEST_F(PageWindow, LeavingAPageWritesNothing)
{
    // Nothing is typed on a test page, and writing the loaded values back
    // could overwrite a newer file. (The case history writes what its window
    // shows when it is left: casehistory_test.cpp.)
    for (const PageCase& c : PageCases()) {
        if (c.file == COtoscopy::kStateFile || c.file == CCaseHistory::kStateFile)
            continue; // they write what their window shows on leaving: see their own tests
        SCOPED_TRACE(c.name);
        auto page = c.make(nullptr, Dir());
        ASSERT_TRUE(page->Create(&m_tab));
        Paint(*page, 1);
        page->DestroyWindow();
        EXPECT_FALSE(QFile::exists(PathOf(c.file)));

        WriteBytes(c.file, c.filledFile(Dir()));
        ASSERT_TRUE(page->Create(&m_tab));
        Paint(*page, 1);
        WriteBytes(c.file, c.resetFile(Dir()));
        page->DestroyWindow();
        EXPECT_EQ(ReadBytes(c.file), c.resetFile(Dir()));
        QFile::remove(PathOf(c.file));
    }
}

TEST_F(PageWindow, TestPagesHoldTheirDrawingInsideTheTab)
{
    // The drawings reach 15650 twips across (the "Ref" label of the ABLB
    // page's balance plot with a left reference ear) and 8800 down (the
    // bottom line of the pure-tone averages tables): 1044 x 587 pixels at
    // 96 dpi. The tab control is 763 x 459 dialog units and shows the page
    // at (10, 30).
    QWidget view;
    const DialogControl tabControl{Ctl::Static, 1000, "", 7, 7, 763, 459};
    const DialogTemplate viewTemplate{101, "", "MS Sans Serif", 8, 771, 473, {&tabControl, 1}};
    BuildDialog(&view, viewTemplate);
    const QSize tab = FindControl(&view, 1000)->size();
    for (const PageCase& c : PageCases()) {
        if (c.clinical)
            continue;
        SCOPED_TRACE(c.name);
        auto page = c.make(nullptr, Dir());
        ASSERT_TRUE(page->Create(&m_tab));
        const QSize size = page->GetWindow()->size();
        EXPECT_GE(size.width(), 1045);
        EXPECT_GE(size.height(), 588);
        EXPECT_LE(10 + size.width(), tab.width());
        EXPECT_LE(30 + size.height(), tab.height());
        EXPECT_FALSE(FindControl(page->GetWindow(), 1)->isVisible());
        EXPECT_FALSE(FindControl(page->GetWindow(), 2)->isVisible());
    }
}

}
