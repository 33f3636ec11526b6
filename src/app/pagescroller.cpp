#include "app/pagescroller.h"

#include "platform/tabctrl.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace {

// The pages' own right and bottom margin on the sheet, when a page is larger than the form area.
constexpr int kSheetMargin = 10;

QWidget* ShownPageWindow(const QWidget* pSheet)
{
    for (QObject* child : pSheet->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isHidden())
            return widget;
    }
    return nullptr;
}

}

CPageScroller::CPageScroller(TabCtrl* pTab, QPoint pageOrigin, QSize formTab)
    : QScrollArea(pTab)
    , m_pTab(pTab)
    , m_pageOrigin(pageOrigin)
    , m_formTab(formTab)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The pages are forms laid out left to right as they print: a page too
    // wide for the window shows its start, on the left, in any language.
    setLayoutDirection(Qt::LeftToRight);
    setAccessibleName(tr("Page"));
    // The tab control's own frame and colour show through.
    viewport()->setAutoFillBackground(false);
    setWidget(new QWidget);
    // (setWidget gives the widget a background of its own.)
    Sheet()->setAutoFillBackground(false);
    pTab->installEventFilter(this);
    pTab->Bar()->installEventFilter(this);
    Relayout();
}

void CPageScroller::Place(QWidget* pPage)
{
    pPage->move(PageOffset());
    Relayout();
}

bool CPageScroller::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Resize && (pWatched == m_pTab || pWatched == m_pTab->Bar()))
        Relayout();
    return QScrollArea::eventFilter(pWatched, pEvent);
}

// The strip's height as the tab control lays it out; the frame's width as the style draws it.
QPoint CPageScroller::PageOffset() const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int strip = m_pTab->Bar()->sizeHint().height();
    return QPoint(std::max(0, m_pageOrigin.x() - frame), std::max(0, m_pageOrigin.y() - strip));
}

QSize CPageScroller::SheetSize(QSize area) const
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int strip = m_pTab->Bar()->sizeHint().height();
    const QSize form = m_formTab - QSize(2 * frame, strip + frame);
    QSize needed = form;
    if (const QWidget* page = ShownPageWindow(Sheet())) {
        const QPoint end = page->geometry().bottomRight() + QPoint(kSheetMargin + 1, kSheetMargin + 1);
        needed = QSize(end.x(), end.y());
    }
    // As wide as the form's area where there is room for it, so that every
    // page keeps the same left edge, centred together; where there is not,
    // only what the page needs, so that a page that fits never scrolls.
    QSize available = area;
    if (needed.height() > available.height())
        available.rwidth() -= verticalScrollBar()->sizeHint().width();
    return QSize(std::max(needed.width(), std::min(form.width(), available.width())), needed.height());
}

void CPageScroller::Relayout()
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int strip = m_pTab->Bar()->sizeHint().height();
    const QRect area(frame, strip, m_pTab->width() - 2 * frame, m_pTab->height() - strip - frame);
    setGeometry(area.isValid() ? area : QRect());
    const QSize sheet = SheetSize(area.size());
    Sheet()->resize(sheet);
    const bool scrolls = sheet.width() > area.width() || sheet.height() > area.height();
    setFocusPolicy(scrolls ? Qt::TabFocus : Qt::NoFocus);
}
