#include "pages/pagewnd.h"

#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/painterdc.h"

#include <QMouseEvent>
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

void CPageWnd::paintEvent(QPaintEvent*)
{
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
