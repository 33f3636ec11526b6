/*
 * Drives dialogs with real key events and inspects their controls for layout and accessibility.
 * The key checks build a new dialog for each case, because a key runs the real handlers, which may
 * close or change it; signal spies count the clicks that result. The text and name checks only
 * read a window, so CheckDialog runs both on one further dialog. Controls supplies the direct,
 * visible children that most of these checks work on.
 */
#include "dialogchecks.h"

#include "platform/dialogfit.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

// isVisibleTo asks whether a control would show if the window did, so this also works on a dialog
// that was never shown. Nested children are left out.
template <class T>
QList<T*> Controls(const QWidget* window)
{
    QList<T*> controls;
    for (T* w : window->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isVisibleTo(window))
            controls << w;
    }
    return controls;
}

// A fresh dialog, shown and active, with everything it may open answered.
struct Shown {
    explicit Shown(const DialogMaker& make)
        : dialog(make())
    {
        dialog->show();
        // Keyboard focus needs an active window; without this focusWidget() could be null and
        // Press would fail.
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
    }
    ~Shown() { dialog->hide(); }

    // The order of these members matters: both answerers exist before make() runs and outlive the
    // dialog, so nothing it opens waits for a user.
    MessageCapture messages;
    ModalScript nested{[](QDialog& d) { d.reject(); }};
    std::unique_ptr<QDialog> dialog;
};

// Sends the key to whichever widget has the focus, as a keyboard would. A failed assertion leaves
// only this function, and the calling check goes on.
void Press(int key)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key(key));
}

QString Describe(const QWidget* w)
{
    return QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->accessibleName());
}

void CheckEnterOnEachButton(const DialogMaker& make)
{
    // Counted on a dialog that is dropped at once. Index i then stands for the same button in each
    // later dialog, so make must build its controls in the same order each time.
    const int count = int(Controls<QPushButton>(make().get()).size());
    for (int i = 0; i < count; ++i) {
        Shown shown(make);
        const QList<QPushButton*> buttons = Controls<QPushButton>(shown.dialog.get());
        if (!buttons[i]->isEnabled())
            continue;
        SCOPED_TRACE(buttons[i]->text().toStdString());
        // A QSignalSpy can be neither copied nor moved; a deque builds each one in place and does
        // not relocate it as it grows.
        std::deque<QSignalSpy> clicks;
        for (QPushButton* button : buttons)
            clicks.emplace_back(button, &QAbstractButton::clicked);
        buttons[i]->setFocus();
        Press(Qt::Key_Return);
        // The button with the focus gets exactly one click and the others none: with three buttons
        // and i = 1 the counts are 0, 1, 0.
        for (int j = 0; j < count; ++j)
            EXPECT_EQ(clicks[j].count(), i == j ? 1 : 0) << buttons[j]->text().toStdString();
    }
}

// The first control that is not a push button and leaves Enter to the dialog.
QWidget* OtherControl(const QWidget* dialog)
{
    for (QWidget* w : Controls<QWidget>(dialog)) {
        // A plain text edit takes Enter as a new line, and push buttons have their own check.
        const bool takesEnter = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QPushButton*>(w);
        if (!takesEnter && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
            return w;
    }
    return nullptr;
}

void CheckEnterElsewhere(const DialogMaker& make)
{
    Shown shown(make);
    QWidget* other = OtherControl(shown.dialog.get());
    // A dialog with nothing but push buttons and text edits has no case to test here.
    if (!other)
        return;
    SCOPED_TRACE(Describe(other).toStdString());
    std::deque<QSignalSpy> clicks;
    const QList<QPushButton*> buttons = Controls<QPushButton>(shown.dialog.get());
    for (QPushButton* button : buttons)
        clicks.emplace_back(button, &QAbstractButton::clicked);
    other->setFocus();
    Press(Qt::Key_Return);
    // Without a default button the expected count is 0 for all of them.
    for (int j = 0; j < int(buttons.size()); ++j)
        EXPECT_EQ(clicks[j].count(), buttons[j]->isDefault() ? 1 : 0) << buttons[j]->text().toStdString();
}

void CheckEscape(const DialogMaker& make)
{
    Shown shown(make);
    // The Cancel control is found by its object name "2". If there is none, or it is not a button,
    // the cast gives null and the dialog's result is checked instead.
    QWidget* cancel = shown.dialog->findChild<QWidget*>(QStringLiteral("2"), Qt::FindDirectChildrenOnly);
    auto* button = qobject_cast<QAbstractButton*>(cancel);
    std::optional<QSignalSpy> clicks;
    if (button)
        clicks.emplace(button, &QAbstractButton::clicked);
    // Moves the focus off the push buttons where possible, so that Escape is tried from an
    // ordinary control.
    if (QWidget* other = OtherControl(shown.dialog.get()))
        other->setFocus();
    Press(Qt::Key_Escape);
    if (clicks)
        EXPECT_EQ(clicks->count(), 1) << "Escape presses Cancel";
    else
        EXPECT_EQ(shown.dialog->result(), QDialog::Rejected);
}

void CheckRadioGroups(const DialogMaker& make)
{
    // The groups are counted on a dialog of their own, and index g finds the same group again in
    // each fresh one.
    const int groups = int(make()->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly).size());
    for (int g = 0; g < groups; ++g) {
        Shown shown(make);
        const QList<QAbstractButton*> buttons =
            shown.dialog->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)[g]->buttons();
        // One button has no neighbour to move to.
        if (buttons.size() < 2)
            continue;
        SCOPED_TRACE(buttons.first()->text().toStdString());
        buttons.first()->setFocus();
        Press(Qt::Key_Down);
        EXPECT_TRUE(buttons[1]->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), buttons[1]);
        // Down left button 1 chosen, so two Ups go to button 0 and then round to the last: 1, 0, 2
        // in a group of three.
        Press(Qt::Key_Up);
        Press(Qt::Key_Up);
        EXPECT_TRUE(buttons.last()->isChecked()) << "round the group's end";
        // Tab from the control before the group comes to the chosen button.
        QWidget* before = buttons.first()->previousInFocusChain();
        // Skips hidden controls and those Tab does not stop at. The focus chain is a ring, so the
        // walk ends at the dialog if it finds no other control.
        while (before != shown.dialog.get() && !((before->focusPolicy() & Qt::TabFocus) && before->isVisible()))
            before = before->previousInFocusChain();
        before->setFocus();
        Press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), buttons.last());
    }
}

}

void CheckDialogKeys(const DialogMaker& make)
{
    CheckEnterOnEachButton(make);
    CheckEnterElsewhere(make);
    CheckEscape(make);
    CheckRadioGroups(make);
}

void CheckDialog(const DialogMaker& make)
{
    CheckDialogKeys(make);
    // The dialogs of the key checks are gone by now; this one is untouched, so its texts are those
    // it opens with.
    const std::unique_ptr<QDialog> dialog = make();
    dialog->show();
    CheckTextsFit(dialog.get());
    CheckAccessible(dialog.get());
}

void CheckTextsFit(const QWidget* window)
{
    const QList<QWidget*> controls = Controls<QWidget>(window);
    for (const QWidget* w : controls) {
        EXPECT_TRUE(DialogFit::TextFits(w)) << Describe(w).toStdString() << " in " << w->width() << "x" << w->height();
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label || label->text().isEmpty())
            continue;
        // Direct children share the window's coordinates, so their geometries compare directly.
        // Group boxes are left out because they enclose other controls, and label against label is
        // not checked.
        for (const QWidget* other : controls) {
            if (other != w && !qobject_cast<const QGroupBox*>(other) && !qobject_cast<const QLabel*>(other)) {
                EXPECT_FALSE(other->geometry().intersects(w->geometry()))
                    << Describe(other).toStdString() << " over \"" << label->text().toStdString() << '"';
            }
        }
    }
}

void CheckAccessible(const QWidget* window)
{
    QSet<QString> names;
    for (QWidget* w : Controls<QWidget>(window)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(iface, nullptr);
        const QString name = iface->text(QAccessible::Name);
        // A label with an accessible name is a result text: the name says what it shows and the
        // value is the text itself. Other labels go on to the test below, which skips them.
        if (auto* label = qobject_cast<QLabel*>(w); label && !w->accessibleName().isEmpty()) {
            EXPECT_EQ(name, w->accessibleName());
            EXPECT_EQ(iface->text(QAccessible::Value), label->text()) << name.toStdString();
            continue;
        }
        const bool worked = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!worked)
            continue;
        EXPECT_FALSE(name.isEmpty()) << Describe(w).toStdString();
        // The set covers the whole window, so an edit and a button with the same name also count
        // as a clash.
        EXPECT_FALSE(names.contains(name)) << "two controls named \"" << name.toStdString() << '"';
        names.insert(name);
        if (qobject_cast<QRadioButton*>(w)) {
            EXPECT_EQ(iface->role(), QAccessible::RadioButton) << name.toStdString();
        }
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(iface->role(), QAccessible::ComboBox);
            EXPECT_EQ(name, w->accessibleName());
            EXPECT_EQ(iface->text(QAccessible::Value), combo->currentText()) << name.toStdString();
        }
    }
}
