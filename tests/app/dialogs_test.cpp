// Every dialog and page of the program: the keys of each dialog, texts shown whole, and what a screen reader reads.
#include "appfixture.h"
#include "dialogchecks.h"
#include "everydialog.h"

#include "app/kelview.h"
#include "pages/page.h"
#include "pages/primarttest.h"
#include "platform/dialogtemplate.h"
#include "platform/tabctrl.h"

#include <QAccessible>
#include <QDialog>
#include <QSettings>
#include <QTabBar>

namespace {

using DialogsTest = AppTest;

TEST_F(DialogsTest, EveryDialogTakesItsKeysShowsItsTextsWholeAndIsReadable)
{
    // The Instrument dialog keeps its choice in this file, which lies in the test's own folder, so
    // a run neither reads nor changes a user's settings.
    QSettings settings(PathOf("/dialogs.ini"), QSettings::IniFormat);
    for (const auto& [caption, make] : EveryDialog(settings, Dir())) {
        SCOPED_TRACE(caption);
        CheckDialog(make);
    }
}

TEST_F(DialogsTest, EveryPageShowsItsTextsWholeAndNamesItsControlsForAScreenReader)
{
    {
        // Saved through a page of its own, in a block that ends before Start(), so the value
        // reaches the program's page only by way of the working folder.
        CPrimaryTest forks(nullptr, Dir());
        forks.m_strRinneRight[0] = QStringLiteral("Positive");
        ASSERT_TRUE(forks.SaveState());
    }
    Start();
    for (int tab = 0; tab < View().Tab().GetItemCount(); ++tab) {
        SCOPED_TRACE(View().Tab().GetItemText(tab).toStdString());
        // Switching the tab comes first, since ShownPage() is asked for the page of the tab now in
        // front.
        View().Tab().Bar()->setCurrentIndex(tab);
        QWidget* page = View().ShownPage()->GetWindow();
        if (tab == 0)
            SetComboText(page, 1076, QStringLiteral("Female")); // a filled combo box is still "Sex"
        CheckTextsFit(page);
        CheckAccessible(page);
        // The third tab holds the value saved above: element 0 of the array appears in control
        // 1096. Name and value are checked apart, so a result that is filled in must not replace
        // the label a screen reader announces.
        if (tab == 2) {
            QAccessibleInterface* result = QAccessible::queryAccessibleInterface(FindControl(page, 1096));
            EXPECT_EQ(result->text(QAccessible::Name), "Rinne right 128 Hz result");
            EXPECT_EQ(result->text(QAccessible::Value), "Positive");
        }
    }
}

}
