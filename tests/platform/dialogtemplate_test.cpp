// Controls of a template: placed by dialog units of its font, found by resource id.
#include "platform/dialogtemplate.h"

#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr DialogControl kControls[] = {
    {Ctl::Static, -1, "Name :", 20, 11, 25, 8},
    {Ctl::Edit, 1066, "", 47, 11, 60, 12, CtlStyle::AutoHScroll | CtlStyle::Border, nullptr, "Name"},
    {Ctl::Radio, 1053, "Left Ear", 271, 81, 45, 10, CtlStyle::Group},
    {Ctl::Radio, 1054, "Right Ear", 320, 81, 45, 10},
    {Ctl::Combo, 1076, "", 47, 55, 60, 46, CtlStyle::Sorted, "Male\nFemale"},
    {Ctl::Check, 1221, "&Miscarriage", 21, 131, 52, 10},
    {Ctl::Button, 1, "OK", 10, 100, 50, 14, CtlStyle::Hidden},
};
constexpr DialogTemplate kTemplate{130, "", "MS Sans Serif", 8, 552, 261, kControls};

TEST(DialogTemplate, PlacesControlsByDialogUnitsAndNamesThemById)
{
    QWidget page;
    BuildDialog(&page, kTemplate);
    const DialogUnits units = DialogUnits::ForTemplate(kTemplate);
    EXPECT_GE(units.BaseX(), 5);
    EXPECT_LE(units.BaseX(), 7);
    EXPECT_GE(units.BaseY(), 12);
    EXPECT_LE(units.BaseY(), 15);
    QWidget* edit = FindControl(&page, 1066);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), units.ToPixels(47, 11, 60, 12));
    EXPECT_EQ(page.size(), units.ToPixels(552, 261));
    EXPECT_FALSE(FindControl(&page, 1)->isVisibleTo(&page));
    auto* combo = qobject_cast<QComboBox*>(FindControl(&page, 1076));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), "Female");
}

TEST(DialogTemplate, ExchangesTextsAndRadioGroups)
{
    QWidget page;
    BuildDialog(&page, kTemplate);
    SetDlgItemText(&page, 1066, "Sara");
    EXPECT_EQ(GetDlgItemText(&page, 1066), "Sara");
    // Shown from its beginning, as a long name must be.
    EXPECT_EQ(qobject_cast<QLineEdit*>(FindControl(&page, 1066))->cursorPosition(), 0);
    EXPECT_EQ(GetRadioIndex(&page, 1053), -1);
    SetRadioIndex(&page, 1053, 1);
    EXPECT_EQ(GetRadioIndex(&page, 1053), 1);
    SetRadioIndex(&page, 1053, -1);
    EXPECT_EQ(GetRadioIndex(&page, 1053), -1);
}

TEST(DialogTemplate, ControlsCarryTheirLabelOrTextAsAccessibleName)
{
    QWidget page;
    BuildDialog(&page, kTemplate);
    EXPECT_EQ(FindControl(&page, 1066)->accessibleName(), "Name");
    EXPECT_EQ(FindControl(&page, 1053)->accessibleName(), "Left Ear");
    EXPECT_EQ(FindControl(&page, 1221)->accessibleName(), "Miscarriage");
}

// Into the control a text goes as it is, selecting the entry it is; out of
// it comes the text as typed, or the entry it equals but for case.
TEST(DialogTemplate, ComboTextsGoInAsStoredAndComeOutAsTyped)
{
    QWidget page;
    BuildDialog(&page, kTemplate);
    auto* combo = qobject_cast<QComboBox*>(FindControl(&page, 1076));
    struct Case {
        const char* member;
        int index;
        const char* out;
    };
    const Case cases[] = {
        {"Male", 1, "Male"}, {"male", -1, "Male"}, {"F", -1, "F"}, {"Unknown", -1, "Unknown"}, {"", -1, ""},
    };
    for (const Case& c : cases) {
        SetComboText(&page, 1076, QString::fromLatin1(c.member));
        EXPECT_EQ(combo->currentIndex(), c.index) << c.member;
        EXPECT_EQ(GetDlgItemText(&page, 1076), c.member) << c.member;
        EXPECT_EQ(GetComboText(&page, 1076), c.out) << c.member;
    }
    // What is typed is never completed in the field itself.
    EXPECT_EQ(combo->completer()->completionMode(), QCompleter::PopupCompletion);
}

// Typing proposes the entries that begin with what is typed, in any case, in
// a popup; the field keeps what was typed until an entry is picked.
TEST(DialogTemplate, AComboProposesTheEntriesThatBeginWithWhatIsTyped)
{
    QWidget page;
    BuildDialog(&page, kTemplate);
    page.show();
    auto* combo = qobject_cast<QComboBox*>(FindControl(&page, 1076));
    QTest::keyClicks(combo, "fE");
    EXPECT_EQ(combo->currentText(), "fE");
    QCompleter* completer = combo->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_EQ(completer->completionMode(), QCompleter::PopupCompletion);
    EXPECT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), "Female");
}

TEST(DialogTemplate, ACombosPlaceIsItsClosedPartAndItsListShowsTwelveRows)
{
    QWidget page;
    BuildDialog(&page, kTemplate);
    const DialogUnits units = DialogUnits::ForTemplate(kTemplate);
    auto* combo = qobject_cast<QComboBox*>(FindControl(&page, 1076));
    EXPECT_EQ(combo->geometry().topLeft(), units.ToPixels(47, 55, 60, 46).topLeft());
    EXPECT_EQ(combo->width(), units.ToPixels(60, 46).width());
    EXPECT_LT(combo->height(), units.ToPixels(60, 20).height());
    // Whatever room the template left for the list (here 4 rows, and 0 for a
    // box 12 units high): a long list shows 12 rows and scrolls.
    EXPECT_EQ(combo->maxVisibleItems(), 12);
}

TEST(DialogTemplate, AComboThatAlreadyShowsTheTextIsLeftAlone)
{
    // Pages copy their values into the controls at every paint.
    QWidget page;
    BuildDialog(&page, kTemplate);
    auto* combo = qobject_cast<QComboBox*>(FindControl(&page, 1076));
    for (const char* text : {"Unknown", "Male", ""}) {
        SetComboText(&page, 1076, QString::fromLatin1(text));
        combo->lineEdit()->setCursorPosition(1);
        QSignalSpy edits(combo, &QComboBox::editTextChanged);
        QSignalSpy indexes(combo, &QComboBox::currentIndexChanged);
        SetComboText(&page, 1076, QString::fromLatin1(text));
        EXPECT_EQ(edits.count() + indexes.count(), 0) << text;
        EXPECT_EQ(combo->lineEdit()->cursorPosition(), std::min<int>(1, int(qstrlen(text)))) << text;
    }
}

TEST(DialogTemplate, ARightToLeftEditReadsRightToLeftAndStandsAtTheRightWhateverItsText)
{
    constexpr DialogControl controls[] = {
        {Ctl::Edit, 1036, "", 7, 7, 435, 176,
         CtlStyle::Multiline | CtlStyle::RightAlign | CtlStyle::RtlReading | CtlStyle::WantReturn},
        {Ctl::Static, -1, "Health problems during first  weeks of life", 124, 165, 130, 16},
    };
    const DialogTemplate tpl{192, "", "Tahoma", 8, 679, 360, controls};
    QWidget page;
    BuildDialog(&page, tpl);
    auto* edit = qobject_cast<QPlainTextEdit*>(FindControl(&page, 1036));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->layoutDirection(), Qt::RightToLeft);
    const QTextOption option = edit->document()->defaultTextOption();
    EXPECT_EQ(option.textDirection(), Qt::RightToLeft);
    EXPECT_TRUE(option.alignment() & Qt::AlignRight);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // A static text too wide for its place breaks at a blank, as on the original platform.
    auto* label = page.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->wordWrap());
}

}
