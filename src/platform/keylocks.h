// The state of the keyboard's Caps Lock, Num Lock and Scroll Lock, for the status bar's indicators.
#pragma once

struct KeyLocks {
    bool bCaps = false;
    bool bNum = false;
    bool bScroll = false;

    bool operator==(const KeyLocks&) const = default;
};

// The keyboard's lock indicators as the display server reports them; all off
// where it cannot tell (no X display, as on the offscreen platform).
KeyLocks QueryKeyLocks();
