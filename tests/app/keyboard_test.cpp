// The window without a mouse: changing tabs, moving through a page's controls, the acquisition's and the guide's keys.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/pagescroller.h"
#include "app/resource.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/tabctrl.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTest>

namespace {

class KeyboardTest : public AppTest {
protected:
    void StartLarge()
    {
        Start();
        // Room for the whole page: the page area then takes no focus of its own.
        Frame().showNormal();
        Frame().resize(1400, 1000);
        QApplication::setActiveWindow(&Frame());
        QApplication::processEvents();
    }
    QWidget* PageWindow() { return View().ShownPage()->GetWindow(); }
    void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
};

TEST_F(KeyboardTest, TheTabKeysChangeTabsFromAnywhereAsAClickDoes)
{
    struct Case {
        int from;
        int key;
        Qt::KeyboardModifiers modifiers;
        int to;
    };
    const Case cases[] = {
        {0, Qt::Key_Tab, Qt::ControlModifier, 1},
        {1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 8}, // round the end
        {8, Qt::Key_Tab, Qt::ControlModifier, 0},
        {3, Qt::Key_PageDown, Qt::ControlModifier, 4},
        {4, Qt::Key_PageUp, Qt::ControlModifier, 3},
    };
    StartLarge();
    int changing = 0;
    const auto notify = View().Tab().OnSelChanging;
    View().Tab().OnSelChanging = [&] {
        ++changing;
        return notify();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        View().Tab().Bar()->setCurrentIndex(c.from);
        changing = 0;
        QPointer<QWidget> left = PageWindow();
        // Typed into a text field of the page: the key is the window's, not the field's.
        auto* field = new QLineEdit(PageWindow());
        field->show();
        field->setFocus();
        Press(field, c.key, c.modifiers);
        EXPECT_EQ(View().Tab().GetCurSel(), c.to);
        EXPECT_EQ(View().m_nCurTab, c.to);
        EXPECT_EQ(changing, 1);
        EXPECT_TRUE(left.isNull()); // the page left went through its destroy handling
        ASSERT_NE(View().ShownPage(), nullptr);
        EXPECT_TRUE(PageWindow()->isVisible());
    }
}

TEST_F(KeyboardTest, TabMovesThroughThePageShownAndTheTabStrip)
{
    StartLarge();
    // Two fields standing for a form's controls, added after those the page has.
    auto* first = new QLineEdit(PageWindow());
    auto* second = new QLineEdit(PageWindow());
    first->show();
    second->show();
    QWidget* strip = View().Tab().Bar();
    strip->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 50 && (visited.isEmpty() || visited.last() != strip); ++i) {
        Press(QApplication::focusWidget(), Qt::Key_Tab, Qt::NoModifier);
        visited << QApplication::focusWidget();
    }
    ASSERT_FALSE(visited.isEmpty());
    EXPECT_EQ(visited.last(), strip);
    for (QWidget* w : visited)
        EXPECT_TRUE(w == strip || PageWindow()->isAncestorOf(w)) << w->metaObject()->className();
    const qsizetype at = visited.indexOf(first);
    ASSERT_GE(at, 0);
    EXPECT_EQ(visited.value(at + 1), second);

    // A tab changed by keyboard puts the focus on the new page's first control, or on the strip.
    Press(second, Qt::Key_PageDown, Qt::ControlModifier);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == strip || PageWindow()->isAncestorOf(focus)) << focus->metaObject()->className();
}

// The page area is a stop of its own only while it has something to scroll.
TEST_F(KeyboardTest, ThePageAreaTakesTheFocusOnlyWhenItScrolls)
{
    StartLarge();
    View().Tab().Bar()->setCurrentIndex(3);
    EXPECT_EQ(View().PageArea().focusPolicy(), Qt::NoFocus);
    Frame().resize(700, 500);
    QApplication::processEvents();
    EXPECT_EQ(View().PageArea().focusPolicy(), Qt::TabFocus);
}

TEST_F(KeyboardTest, CtrlRAndTheFileMenuReadTheInstrument)
{
    StartLarge();
    const QByteArray pureTone = Hex("FE A0 00 00 FF");
    Instrument().ClearReceived();
    Press(&Frame(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(Wire().startsWith(pureTone)) << Wire().toHex(' ').toStdString();
    Instrument().ClearReceived();
    Frame().MenuItem(ID_CONNECT_AND_READ)->trigger();
    EXPECT_TRUE(Wire().startsWith(pureTone));
}

// The test program has no guide beside it: the message names where Kel looked.
TEST_F(KeyboardTest, F1AndHelpKelHelpLookForTheGuide)
{
    StartLarge();
    MessageCapture messages;
    Press(&Frame(), Qt::Key_F1, Qt::NoModifier);
    Frame().MenuItem(ID_HELP_FINDER)->trigger();
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_TRUE(messages.Texts()[0].startsWith("The user guide was not found.")) << messages.Texts()[0].toStdString();
    EXPECT_TRUE(messages.Texts()[0].contains("share/kel/guide/user-guide.html"));
    EXPECT_EQ(messages.Texts()[1], messages.Texts()[0]);
}

// F10 and Alt reach the menu bar from wherever the cursor is; a menu's
// letter wins over a tab's ("&Option" and "&Otoscopy").
TEST_F(KeyboardTest, F10AndAltReachTheMenuBarFromAnywhere)
{
    StartLarge();
    View().Tab().Bar()->setCurrentIndex(8); // the report text
    QWidget* text = FindControl(PageWindow(), 1036);
    ASSERT_NE(text, nullptr);
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* menu;
    };
    const Case cases[] = {
        {Qt::Key_F10, Qt::NoModifier, "&File"},
        {Qt::Key_O, Qt::AltModifier, "&Option"},
        {Qt::Key_H, Qt::AltModifier, "&Help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        text->setFocus();
        Press(text, c.key, c.modifiers);
        QAction* active = Frame().menuBar()->activeAction();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->text(), c.menu);
        EXPECT_TRUE(active->menu()->isVisible());
        EXPECT_EQ(View().Tab().GetCurSel(), 8); // Alt+O took no tab
        active->menu()->close();
        QApplication::processEvents();
    }
    // Alt alone: the menu bar takes the keyboard, its first menu marked.
    text->setFocus();
    QTest::keyPress(text, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    ASSERT_NE(Frame().menuBar()->activeAction(), nullptr);
    EXPECT_EQ(Frame().menuBar()->activeAction()->text(), "&File");
}

// Enter on a page's push button presses it, as Space does.
TEST_F(KeyboardTest, EnterPressesTheFocusedButtonOfAPage)
{
    StartLarge();
    View().Tab().Bar()->setCurrentIndex(2); // the tuning-fork tests
    QWidget* rinne128 = FindControl(PageWindow(), 1056);
    ASSERT_NE(rinne128, nullptr);
    rinne128->setFocus();
    ModalScript dialogs;
    dialogs.Answer(0, Mb::IdOk);
    Press(rinne128, Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(dialogs.Captions(), QStringList{"Result"});
    EXPECT_EQ(GetDlgItemText(PageWindow(), 1096), "Positive");
}

}
