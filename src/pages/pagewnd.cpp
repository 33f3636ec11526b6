#include "pages/pagewnd.h"

#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/painterdc.h"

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
