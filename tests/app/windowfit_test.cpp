// The window and its screen: the tab strip always in sight, the page centred or scrolled, the bars' space, the window remembered.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/pagescroller.h"
#include "pages/page.h"
#include "platform/tabctrl.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

namespace {

class WindowFitTest : public AppTest {
protected:
    void StartAt(QSize size, int tab)
    {
        Start();
        Frame().showNormal();
        Resize(size);
        View().Tab().Bar()->setCurrentIndex(tab);
        QApplication::processEvents();
    }
    void Resize(QSize size)
    {
        Frame().resize(size);
        QApplication::processEvents();
    }
    QRect StripInFrame()
    {
        return QRect(View().Tab().Bar()->mapTo(&Frame(), QPoint(0, 0)), View().Tab().Bar()->size());
    }
    QPoint PageInTab() { return View().ShownPage()->GetWindow()->mapTo(&View().Tab(), QPoint(0, 0)); }
    QScrollBar* Horizontal() { return View().PageArea().horizontalScrollBar(); }
    QScrollBar* Vertical() { return View().PageArea().verticalScrollBar(); }
};

TEST_F(WindowFitTest, ASmallWindowScrollsThePageAndNeverTheTabStrip)
{
    StartAt(QSize(700, 500), 3); // the pure-tone page, larger than this window
    const QRect strip = StripInFrame();
    EXPECT_TRUE(View().rect().contains(View().Tab().Bar()->geometry()));
    ASSERT_GT(Horizontal()->maximum(), 0);
    ASSERT_GT(Vertical()->maximum(), 0);
    const QPoint before = PageInTab();
    Horizontal()->setValue(Horizontal()->maximum());
    Vertical()->setValue(Vertical()->maximum());
    QApplication::processEvents();
    EXPECT_EQ(StripInFrame(), strip);
    EXPECT_TRUE(Frame().centralWidget()->geometry().contains(strip.adjusted(0, 0, -1, -1)));
    EXPECT_EQ(PageInTab(), before - QPoint(Horizontal()->maximum(), Vertical()->maximum()));
    // The page slides under the strip, never over it.
    EXPECT_GE(View().PageArea().geometry().top(), View().Tab().Bar()->geometry().bottom());
}

TEST_F(WindowFitTest, ALargeWindowCentresThePagesWithoutScrollBars)
{
    StartAt(QSize(1900, 1000), 3);
    EXPECT_EQ(Horizontal()->maximum(), 0);
    EXPECT_EQ(Vertical()->maximum(), 0);
    const QRect sheet = View().PageArea().Sheet()->geometry();
    const int viewport = View().PageArea().viewport()->width();
    EXPECT_LE(std::abs(sheet.left() - (viewport - sheet.right() - 1)), 1);
    const QPoint pureTone = PageInTab();
    EXPECT_GT(pureTone.x(), 200); // not left in a corner
    EXPECT_EQ(pureTone.y(), CKelView::kPageOrigin.y());
    // Every page keeps the same left edge.
    View().Tab().Bar()->setCurrentIndex(0);
    EXPECT_EQ(PageInTab(), pureTone);
}

// A page that fits is never scrolled, even in a window smaller than the form.
TEST_F(WindowFitTest, ASmallPageInASmallWindowHasNoScrollBars)
{
    StartAt(QSize(1024, 740), 0); // the case history page
    EXPECT_EQ(Horizontal()->maximum(), 0);
    EXPECT_EQ(Vertical()->maximum(), 0);
    EXPECT_EQ(PageInTab(), CKelView::kPageOrigin);
}

TEST_F(WindowFitTest, HidingTheBarsGivesTheirSpaceToThePage)
{
    StartAt(QSize(800, 600), 3);
    const int height = View().PageArea().height();
    Frame().OnCommand(59392); // View > Toolbar
    Frame().OnCommand(59393); // View > Status Bar
    QApplication::processEvents();
    EXPECT_GE(View().PageArea().height(), height + Frame().ToolBar()->height() + Frame().StatusBar()->height() - 2);
    EXPECT_EQ(Frame().minimumSize(), QSize(640, 480));
}

TEST_F(WindowFitTest, TheWindowComesBackAsItWasLeft)
{
    Start();
    EXPECT_TRUE(Frame().isMaximized()); // the first start
    Frame().showNormal();
    Frame().setGeometry(QRect(30, 40, 700, 650));
    Frame().OnCommand(59392);
    Frame().OnCommand(59393);
    QApplication::processEvents();
    const QRect geometry = Frame().geometry();
    Quit();

    Start();
    EXPECT_FALSE(Frame().isMaximized());
    EXPECT_EQ(Frame().geometry(), geometry);
    EXPECT_TRUE(Frame().ToolBar()->isHidden());
    EXPECT_TRUE(Frame().StatusBar()->isHidden());
    Frame().OnUpdateCommandUi();
    EXPECT_FALSE(Frame().MenuItem(59392)->isChecked());
    EXPECT_FALSE(Frame().MenuItem(59393)->isChecked());
}

// A window left on a larger screen, or first shown and then restored from
// maximised, stands whole on this one: its status bar with the instrument's pane too.
TEST_F(WindowFitTest, AWindowStandsWholeOnTheScreenItIsShownOn)
{
    const auto expectWhole = [this] {
        const QRect available = Frame().screen()->availableGeometry();
        EXPECT_TRUE(available.contains(Frame().frameGeometry()))
            << Frame().frameGeometry().width() << "x" << Frame().frameGeometry().height() << " on " << available.width()
            << "x" << available.height();
        const QRect status(Frame().StatusBar()->mapToGlobal(QPoint(0, 0)), Frame().StatusBar()->size());
        EXPECT_TRUE(available.contains(status));
    };
    Start();
    Frame().showNormal();
    QApplication::processEvents();
    expectWhole();
    Frame().setGeometry(QRect(100, 300, 1500, 1200)); // larger than the screen, and below its bottom
    Quit();

    Start();
    ASSERT_FALSE(Frame().isMaximized());
    expectWhole();
}

}
