#include "app/linkpane.h"

#include "link/linkhandle.h"

namespace {

const char kLinkTip[] = "The instrument Kel reads from; Option > Instrument... chooses how it is reached";
const char kNoLinkTip[] = "No instrument: check the USB cable and that the ZR70 is switched on, "
                          "then press \"Connect and Read USB device\"";

}

CLinkPane::CLinkPane(QWidget* pParent)
    : QLabel(pParent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setMargin(2);
    SetLinkText(QString::fromLatin1(kNoInstrument));
}

void CLinkPane::SetLinkText(const QString& strText)
{
    setText(strText);
    setAccessibleName(QStringLiteral("Instrument: %1").arg(strText));
    setToolTip(QString::fromLatin1(strText == QLatin1String(kNoInstrument) ? kNoLinkTip : kLinkTip));
}
