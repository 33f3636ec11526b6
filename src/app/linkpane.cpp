/*
 * Shows the link's text in a sunken label and derives the accessible name and the tooltip from
 * that same text, so the three change together.
 */
#include "app/linkpane.h"

#include "link/linkhandle.h"

namespace {

const char kLinkTip[] =
    QT_TRANSLATE_NOOP("CLinkPane", "The instrument Kel reads from; Option > Instrument... chooses how it is reached");
const char kNoLinkTip[] = QT_TRANSLATE_NOOP("CLinkPane",
                                            "No instrument: check the USB cable and that the ZR70 is switched on, "
                                            "then press \"Connect and Read USB device\"");

}

CLinkPane::CLinkPane(QWidget* pParent)
    : QLabel(pParent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    SetLinkText(LinkHandle::tr(kNoInstrument));
}

void CLinkPane::SetLinkText(const QString& strText)
{
    setText(strText);
    setAccessibleName(tr("Instrument: %1").arg(strText));
    // The text itself is the state: an exact match with the translated "no instrument" picks the
    // cable advice, and other texts get the general tip.
    setToolTip(tr(strText == LinkHandle::tr(kNoInstrument) ? kNoLinkTip : kLinkTip));
}
