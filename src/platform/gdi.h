// Drawing objects as values: colours, font requests, pens, brushes and modes.
#pragma once

#include <QRgb>
#include <QString>

using ColorRef = QRgb;

constexpr ColorRef Rgb(int r, int g, int b)
{
    return 0xff000000u | (unsigned(r & 0xff) << 16) | (unsigned(g & 0xff) << 8) | unsigned(b & 0xff);
}

namespace Colours {
constexpr ColorRef Black = Rgb(0, 0, 0);
constexpr ColorRef White = Rgb(255, 255, 255);
constexpr ColorRef Red = Rgb(255, 0, 0);
constexpr ColorRef Green = Rgb(0, 255, 0);
constexpr ColorRef Blue = Rgb(0, 0, 255);
}

// A font as the drawing code asks for it. The height is in logical units of
// the device context: negative gives the character (em) height, positive the
// cell height (ascent + descent), zero a default size.
struct FontSpec {
    QString face;
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

enum class PenStyle { Solid, Dot, Null };

// Width in logical units; 0 and 1 both mean the thinnest line the device draws well.
struct PenSpec {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColorRef colour = Colours::Black;

    bool operator==(const PenSpec&) const = default;
};

struct BrushSpec {
    bool hollow = false;
    ColorRef colour = Colours::White;

    bool operator==(const BrushSpec&) const = default;
};

enum class MapMode {
    Pixels, // one logical unit is one device pixel, y grows downward
    Twips   // one logical unit is 1/1440 inch, y grows upward
};

enum class BkMode { Opaque, Transparent };
