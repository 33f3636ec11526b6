/*
 * Gives a dialog's button groups arrow-key movement and a single tab stop each, and turns Escape
 * into a click on the Cancel button. One filter object, owned by the dialog, watches the dialog
 * for Escape and the grouped buttons for arrows. Install looks up groups and buttons once, so it
 * has to run after they have been created.
 */
#include "platform/dialogkeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QKeyEvent>

namespace {

// +1 for the next button of the group, -1 for the previous one, 0 for a key that moves nowhere.
int StepOf(const QKeyEvent& event)
{
    // Arrows on the numeric keypad carry the keypad modifier and still count; with Shift, Ctrl or
    // Alt held the key is left alone.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return 0;
    switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Right: return +1;
    case Qt::Key_Up:
    case Qt::Key_Left: return -1;
    default: return 0;
    }
}

bool Usable(const QAbstractButton* button, const QWidget* dialog)
{
    // Visibility is asked relative to the dialog, so the answer also holds before the dialog
    // itself is shown.
    return button->isEnabled() && button->isVisibleTo(dialog);
}

}

DialogKeys::DialogKeys(QWidget* dialog)
    : QObject(dialog)
    , m_pDialog(dialog)
{
}

void DialogKeys::Install(QWidget* dialog)
{
    auto* keys = new DialogKeys(dialog);
    dialog->installEventFilter(keys);
    for (QButtonGroup* group : dialog->findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)) {
        for (QAbstractButton* button : group->buttons())
            button->installEventFilter(keys);
        // With the filter object as context, the connection ends when that object is destroyed.
        QObject::connect(group, &QButtonGroup::buttonToggled, keys, [group] { UpdateTabStop(group); });
        UpdateTabStop(group);
    }
}

// Tab stops at the checked button, or at the first one if none is checked. The others take focus
// by click only, so Tab leaves the group in one step.
void DialogKeys::UpdateTabStop(QButtonGroup* group)
{
    QAbstractButton* stop = group->checkedButton();
    const QList<QAbstractButton*> buttons = group->buttons();
    if (!stop && !buttons.isEmpty())
        stop = buttons.first();
    for (QAbstractButton* button : buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool DialogKeys::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return false;
    const auto& event = static_cast<const QKeyEvent&>(*pEvent);
    if (pWatched == m_pDialog)
        return OnEscape(event);
    return OnArrow(pWatched, event);
}

bool DialogKeys::OnEscape(const QKeyEvent& event)
{
    if (!event.matches(QKeySequence::Cancel) || !qobject_cast<QDialog*>(m_pDialog))
        return false;
    // Template buttons are found by object name, which is the control's id in decimal.
    auto* cancel = m_pDialog->findChild<QAbstractButton*>(QString::number(kIdCancel), Qt::FindDirectChildrenOnly);
    if (!cancel || !Usable(cancel, m_pDialog))
        return false; // the dialog rejects itself
    cancel->click();
    return true;
}

bool DialogKeys::OnArrow(QObject* pWatched, const QKeyEvent& event)
{
    auto* button = qobject_cast<QAbstractButton*>(pWatched);
    QButtonGroup* group = button ? button->group() : nullptr;
    const int step = StepOf(event);
    if (!group || step == 0)
        return false;
    const QList<QAbstractButton*> buttons = group->buttons();
    const qsizetype count = buttons.size();
    const qsizetype at = buttons.indexOf(button);
    for (qsizetype i = 1; i < count; ++i) {
        // Adding count × i keeps the dividend from going negative: of 4 buttons, Up on the first
        // gives (0 - 1 + 4) % 4 = 3, the last one. Disabled and hidden buttons are passed over,
        // and i stops short of count, so the search never returns to the starting button.
        QAbstractButton* next = buttons[(at + step * i + count * i) % count];
        if (!Usable(next, m_pDialog))
            continue;
        next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // A click, rather than just checking the button, also sends the clicked signal, as the
        // mouse would.
        next->click();
        return true;
    }
    return true; // the only button of its group: the key stays with it
}
