#include "app/menukeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace {

// The style of the window, but with Alt alone taking the keyboard to the menu bar.
class AltKeyStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturn) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
    }
};

Qt::KeyboardModifiers Modifiers(const QKeyEvent& event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}

bool Usable(const QAction* action)
{
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

QAction* FirstUsable(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        if (Usable(action))
            return action;
    }
    return nullptr;
}

}

CMenuKeys::CMenuKeys(QMenuBar* pMenuBar)
    : QObject(pMenuBar->window())
    , m_pMenuBar(pMenuBar)
{
    // Owned here: made after the menu bar, this object goes after it.
    auto* style = new AltKeyStyle;
    style->setParent(this);
    pMenuBar->setStyle(style);
    qApp->installEventFilter(this);
}

CMenuKeys::~CMenuKeys()
{
    qApp->removeEventFilter(this);
}

QAction* CMenuKeys::MenuOf(const QKeyEvent& event) const
{
    if (Modifiers(event) != Qt::AltModifier)
        return nullptr;
    const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(event.key())));
    for (QAction* action : m_pMenuBar->actions()) {
        if (Usable(action) && QKeySequence::mnemonic(action->text()) == key)
            return action;
    }
    return nullptr;
}

bool CMenuKeys::InMainWindow(QObject* pWatched) const
{
    auto* widget = qobject_cast<QWidget*>(pWatched);
    return widget && widget->window() == m_pMenuBar->window() && !QApplication::activePopupWidget()
        && !QApplication::activeModalWidget();
}

bool CMenuKeys::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !m_pMenuBar || !InMainWindow(pWatched))
        return false;
    const auto& event = static_cast<QKeyEvent&>(*pEvent);
    QAction* menu = event.key() == Qt::Key_F10 && Modifiers(event) == Qt::NoModifier
        ? FirstUsable(m_pMenuBar->actions())
        : MenuOf(event);
    if (!menu)
        return false;
    // The key is the menu bar's: no shortcut of another control may take it.
    if (type == QEvent::ShortcutOverride) {
        pEvent->accept();
        return true;
    }
    Open(menu);
    return true;
}

void CMenuKeys::Open(QAction* pMenu)
{
    // Open, nothing marked yet: Down marks the first item, a letter runs its item.
    m_pMenuBar->setActiveAction(pMenu);
}
