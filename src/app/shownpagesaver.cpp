#include "app/shownpagesaver.h"

#include "pages/page.h"
#include "platform/inputblocker.h"

#include <QApplication>

CShownPageSaver::CShownPageSaver(std::function<CPage*()> shownPage, QObject* pParent)
    : QObject(pParent)
    , m_shownPage(std::move(shownPage))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CShownPageSaver::OnDue);
}

void CShownPageSaver::Arm()
{
    m_timer.start();
}

void CShownPageSaver::Stop()
{
    m_timer.stop();
}

void CShownPageSaver::OnDue()
{
    CPage* page = m_shownPage();
    if (!page)
        return;
    // A dialog of the page (a result, a message) or a command holding the
    // thread decides what the page holds: the write waits until it is over.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || InputBlocker::AnyActive()) {
        m_timer.start();
        return;
    }
    // Only what the controls hold is read: the caret and the selection stay.
    page->SaveWhileShown();
}
