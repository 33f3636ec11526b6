#include "platform/displaychoice.h"

#include <QByteArray>
#include <QtGlobal>

void DisplayChoice::OffscreenWithoutDisplay()
{
    // Windows always has its own platform, and it prints and exports without
    // a window. The offscreen one knows none of the system's faces there:
    // a printed audiogram would lose its symbols (the right ear's masked
    // triangle drawn as the left ear's square), so it is never used for a run
    // that prints or exports, even when the environment names it.
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty() || chosen.startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", QByteArray("windows"));
}
