#include "platform/inputblocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

int g_nActive = 0;

constexpr QEvent::Type kInputEvents[] = {
    QEvent::KeyPress,
    QEvent::KeyRelease,
    QEvent::ShortcutOverride,
    QEvent::Shortcut,
    QEvent::MouseButtonPress,
    QEvent::MouseButtonRelease,
    QEvent::MouseButtonDblClick,
    QEvent::MouseMove,
    QEvent::Wheel,
    QEvent::ContextMenu,
    QEvent::TouchBegin,
    QEvent::TouchUpdate,
    QEvent::TouchEnd,
    QEvent::TabletPress,
    QEvent::TabletRelease,
    QEvent::Drop,
    QEvent::DragEnter,
    QEvent::DragMove,
};

bool IsInput(const QEvent* pEvent)
{
    for (QEvent::Type type : kInputEvents) {
        if (pEvent->type() == type)
            return true;
    }
    // The window's close button; a close asked for by the program itself still passes.
    return pEvent->type() == QEvent::Close && pEvent->spontaneous();
}

}

InputBlocker::InputBlocker(QWidget* pWindow)
    : m_pWindow(pWindow ? pWindow->window() : nullptr)
{
    ++g_nActive;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

InputBlocker::~InputBlocker()
{
    // Deliver (and so drop) what queued up while the command held the thread.
    // Socket notifiers wait: a request to close the window is served afterwards.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    QApplication::restoreOverrideCursor();
    qApp->removeEventFilter(this);
    --g_nActive;
}

bool InputBlocker::AnyActive()
{
    return g_nActive > 0;
}

bool InputBlocker::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (!m_pWindow || !pWatched->isWidgetType() || !IsInput(pEvent))
        return false;
    return static_cast<QWidget*>(pWatched)->window() == m_pWindow;
}
