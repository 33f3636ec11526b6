#include "pages/pagewnd.h"

#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/painterdc.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

CPageWnd::CPageWnd(CPage& page, QWidget* parent)
    : QWidget(parent)
    , m_page(page)
{
    BuildDialog(this, page.Template());
    if (page.PaintsOnWhite()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        setAutoFillBackground(true);
    }
}

bool CPageWnd::ControlsCover(const QRegion& region) const
{
    QRegion controls;
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !qobject_cast<const QLabel*>(control) && !qobject_cast<const QGroupBox*>(control))
            controls += control->geometry();
    }
    return (region - controls).isEmpty();
}

void CPageWnd::paintEvent(QPaintEvent* event)
{
    // A control that repaints (a keystroke, a click, a blinking cursor) has
    // the page painted under it, but that is no paint of the page: its paint
    // handler reloads the state file and would take back what was just typed.
    // The page paints when its own surface needs it, as a dialog does under
    // its child windows.
    if (ControlsCover(event->region()))
        return;
    QPainter painter(this);
    PainterDC dc(painter);
    m_page.OnPaint(dc);
}

void CPageWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_page.OnLButtonDown(event->position().toPoint());
    event->accept();
}

void CPageWnd::mouseMoveEvent(QMouseEvent* event)
{
    m_page.OnMouseMove(event->position().toPoint());
    event->accept();
}

void CPageWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_page.OnLButtonUp(event->position().toPoint());
    event->accept();
}
