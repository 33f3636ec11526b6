#include "app/linkstatus.h"

#include "link/linkchoice.h"
#include "link/linkhandle.h"
#include "link/usbcomm.h"
#include "platform/messagebox.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

const char kNotAnswering[] = "%1, not answering";

const char kNoInstrumentMessage[] =
    "No instrument is connected, so nothing was read.\n\n"
    "Check that:\n"
    "- the USB cable joins the ZR70 to this computer,\n"
    "- the ZR70 is switched on,\n"
    "- you may use its port (on Linux, your user is in the group \"dialout\"),\n"
    "- KEL_LINK names the right link (now: %1).\n\n"
    "Then press \"Connect and Read USB device\" again.";

}

CLinkStatus::CLinkStatus(QWidget* pView)
    : QObject(pView)
    , m_pView(pView)
{
    pView->installEventFilter(this);
}

void CLinkStatus::Open(CUSBComm& usb)
{
    m_kept << usb.TryOpenLink();
    if (m_pView && m_pView->isVisible())
        ReportKept();
    emit Changed(Text());
}

bool CLinkStatus::Reopen(CUSBComm& usb)
{
    if (TheLink().IsOpen())
        return true;
    usb.TryOpenLink();
    m_bAnswering = true;
    emit Changed(Text());
    return TheLink().IsOpen();
}

void CLinkStatus::SetAnswering(bool bAnswering)
{
    if (m_bAnswering == bAnswering)
        return;
    m_bAnswering = bAnswering;
    emit Changed(Text());
}

QString CLinkStatus::Text() const
{
    const QString link = TheLink().Describe();
    return TheLink().IsOpen() && !m_bAnswering ? QString::fromLatin1(kNotAnswering).arg(link) : link;
}

void CLinkStatus::ReportKept()
{
    const QStringList kept = std::exchange(m_kept, {});
    for (const QString& text : kept)
        ShowMessageBox(text, Mb::Ok, m_pView && m_pView->isVisible() ? m_pView->window() : nullptr);
}

QString CLinkStatus::NoInstrumentText()
{
    return QString::fromLatin1(kNoInstrumentMessage).arg(LinkSetting());
}

bool CLinkStatus::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Once the event loop has drawn the window, not from inside its showing.
    if (pWatched == m_pView && pEvent->type() == QEvent::Show && !m_kept.isEmpty())
        QTimer::singleShot(0, this, &CLinkStatus::ReportKept);
    return QObject::eventFilter(pWatched, pEvent);
}
