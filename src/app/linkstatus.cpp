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

const char kNotAnswering[] = QT_TRANSLATE_NOOP("CLinkStatus", "%1, not answering");

const char kNoInstrumentMessage[] =
    QT_TRANSLATE_NOOP("CLinkStatus",
                      "No instrument is connected, so nothing was read.\n\n"
                      "Check that:\n"
                      "- the USB cable joins the ZR70 to this computer,\n"
                      "- the ZR70 is switched on,\n"
                      "- you may use its port (on Linux, your user is in the group \"dialout\"),\n"
                      "- Option > Instrument... names its port (now: %1).\n\n"
                      "Then press \"Connect and Read USB device\" again.");

// The second line of a failed open, naming what Kel tried to open.
const char kOpenHint[] = QT_TRANSLATE_NOOP(
    "CLinkStatus", "Kel could not open %1. Choose the instrument's port under Option > Instrument...");
const char kBaudRateHint[] = QT_TRANSLATE_NOOP(
    "CLinkStatus", "Kel could not set %1 to 19200 baud. Choose the instrument's port under Option > Instrument...");
// While KEL_LINK chooses the link, the menu's choice waits for a run without it.
const char kEnvironmentHint[] = QT_TRANSLATE_NOOP(
    "CLinkStatus", "%1 (%2=%3 chooses the link for this run; Kel uses the menu's choice when it is not set)");

// What the link is now, for the user: "the serial port /dev/ttyUSB0", with where the choice came from.
QString LinkInUse(const LinkHandle& link)
{
    const QString text = DescribeLinkChoice(ParseLinkChoice(link.Setting()));
    if (!LinkChosenByEnvironment())
        return text;
    return CLinkStatus::tr(kEnvironmentHint).arg(text, QLatin1String(kLinkVariable), LinkSetting());
}

}

CLinkStatus::CLinkStatus(QWidget* pView, LinkHandle& link)
    : QObject(pView)
    , m_pView(pView)
    , m_link(link)
{
    pView->installEventFilter(this);
}

QStringList CLinkStatus::Explained(const QStringList& failures) const
{
    QStringList explained;
    for (const QString& failure : failures) {
        const char* hint = failure == CUSBComm::tr(kOpenFailedText) ? kOpenHint : kBaudRateHint;
        explained << failure + u'\n' + tr(hint).arg(LinkInUse(m_link));
    }
    return explained;
}

void CLinkStatus::Open(CUSBComm& usb)
{
    // Where the settings say no instrument is used, nothing is tried and nothing said but the pane.
    if (ParseLinkChoice(m_link.Setting()).kind == LinkChoice::None) {
        emit Changed(Text());
        return;
    }
    m_kept << Explained(usb.TryOpenLink());
    if (m_pView && m_pView->isVisible())
        ReportKept();
    emit Changed(Text());
}

bool CLinkStatus::Reopen(CUSBComm& usb)
{
    if (m_link.IsOpen())
        return true;
    usb.TryOpenLink();
    m_bAnswering = true;
    emit Changed(Text());
    return m_link.IsOpen();
}

QStringList CLinkStatus::Switch(CUSBComm& usb, const QString& strSetting)
{
    m_link.Choose(strSetting);
    const QStringList failures = Explained(usb.TryOpenLink());
    m_bAnswering = true;
    emit Changed(Text());
    return failures;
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
    const QString link = m_link.Describe();
    return m_link.IsOpen() && !m_bAnswering ? tr(kNotAnswering).arg(link) : link;
}

void CLinkStatus::ReportKept()
{
    // The open's failures together: one message at a start without the instrument.
    const QStringList kept = std::exchange(m_kept, {});
    if (!kept.isEmpty())
        ShowMessageBox(kept.join(QStringLiteral("\n\n")), Mb::Ok,
                       m_pView && m_pView->isVisible() ? m_pView->window() : nullptr);
}

QString CLinkStatus::NoInstrumentText() const
{
    return tr(kNoInstrumentMessage).arg(LinkInUse(m_link));
}

bool CLinkStatus::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Once the event loop has drawn the window, not from inside its showing.
    if (pWatched == m_pView && pEvent->type() == QEvent::Show && !m_kept.isEmpty())
        QTimer::singleShot(0, this, &CLinkStatus::ReportKept);
    return QObject::eventFilter(pWatched, pEvent);
}
