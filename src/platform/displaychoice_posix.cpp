/*
 * Selects Qt's offscreen platform through the process environment.
 */
#include "platform/displaychoice.h"

#include <QByteArray>
#include <QtGlobal>

void DisplayChoice::OffscreenWithoutDisplay()
{
    // An empty QT_QPA_PLATFORM still counts as chosen; an empty DISPLAY counts as none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
