// The page host: the instrument's greeting and farewell on the wire, the tabs, and which page lives as a window.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/pagescroller.h"
#include "document/keldoc.h"
#include "pages/asehistory.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/speech3.h"
#include "platform/inputblocker.h"
#include "platform/messagebox.h"
#include "platform/tabctrl.h"
#include "report/report.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace {

class KelViewTest : public AppTest {
protected:
    // As the user does: the tab bar's selection moves and the notifications follow.
    void ChooseTab(int index) { View().Tab().Bar()->setCurrentIndex(index); }
    int PageWindows()
    {
        return int(View().PageArea().Sheet()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
    }
    // Where the page's window shows in the tab control.
    QPoint PlaceOf(const CPage* page) { return page->GetWindow()->mapTo(&View().Tab(), QPoint(0, 0)); }
};

TEST_F(KelViewTest, StartGreetsTheInstrumentAndShowsTheCaseHistoryAtItsPlace)
{
    ASSERT_FALSE(Start().has_value());
    EXPECT_EQ(Wire().toHex(' '), StartupFrames().toHex(' '));
    EXPECT_EQ(Instrument().BaudRate(), 19200u);

    const QStringList texts = {"&Case History", "&Otoscopy", "&Primary test", "PT&A",  "&Speech",
                               "Tone Decay",    "SISI Test", "ABLB Test",     "Report"};
    ASSERT_EQ(View().Tab().GetItemCount(), texts.size());
    for (int i = 0; i < texts.size(); ++i)
        EXPECT_EQ(View().Tab().GetItemText(i), texts[i]);
    EXPECT_EQ(View().Tab().GetCurSel(), 0);
    auto* page = dynamic_cast<CCaseHistory*>(View().ShownPage());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->HasWindow());
    EXPECT_EQ(page->GetWindow()->parentWidget(), View().PageArea().Sheet());
    EXPECT_TRUE(View().Tab().isAncestorOf(page->GetWindow()));
    EXPECT_EQ(PlaceOf(page), QPoint(10, 30));
    EXPECT_TRUE(page->GetWindow()->isVisible());
    EXPECT_EQ(PageWindows(), 1);
    EXPECT_TRUE(Frame().isMaximized());
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Kel");
}

// The instrument was greeted at start: New and Open change the examination, not the instrument.
TEST_F(KelViewTest, NewAndOpenNeitherGreetAgainNorReopenTheLinkNorAddTabs)
{
    Start();
    const QString path = PathOf("/patient.kel");
    m_strAnswer = path;
    App().OnFileSave();
    Instrument().ClearReceived();
    Instrument().SetBaudRate(0); // an OpenLink would set it again

    Frame().OnCommand(57600);
    EXPECT_TRUE(Wire().isEmpty()) << Wire().toHex(' ').toStdString();
    ASSERT_TRUE(App().OpenDocumentFile(path));
    EXPECT_TRUE(Wire().isEmpty()) << Wire().toHex(' ').toStdString();

    EXPECT_EQ(Instrument().BaudRate(), 0u);
    EXPECT_EQ(View().Tab().GetItemCount(), 9);
    EXPECT_EQ(PageWindows(), 1);
}

TEST_F(KelViewTest, ClosingTheWindowSaysGoodbyeOnce)
{
    Start();
    Instrument().ClearReceived();
    EXPECT_TRUE(Frame().OnCommand(57665)); // File > Exit
    EXPECT_EQ(Wire().toHex(' '), ShutdownFrames().toHex(' '));
    Frame().close();
    Quit();
    EXPECT_EQ(Wire().toHex(' '), ShutdownFrames().toHex(' '));
}

// What SIGINT and SIGTERM ask for: the open dialog goes first, a command
// that holds the thread finishes, then the window closes as File > Exit does.
TEST_F(KelViewTest, ACloseAskedForFromOutsideWaitsForDialogsAndCommands)
{
    Start();
    Instrument().ClearReceived();
    auto closed = [this] {
        QElapsedTimer timer;
        timer.start();
        while (Frame().isVisible() && timer.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return !Frame().isVisible();
    };
    {
        InputBlocker command(&Frame());
        QDialog dialog(&Frame());
        QTimer::singleShot(0, &Frame(), [this] { Frame().RequestClose(); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 150)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(Frame().isVisible());
        EXPECT_TRUE(Wire().isEmpty());
    }
    EXPECT_TRUE(closed());
    EXPECT_EQ(Wire().toHex(' '), ShutdownFrames().toHex(' '));
}

TEST_F(KelViewTest, ChoosingATabDestroysThePageLeftAndCreatesTheChosenOne)
{
    Start();
    QPointer<QWidget> caseHistoryWindow = View().ShownPage()->GetWindow();

    ChooseTab(3);
    EXPECT_TRUE(caseHistoryWindow.isNull());
    auto* pta = dynamic_cast<CPTA2*>(View().ShownPage());
    ASSERT_NE(pta, nullptr);
    EXPECT_EQ(View().m_pPTA, pta);
    EXPECT_EQ(View().m_nCurTab, 3);
    EXPECT_EQ(PlaceOf(pta), QPoint(10, 30));
    EXPECT_EQ(PageWindows(), 1);

    QPointer<QWidget> ptaWindow = pta->GetWindow();
    ChooseTab(8);
    EXPECT_TRUE(ptaWindow.isNull());
    EXPECT_EQ(View().m_pPTA, nullptr);
    EXPECT_NE(dynamic_cast<CReport*>(View().ShownPage()), nullptr);
    EXPECT_EQ(View().m_pReport, View().ShownPage());
    EXPECT_EQ(PageWindows(), 1);
}

TEST_F(KelViewTest, ATabChangeEmptiesTheSlotsButLeavesTheTuningForkObject)
{
    Start();
    View().m_pSpeech = new CSpeech3(nullptr, Dir()); // as printing leaves one
    View().m_pPrimaryTest = new CPrimaryTest(nullptr, Dir());
    CPrimaryTest* primary = View().m_pPrimaryTest;
    ChooseTab(4);
    EXPECT_NE(View().m_pSpeech, nullptr);
    EXPECT_EQ(View().m_pSpeech, View().ShownPage()); // the shown page, not the window-less one
    EXPECT_TRUE(View().m_pSpeech->HasWindow());
    EXPECT_EQ(View().m_pPrimaryTest, primary);
}

TEST_F(KelViewTest, ADamagedStateFileIsReportedOncePerShowingOfItsPage)
{
    Start();
    WriteBytes("/pta_test.tmp", Hex("E8 03 00 00 E8 03"));
    MessageCapture messages;
    ChooseTab(3);
    for (int paint = 0; paint < 4; ++paint) {
        View().ShownPage()->GetWindow()->repaint();
        QApplication::processEvents();
    }
    EXPECT_EQ(messages.Texts().size(), 1);
    ChooseTab(4);
    ChooseTab(3);
    View().ShownPage()->GetWindow()->repaint();
    QApplication::processEvents();
    EXPECT_EQ(messages.Texts().size(), 2);
}

// Save, New and Open keep the shown page and its window on the same tab:
// the page shows what the files hold once they are written, without being
// made again.
TEST_F(KelViewTest, SaveNewAndOpenKeepTheShownPageInPlace)
{
    Start();
    ChooseTab(3);
    const CPage* shown = View().ShownPage();
    m_strAnswer = PathOf("/patient.kel");
    for (int command : {57603, 57600, 57601}) {
        SCOPED_TRACE(command);
        Frame().OnCommand(command);
        EXPECT_EQ(View().m_nCurTab, 3);
        EXPECT_EQ(View().Tab().GetCurSel(), 3);
        auto* pta = dynamic_cast<CPTA2*>(View().ShownPage());
        ASSERT_NE(pta, nullptr);
        EXPECT_EQ(pta, shown);
        EXPECT_EQ(View().m_pPTA, pta);
        ASSERT_TRUE(pta->HasWindow());
        EXPECT_EQ(PlaceOf(pta), QPoint(10, 30));
        EXPECT_TRUE(pta->GetWindow()->isVisible());
        EXPECT_EQ(PageWindows(), 1);
    }
}

// A print from the command line never shows the window, and makes no page
// window: the form is printed from the files.
TEST_F(KelViewTest, ACommandLinePrintMakesNoPageWindow)
{
    EXPECT_EQ(Start({"/pt", DataFile("golden.kel"), PathOf("/page.pdf")}), 0);
    EXPECT_EQ(View().ShownPage(), nullptr);
    EXPECT_EQ(PageWindows(), 0);
    EXPECT_EQ(View().Tab().GetItemCount(), 9);
    EXPECT_GT(QFileInfo(PathOf("/page.pdf")).size(), 0);
}

TEST_F(KelViewTest, AStatusTextShowsAtOnceAndGivesWayToReady)
{
    Start();
    View().SetMessageText("Reading PTA");
    EXPECT_EQ(Frame().StatusBar()->currentMessage(), "Reading PTA");
    View().SetMessageText(QString());
    EXPECT_TRUE(Frame().StatusBar()->currentMessage().isEmpty());
}

}
