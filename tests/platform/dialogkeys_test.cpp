// The builder's keys and fitting on a small template: Enter, Escape, radio groups, texts that need more room.
#include "dialogchecks.h"

#include "platform/dialogfit.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr DialogControl kControls[] = {
    // Far too narrow for its words: it widens to the radio column's edge, then takes three lines.
    {Ctl::Static, -1, "A note that needs several lines in any font this dialog may get", 7, 7, 40, 8},
    {Ctl::Radio, 1050, "Right", 14, 20, 20, 10, CtlStyle::Group}, // too narrow: widens
    {Ctl::Radio, 1051, "Left", 14, 32, 60, 10},
    {Ctl::Radio, 1052, "Mid Line", 14, 44, 60, 10},
    {Ctl::Combo, 1060, "", 14, 58, 60, 12, 0, "one\ntwo\nthree", "Side"},
    {Ctl::Static, 1061, "", 14, 74, 60, 8, 0, nullptr, "Result"},
    {Ctl::DefButton, 1, "OK", 117, 7, 50, 14},
    {Ctl::Button, 2, "Cancel", 117, 24, 50, 14},
    {Ctl::Button, 3, "Apply", 117, 41, 50, 14},
};
constexpr DialogTemplate kTemplate{134, "Result", "MS Sans Serif", 8, 174, 90, kControls};

std::unique_ptr<QDialog> Make()
{
    auto dialog = std::make_unique<QDialog>();
    BuildDialog(dialog.get(), kTemplate);
    return dialog;
}

TEST(DialogKeys, EnterEscapeAndRadioGroupsAsOnEveryDesktop)
{
    CheckDialogKeys(&Make);
}

// The faults this replaces: Enter on a focused Cancel pressed OK, and Down
// then Enter stored an empty result.
TEST(DialogKeys, DownThenEnterTakesTheNextResultAndEnterOnCancelCancels)
{
    for (const bool cancel : {false, true}) {
        auto dialog = Make();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        FindControl(dialog.get(), 1050)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        if (cancel)
            FindControl(dialog.get(), 2)->setFocus();
        QSignalSpy ok(qobject_cast<QAbstractButton*>(FindControl(dialog.get(), 1)), &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(GetRadioIndex(dialog.get(), 1050), 1);
        EXPECT_EQ(ok.count(), cancel ? 0 : 1);
    }
}

TEST(DialogKeys, AGroupIsOneTabStopAtItsChosenButton)
{
    auto dialog = Make();
    const auto stops = [&] {
        QList<int> ids;
        for (int id : {1050, 1051, 1052}) {
            if (FindControl(dialog.get(), id)->focusPolicy() & Qt::TabFocus)
                ids << id;
        }
        return ids;
    };
    EXPECT_EQ(stops(), QList<int>{1050}); // none chosen: the first
    SetRadioIndex(dialog.get(), 1050, 2);
    EXPECT_EQ(stops(), QList<int>{1052});
    SetRadioIndex(dialog.get(), 1050, -1);
    EXPECT_EQ(stops(), QList<int>{1050});
}

TEST(DialogKeys, TextsTooLargeForTheirPlaceGetTheRoomTheyNeed)
{
    auto dialog = Make();
    const DialogUnits units = DialogUnits::ForTemplate(kTemplate);
    auto* note = dialog->findChild<QLabel*>();
    EXPECT_GT(note->width(), units.ToPixels(40, 8).width());
    EXPECT_GT(note->height(), units.ToPixels(40, 8).height());
    // What stood below the note moved down as far as it grew; the buttons beside it stayed.
    const int grown = note->height() - units.ToPixels(40, 8).height();
    EXPECT_EQ(FindControl(dialog.get(), 1051)->y(), units.ToPixels(14, 32, 0, 0).y() + grown);
    EXPECT_EQ(FindControl(dialog.get(), 1)->y(), units.ToPixels(117, 7, 0, 0).y());
    EXPECT_EQ(dialog->height(), units.ToPixels(174, 90).height() + grown);
    CheckTextsFit(dialog.get());
    // Without the fitting the same texts are cut: the check sees it.
    QLabel cut(QStringLiteral("Usually it may be between 1 to 4 "), dialog.get());
    cut.setWordWrap(true);
    cut.setGeometry(0, 0, 60, 13);
    EXPECT_FALSE(DialogFit::TextFits(&cut));
}

TEST(DialogKeys, AScreenReaderReadsLabelsAsNamesAndTextsAsValues)
{
    auto dialog = Make();
    SetComboText(dialog.get(), 1060, QStringLiteral("two"));
    SetDlgItemText(dialog.get(), 1061, QStringLiteral("Positive"));
    CheckAccessible(dialog.get());
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(FindControl(dialog.get(), 1060));
    EXPECT_EQ(combo->text(QAccessible::Name), "Side");
    EXPECT_EQ(combo->text(QAccessible::Value), "two");
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(FindControl(dialog.get(), 1061));
    EXPECT_EQ(result->text(QAccessible::Name), "Result");
    EXPECT_EQ(result->text(QAccessible::Value), "Positive");
    // The accessibility bus reads it as text.
    ASSERT_NE(result->textInterface(), nullptr);
    EXPECT_EQ(result->textInterface()->text(0, result->textInterface()->characterCount()), "Positive");
}

}
