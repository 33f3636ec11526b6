// What the five test pages share: the ear colours and the "Right" and "Left" titles over the two halves.
#pragma once

#include "platform/gdi.h"

#include <QString>

class DeviceContext;

namespace EarStyle {

// Right ear red, left ear blue, on every page and form; the right ear's
// results take the left half of a page.
constexpr ColorRef kRightColour = Colours::Red;
constexpr ColorRef kLeftColour = Colours::Blue;

inline constexpr char kRightTitle[] = "Right";
inline constexpr char kLeftTitle[] = "Left";
// The titles' top-left corners lie on the page's top line (y = 0).
constexpr int kTitleY = 0;
constexpr int kRightTitleX = 5;
constexpr int kLeftTitleX = 8000;

// "Times New Roman", 600 twips, bold italic.
FontSpec TitleFont();

// One title with its top-left corner at (x, kTitleY), in twips.
void DrawTitle(DeviceContext& dc, int x, const QString& text, ColorRef colour);

// "Right" in red at kRightTitleX and "Left" in blue at kLeftTitleX.
void DrawEarTitles(DeviceContext& dc);

}
