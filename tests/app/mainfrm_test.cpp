// The main window as the user meets it: menus, toolbar, accelerators, status bar, title and the About box.
#include "appfixture.h"

#include "app/aboutdlg.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "platform/dialogtemplate.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

using MainFrameTest = AppTest;

// "Path/Text=id" for every item under a menu, "-" for a separator.
void Flatten(const QMenu* menu, const QString& path, QStringList& out)
{
    // Depth first, in the order the menu holds its actions. A submenu adds its own text to the
    // path before the recursion, so the CSV item inside Export, itself inside File, comes out as
    // "&File/&Export/&CSV...=33201".
    for (QAction* action : menu->actions()) {
        // The order of the branches matters: a separator is written as "-" and a submenu is
        // entered whether visible or not, while a plain item counts only when visible. A hidden
        // command therefore leaves no line in the list.
        if (action->isSeparator())
            out << path + "-";
        else if (action->menu())
            Flatten(action->menu(), path + action->text() + "/", out);
        else if (action->isVisible())
            out << QStringLiteral("%1%2=%3").arg(path, action->text()).arg(action->data().toInt());
    }
}

// The index is the position in the menu bar, from 0. The action there must carry a menu, since
// Flatten dereferences it without a check.
QStringList MenuOf(const CMainFrame& frame, int index)
{
    QStringList out;
    const QAction* top = frame.menuBar()->actions().at(index);
    Flatten(top->menu(), top->text() + "/", out);
    return out;
}

// Whole lists are compared, so an item added, moved, renamed or given another id fails here and
// its line must be changed too. The Edit menu (index 1) is checked by title only; its commands
// have a test of their own below.
TEST_F(MainFrameTest, TheMenusHoldTheirItemsInOrder)
{
    Start();
    QStringList titles;
    for (QAction* top : Frame().menuBar()->actions())
        titles << top->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Option", "&View", "&Help"}));
    // The part after the tab is the shortcut as the menu displays it. It belongs to the action's
    // text, so this checks the wording only; whether keys work is tried in
    // AcceleratorsRunTheirCommands.
    EXPECT_EQ(MenuOf(Frame(), 0),
              QStringList({"&File/&New\tCtrl+N=57600",
                           "&File/&Open...\tCtrl+O=57601",
                           "&File/&Save\tCtrl+S=57603",
                           "&File/Save &As...=57604",
                           "&File/&Export/&FHIR R4 (JSON)...=33200",
                           "&File/&Export/&CSV...=33201",
                           "&File/-",
                           "&File/Pa&tients...\tCtrl+Shift+O=33100",
                           "&File/&Import Folder into Register...=33101",
                           "&File/-",
                           "&File/Wor&klist...=33502",
                           "&File/Send to &Hospital=33500",
                           "&File/Hospital &Link=33501",
                           "&File/-",
                           "&File/&Connect and Read USB device\tCtrl+R=32784",
                           "&File/-",
                           "&File/&Print...\tCtrl+P=57607",
                           "&File/Print Pre&view=57609",
                           "&File/Print C&linical Report...=33203",
                           "&File/P&rint Setup...=57606",
                           "&File/-",
                           "&File/Recent File=57616",
                           "&File/-",
                           "&File/E&xit=57665"}));
    EXPECT_EQ(
        MenuOf(Frame(), 2),
        QStringList({"&Option/Print/Hearing Evaluation/Large=175", "&Option/Print/Hearing Evaluation/Small=176",
                     "&Option/Print/Site of Lesion/Large=177", "&Option/Print/Site of Lesion/Small=178",
                     "&Option/Print/Report/Large=179", "&Option/Print/Report/Small=186", "&Option/Clinic=32799",
                     "&Option/Picture Size=32798", "&Option/-", "&Option/Clinic &Logo...=33001",
                     "&Option/&Instrument...=33000", "&Option/&Register...=33102", "&Option/&Hospital Link...=33503"}));
    EXPECT_EQ(
        MenuOf(Frame(), 3),
        QStringList({"&View/&Toolbar=59392", "&View/&Status Bar=59393", "&View/&Clinical Summary=33202", "&View/-",
                     "&View/&Language/English=33400", QStringLiteral(u"&View/&Language/فارسی=33401")}));
    EXPECT_EQ(MenuOf(Frame(), 4), QStringList({"&Help/&Kel Help\tF1=57667", "&Help/-", "&Help/&About Kel...=57664"}));
    EXPECT_EQ(Frame().MenuItem(57600)->statusTip(), "Create a new document");
}

TEST_F(MainFrameTest, TheToolbarHasItsButtonsAndOnlyServedOnesAreEnabled)
{
    Start();
    QList<int> ids;
    // A separator is recorded as 0, so the list below also fixes where the button groups begin and
    // end.
    for (QAction* action : Frame().ToolBar()->actions())
        ids << (action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(ids,
              QList<int>({57600, 57601, 57603, 33100, 0, 57635, 57634, 57637, 0, 32784, 57607, 33500, 57664, 32773}));
    EXPECT_EQ(Frame().ToolBar()->iconSize(), QSize(28, 23));
    EXPECT_TRUE(Frame().ToolBar()->isMovable());

    struct Button {
        int id;
        bool enabled;
        const char* tip;
    };
    const Button buttons[] = {
        {57600, true, "New"},    {33100, true, "Patients"},
        {57635, false, "Cut"},   {57634, false, "Copy"},
        {57637, false, "Paste"}, {32784, true, "Connect and Read USB device"},
        {57607, true, "Print"},  {33500, true, "Send to Hospital"},
        {57664, true, "About"},  {32773, false, "Help (not available)"},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.id);
        QAction* action = Frame().ToolbarButton(b.id);
        EXPECT_EQ(action->isEnabled(), b.enabled);
        // widgetForAction gives the widget the toolbar made for the action; the cast yields null
        // if that is not a tool button, hence the assertion before it is used.
        auto* button = qobject_cast<QToolButton*>(Frame().ToolBar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->toolTip(), b.tip);
        // What a screen reader says for the button.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), b.tip);
    }
    EXPECT_EQ(Frame().ToolbarButton(32784)->statusTip(), "Connect and Read USB device");
}

TEST_F(MainFrameTest, TheEditCommandsAreDisabledAndDoNothing)
{
    Start();
    for (int id : {57643, 57635, 57634, 57637}) {
        SCOPED_TRACE(id);
        // The enabled state is refreshed first, so the menu item is judged after an update pass
        // and not by how it was created. OnCommand must then return false even when called
        // directly, past the greyed item.
        Frame().OnUpdateCommandUi();
        EXPECT_FALSE(Frame().MenuItem(id)->isEnabled());
        EXPECT_FALSE(Frame().OnCommand(id));
    }
    EXPECT_FALSE(Frame().OnCommand(57680)); // F6: no panes to switch
}

TEST_F(MainFrameTest, AcceleratorsRunTheirCommands)
{
    Start();
    // Qt delivers shortcuts only within the active window, so the frame is made active before any
    // key is sent.
    QApplication::setActiveWindow(&Frame());
    // The spy has to be connected before the key press, or the signal would be missed. A count of
    // exactly 1 also catches a command that runs twice.
    QSignalSpy renewed(&View(), &CKelView::ExaminationChanged);
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier); // New shows a new examination
    EXPECT_EQ(renewed.count(), 1);
    // The path must be set before Ctrl+S: the new examination has no file yet, and the title below
    // shows that the save took this one.
    m_strAnswer = PathOf("/quick.kel");
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Frame().windowTitle(), "quick.kel - Kel");
}

TEST_F(MainFrameTest, TheStatusBarHasTheMessagePaneAndTheLockIndicators)
{
    Start();
    QStatusBar* bar = Frame().StatusBar();
    // Direct children only, so that labels nested inside other widgets of the bar don't upset the
    // count or the indexes.
    QList<QLabel*> labels = bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), 5);
    EXPECT_EQ(labels[0]->text(), "Ready");
    EXPECT_EQ(labels[1]->text(), "simulated ZR70"); // the instrument pane
    for (int id : {59137, 59138, 59139}) {
        QLabel* pane = Frame().IndicatorPane(id);
        ASSERT_NE(pane, nullptr);
        EXPECT_TRUE(pane->text().isEmpty()); // no keyboard lights on the offscreen platform
        // An indicator keeps a width even while its text is empty.
        EXPECT_GT(pane->minimumWidth(), 0);
    }
}

TEST_F(MainFrameTest, TheViewMenuShowsAndHidesTheBars)
{
    Start();
    EXPECT_TRUE(Frame().OnCommand(59392));
    // isHidden tells whether the bar itself was hidden, whatever the state of its parent window;
    // isVisible would depend on both.
    EXPECT_TRUE(Frame().ToolBar()->isHidden());
    EXPECT_FALSE(Frame().MenuItem(59392)->isChecked());
    Frame().OnCommand(59392);
    EXPECT_FALSE(Frame().ToolBar()->isHidden());
    EXPECT_TRUE(Frame().MenuItem(59392)->isChecked());
    Frame().OnCommand(59393);
    EXPECT_TRUE(Frame().StatusBar()->isHidden());
    EXPECT_FALSE(Frame().MenuItem(59393)->isChecked());
}

TEST_F(MainFrameTest, TheRecentFilesTakeThePlaceOfTheGreyedPlaceholder)
{
    Start();
    // The disabled placeholder and the first recent file share the id 57616, so the same item is
    // looked up before and after the saves.
    EXPECT_FALSE(Frame().MenuItem(57616)->isEnabled());
    m_strAnswer = PathOf("/Tom & Jerry.kel");
    Frame().OnCommand(57604);
    m_strAnswer = QStringLiteral("%1/sub/deeper/folder/with/a/long/name/p.kel").arg(Dir());
    // The folder has to exist before the save into it.
    QDir().mkpath(QFileInfo(m_strAnswer).absolutePath());
    Frame().OnCommand(57604);
    // The signal is emitted by hand because the menu is never opened here; the recent items are
    // read only after it.
    emit Frame().menuBar()->actions().at(0)->menu()->aboutToShow();
    // Newest first: this file was saved before p.kel, so it is number 2. Its "&" is doubled, as a
    // single one would mark a mnemonic instead of being shown.
    EXPECT_EQ(Frame().MenuItem(57617)->text(), "&2 Tom && Jerry.kel");
    EXPECT_TRUE(Frame().MenuItem(57616)->text().startsWith("&1 "));
    // Only the two ends of the long path are compared, because the middle depends on the temporary
    // folder.
    EXPECT_TRUE(Frame().MenuItem(57616)->text().endsWith(QDir::toNativeSeparators("/p.kel")));
    EXPECT_TRUE(Frame().MenuItem(57616)->isEnabled());
    EXPECT_EQ(Frame().MenuItem(57616)->statusTip(), "Open this document");
}

TEST(AboutBox, HoldsThePictureAndAnOkButtonThatClosesIt)
{
    CAboutDlg dlg;
    // Expected sizes are converted with the dialog's own font, so they hold whatever font the
    // machine has.
    const DialogUnits units(dlg.font());
    EXPECT_EQ(dlg.size(), units.ToPixels(282, 233));
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    auto* ok = qobject_cast<QPushButton*>(FindControl(&dlg, 1035));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "Ok");
    // In dialog units the picture ends at 197 and the button spans 217 to 231, inside the height
    // of 233.
    EXPECT_EQ(ok->geometry(), units.ToPixels(115, 217, 50, 14));
    auto* picture = dlg.findChild<QLabel*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->geometry(), units.ToPixels(0, 0, 282, 197));
    EXPECT_EQ(CAboutDlg::Picture().size(), QSize(423, 320));
    // Shown without exec, so the test goes on and can click. A fresh QDialog has the result
    // Rejected, so Accepted can only come from the button.
    dlg.show();
    ok->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

}
