#include "platform/keylocks.h"

#include <windows.h>

KeyLocks QueryKeyLocks()
{
    // The low bit of a toggle key's state is its light.
    KeyLocks locks;
    locks.bCaps = (::GetKeyState(VK_CAPITAL) & 1) != 0;
    locks.bNum = (::GetKeyState(VK_NUMLOCK) & 1) != 0;
    locks.bScroll = (::GetKeyState(VK_SCROLL) & 1) != 0;
    return locks;
}
