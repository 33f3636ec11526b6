/*
 * Asks the X server's keyboard extension for the lock indicators by name; built without
 * KEL_HAVE_X11, it reports them all off.
 */
#include "platform/keylocks.h"

#include <QGuiApplication>

#ifdef KEL_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace {

#ifdef KEL_HAVE_X11
bool IndicatorOn(Display* pDisplay, const char* pszName)
{
    Bool on = False;
    const Atom atom = XInternAtom(pDisplay, pszName, False);
    // A failed query counts as off.
    return XkbGetNamedIndicator(pDisplay, atom, nullptr, &on, nullptr, nullptr) && on;
}
#endif

}

KeyLocks QueryKeyLocks()
{
    KeyLocks locks;
#ifdef KEL_HAVE_X11
    // Null when Qt runs on another platform plugin, such as Wayland's.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = x11 ? x11->display() : nullptr;
    if (!pDisplay)
        return locks;
    locks.bCaps = IndicatorOn(pDisplay, "Caps Lock");
    locks.bNum = IndicatorOn(pDisplay, "Num Lock");
    locks.bScroll = IndicatorOn(pDisplay, "Scroll Lock");
#endif
    return locks;
}
