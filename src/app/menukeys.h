// The keys that reach the menu bar from anywhere in the main window: F10, Alt alone, and Alt with a menu's letter.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenuBar;

// - F10 opens the first menu.
// - Alt pressed and let go alone puts the menu bar in keyboard mode (its
//   first menu highlighted; Enter or Down opens it, Escape leaves).
// - Alt with a menu's underlined letter opens that menu, even where another
//   control of the window has the same letter (the tab "&Otoscopy" and the
//   menu "&Option" both have O: Alt+O opens the menu).
// Keys typed into a dialog, a menu or another window are left alone.
class CMenuKeys : public QObject {
public:
    explicit CMenuKeys(QMenuBar* pMenuBar);
    ~CMenuKeys() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The top-level menu whose letter the key is, with Alt; null for any other key.
    QAction* MenuOf(const QKeyEvent& event) const;
    // Whether the key was typed into the menu bar's own window, with no popup or dialog open.
    bool InMainWindow(QObject* pWatched) const;
    void Open(QAction* pMenu);

    QPointer<QMenuBar> m_pMenuBar;
};
