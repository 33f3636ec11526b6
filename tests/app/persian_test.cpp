// Kel in Persian: the menus, the toolbar, the dialogs and a message speak Persian right to left, nothing cut; the pages keep their layout.
#include "appfixture.h"
#include "dialogchecks.h"
#include "everydialog.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/interfacelanguage.h"
#include "platform/messagebox.h"
#include "platform/tabctrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <iostream>

namespace {

// Starts the application with its interface in Persian and gathers every text that is still
// English, so that one failure names them all. The language is set on the application object,
// which the tests of a process share, so each test applies it before its windows are built and
// resets it afterwards. SpeaksPersian judges a single text and EnglishItems walks a menu with it,
// while the dialogs and pages are also checked for direction and for texts that do not fit.
class PersianTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(InterfaceLanguage::Apply(*qApp, InterfaceLanguage::Language::Persian));
    }
    void TearDown() override
    {
        AppTest::TearDown();
        // The reset comes after the base class has cleaned up, and without it the next test in the
        // process would start in Persian.
        InterfaceLanguage::Reset(*qApp);
    }
};

// Whether the text has Persian letters (the Arabic script's block).
bool SpeaksPersian(const QString& text)
{
    // One character of the block is enough, so a Persian label with a Latin name or key in it
    // passes. The block holds the Persian additions such as U+067E and U+06AF, but also digits and
    // punctuation.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
}

// Every item under the menu that is not Persian, as "path/text".
void EnglishItems(const QMenu* menu, const QString& path, QStringList& out)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        // Each language is named in its own.
        if (action->data().toInt() == ID_VIEW_LANGUAGE_ENGLISH)
            continue;
        // The exchange formats are known by their names alone.
        static const QRegularExpression formatName(QStringLiteral("^(FHIR R4 \\(JSON\\)|CSV)\\.\\.\\. \\(&[A-Z]\\)$"));
        // The pattern wants the whole text, with the dots and a key in brackets: "CSV... (&C)" is
        // let through, but "CSV" alone is reported.
        if (!SpeaksPersian(action->text()) && !formatName.match(action->text()).hasMatch())
            out << path + action->text();
        // Submenus are entered even when their own title is Persian, and the path grows with each
        // level, so a reported item can be found.
        if (action->menu())
            EnglishItems(action->menu(), path + action->text() + "/", out);
    }
}

TEST_F(PersianTest, EveryMenuItemAndToolbarTipSpeaksPersianRightToLeft)
{
    Start();
    EXPECT_EQ(Frame().layoutDirection(), Qt::RightToLeft);
    QStringList english;
    for (QAction* top : Frame().menuBar()->actions()) {
        if (!SpeaksPersian(top->text()))
            english << top->text();
        EnglishItems(top->menu(), top->text() + "/", english);
    }
    for (QAction* button : Frame().ToolBar()->actions()) {
        if (!button->isSeparator() && button->isVisible() && !SpeaksPersian(button->toolTip()))
            english << QStringLiteral("toolbar: ") + button->toolTip();
    }
    EXPECT_TRUE(english.isEmpty()) << english.join('\n').toStdString();
    const QList<QLabel*> status = Frame().StatusBar()->findChildren<QLabel*>();
    // The list must not be empty, because front() below has no meaning on an empty one.
    ASSERT_FALSE(status.isEmpty());
    EXPECT_TRUE(SpeaksPersian(status.front()->text())) << status.front()->text().toStdString();
    EXPECT_TRUE(SpeaksPersian(Frame().windowTitle())) << Frame().windowTitle().toStdString();
}

TEST_F(PersianTest, EveryDialogSpeaksPersianWithItsTextsWholeAndItsKeys)
{
    QSettings settings(PathOf("/dialogs.ini"), QSettings::IniFormat);
    for (const auto& [caption, make] : EveryDialog(settings, Dir())) {
        SCOPED_TRACE(caption);
        CheckDialog(make);
        // CheckDialog receives the factory, not a dialog, so a dialog is made here for the
        // language checks and destroyed at the end of each round.
        const std::unique_ptr<QDialog> dialog = make();
        EXPECT_TRUE(SpeaksPersian(dialog->windowTitle()) || dialog->windowTitle().isEmpty());
        EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            // Buttons without a text, such as those with only an icon, have nothing to translate.
            if (!button->text().isEmpty()) {
                EXPECT_TRUE(SpeaksPersian(button->text())) << button->text().toStdString();
            }
        }
    }
}

TEST_F(PersianTest, PagesKeepTheirLayoutWithTheirLabelsWhole)
{
    Start();
    QStringList kept;
    for (int tab = 0; tab < View().Tab().GetItemCount(); ++tab) {
        // The tab has to be made current first, because ShownPage gives the page on view.
        View().Tab().Bar()->setCurrentIndex(tab);
        QWidget* page = View().ShownPage()->GetWindow();
        SCOPED_TRACE(View().Tab().GetItemText(tab).toStdString());
        // The pages stay left to right although the window around them is mirrored, so only the
        // labels change.
        EXPECT_EQ(page->layoutDirection(), Qt::LeftToRight);
        CheckTextsFit(page);
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            // A label kept in English is listed and not counted as a failure.
            if (KeptUntranslated(label))
                kept << View().Tab().GetItemText(tab) + ": " + label->text();
        }
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (KeptUntranslated(button))
                kept << View().Tab().GetItemText(tab) + ": " + button->text();
            // A Persian radio button or check box has its circle on its label's right.
            if ((qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button))
                && SpeaksPersian(button->text())) {
                EXPECT_EQ(button->layoutDirection(), Qt::RightToLeft) << button->text().toStdString();
            }
        }
    }
    // What stays English for want of room, for the record of the translation.
    std::cout << "Page labels kept in English (" << kept.size() << "):\n" << kept.join('\n').toStdString() << '\n';
}

TEST_F(PersianTest, AMessageBoxSpeaksPersian)
{
    Start();
    MessageCapture capture;
    // The command chooses English while Persian is still running, so the message must come in
    // Persian, though the stored choice is already English.
    Frame().OnCommand(ID_VIEW_LANGUAGE_ENGLISH);
    ASSERT_EQ(capture.Texts().size(), 1);
    EXPECT_TRUE(SpeaksPersian(capture.Texts().front())) << capture.Texts().front().toStdString();
    EXPECT_EQ(InterfaceLanguage::Chosen(App().Settings()), InterfaceLanguage::Language::English);
}

}
