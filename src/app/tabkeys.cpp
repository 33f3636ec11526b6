#include "app/tabkeys.h"

#include "platform/tabctrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>

namespace {

struct TabKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    int step;
};

// Ctrl+Shift+Tab arrives as Backtab on most keyboards, as Shift+Tab on some.
constexpr TabKey kTabKeys[] = {
    {Qt::Key_Tab, Qt::ControlModifier, +1},
    {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
    {Qt::Key_PageDown, Qt::ControlModifier, +1},
    {Qt::Key_PageUp, Qt::ControlModifier, -1},
};

// Keypad keys change tabs as the main ones do.
constexpr Qt::KeyboardModifiers kIgnored = Qt::KeypadModifier;

}

CTabKeys::CTabKeys(TabCtrl* pTab, QWidget* pPageArea)
    : QObject(pTab)
    , m_pTab(pTab)
    , m_pPageArea(pPageArea)
{
    qApp->installEventFilter(this);
}

CTabKeys::~CTabKeys()
{
    qApp->removeEventFilter(this);
}

int CTabKeys::StepOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~kIgnored;
    for (const TabKey& key : kTabKeys) {
        if (event.key() == key.key && modifiers == key.modifiers)
            return key.step;
    }
    return 0;
}

bool CTabKeys::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Before the widget with the focus sees the key: a text field keeps no Ctrl+Tab for itself.
    if (pEvent->type() != QEvent::KeyPress || !m_pTab || !pWatched->isWidgetType())
        return false;
    if (static_cast<QWidget*>(pWatched)->window() != m_pTab->window())
        return false;
    const int step = StepOf(*static_cast<QKeyEvent*>(pEvent));
    if (step == 0)
        return false;
    Step(step);
    return true;
}

void CTabKeys::Step(int nStep)
{
    const int count = m_pTab->GetItemCount();
    if (count < 2)
        return;
    const int next = (m_pTab->GetCurSel() + nStep + count) % count;
    m_pTab->Bar()->setCurrentIndex(next);
    FocusShownPage();
}

void CTabKeys::FocusShownPage()
{
    // The first of the page's controls in the window's tab order.
    QWidget* window = m_pTab->window();
    for (QWidget* w = window->nextInFocusChain(); m_pPageArea && w != window; w = w->nextInFocusChain()) {
        if (m_pPageArea->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window)
            && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    m_pTab->Bar()->setFocus(Qt::TabFocusReason);
}
