// The part of the tab control below its tab strip: shows the page of the chosen tab at its place and scrolls it, never the strip.
#pragma once

#include <QPoint>
#include <QScrollArea>
#include <QSize>

class TabCtrl;

// Fills the tab control's frame under the strip and follows its size. The
// page windows are children of Sheet(), on which a page sits so that it
// shows at the page origin of the tab control while the window has the
// form's own size. A larger window centres the form's width (the page does
// not stay in a corner, and every page keeps the same left edge); a window
// too small for the page scrolls it, and only then does the area take the
// keyboard focus, for the arrow and page keys.
class CPageScroller : public QScrollArea {
    Q_OBJECT
public:
    // pageOrigin: where a page's top-left corner sits in the tab control;
    // formTab: the tab control's size in the form the pages were made for.
    CPageScroller(TabCtrl* pTab, QPoint pageOrigin, QSize formTab);

    // The parent of the page windows.
    QWidget* Sheet() const { return widget(); }
    // Puts the page window (a child of Sheet()) at its place and fits the sheet to it.
    void Place(QWidget* pPage);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Follows the tab control's size and its strip's height.
    void Relayout();
    QPoint PageOffset() const;
    // The sheet for a page area of this size.
    QSize SheetSize(QSize area) const;

    TabCtrl* m_pTab;
    QPoint m_pageOrigin;
    QSize m_formTab;
};
