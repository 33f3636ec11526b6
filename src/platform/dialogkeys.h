// The keys of a window built from a template, as on every desktop: Escape as its Cancel button, arrows and Tab in radio groups.
#pragma once

#include <QObject>

class QButtonGroup;
class QKeyEvent;
class QWidget;

// Installed by BuildDialog on every window it builds (dialogs, pages, the
// installer's dialogs):
// - Escape in a dialog presses its Cancel button (id 2), so that Cancel's
//   own handling runs; a dialog without one is rejected.
// - In a radio group the arrow keys move to the next (Down, Right) or the
//   previous (Up, Left) button of the group, round its ends, and choose it.
// - A radio group is one stop of Tab: Tab enters it at the chosen button, or
//   at its first one while none is chosen.
// Enter is the push buttons' own: every template button presses on Enter
// when it has the focus, and in a dialog the default button presses on
// Enter wherever else the focus is.
class DialogKeys : public QObject {
public:
    static void Install(QWidget* dialog);

    // The id of the button Escape presses.
    static constexpr int kIdCancel = 2;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit DialogKeys(QWidget* dialog);
    bool OnEscape(const QKeyEvent& event);
    bool OnArrow(QObject* pWatched, const QKeyEvent& event);
    static void UpdateTabStop(QButtonGroup* group);

    QWidget* m_pDialog;
};
