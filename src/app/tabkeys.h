// The keys that change tabs from anywhere in the window: Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp.
#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;
class TabCtrl;

// Watches the keys typed into any widget of the tab control's window (not
// its dialogs or menus) and moves the tab control's selection, as a click on
// a tab does: the notifications run, the page left writes what it keeps.
// The focus then goes to the first control of the page shown, or to the tab
// strip when the page has none.
class CTabKeys : public QObject {
public:
    // pPageArea: where the page windows live.
    CTabKeys(TabCtrl* pTab, QWidget* pPageArea);
    ~CTabKeys() override;

    // +1, -1, or 0 for a key that changes no tab.
    static int StepOf(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void Step(int nStep);
    void FocusShownPage();

    QPointer<TabCtrl> m_pTab;
    QPointer<QWidget> m_pPageArea;
};
