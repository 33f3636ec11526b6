/*
 * Wraps a QTabBar so that the owner can refuse a change of tab before it takes effect. A user's
 * pick reaches Changed after the bar has moved, so the selection is put back, the owner asked, and
 * the pick applied on consent. m_nShown holds the tab to go back to, and m_quiet silences
 * currentChanged while the code itself moves the selection.
 */
#include "platform/tabctrl.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

TabCtrl::TabCtrl(QWidget* parent)
    : QWidget(parent)
    , m_bar(new QTabBar(this))
{
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setFocusPolicy(Qt::TabFocus);
    connect(m_bar, &QTabBar::currentChanged, this, &TabCtrl::Changed);
}

int TabCtrl::InsertItem(int index, const QString& text)
{
    // Inserting the first tab makes the bar select it and emit currentChanged; the flag keeps that
    // from the owner.
    m_quiet = true;
    const int at = m_bar->insertTab(index, text);
    // m_data runs parallel to the bar's tabs, so the slot goes in where the bar really put the
    // tab: an index out of range appends.
    m_data.insert(at, nullptr);
    m_nShown = m_bar->currentIndex();
    m_quiet = false;
    m_bar->adjustSize();
    return at;
}

int TabCtrl::GetItemCount() const
{
    return m_bar->count();
}

QString TabCtrl::GetItemText(int index) const
{
    return m_bar->tabText(index);
}

void* TabCtrl::GetItemData(int index) const
{
    return index >= 0 && index < m_data.size() ? m_data[index] : nullptr;
}

void TabCtrl::SetItemData(int index, void* data)
{
    if (index >= 0 && index < m_data.size())
        m_data[index] = data;
}

int TabCtrl::GetCurSel() const
{
    return m_bar->currentIndex();
}

void TabCtrl::SetCurSel(int index)
{
    SelectQuietly(index);
    m_nShown = m_bar->currentIndex();
}

void TabCtrl::Changed(int index)
{
    if (m_quiet)
        return;
    if (OnSelChanging) {
        // The bar has moved already: the tab shown stays chosen while its page
        // decides (a message of its own may be on screen meanwhile).
        SelectQuietly(m_nShown);
        if (!OnSelChanging())
            return;
        SelectQuietly(index);
    }
    m_nShown = index;
    if (OnSelChanged)
        OnSelChanged();
}

void TabCtrl::SelectQuietly(int index)
{
    m_quiet = true;
    m_bar->setCurrentIndex(index);
    m_quiet = false;
}

void TabCtrl::resizeEvent(QResizeEvent*)
{
    m_bar->resize(width(), m_bar->sizeHint().height());
}

void TabCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // Starting one pixel above the strip's lower edge lets the frame and the tabs overlap.
    const int top = m_bar->sizeHint().height() - 1;
    frame.rect = QRect(0, top, width(), height() - top);
    frame.tabBarSize = m_bar->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
