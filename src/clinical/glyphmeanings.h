// What each audiogram symbol says about the point it marks: which ear, air or bone conduction, masked or not.
#pragma once

#include "symbols/audiogramsymbols.h"

#include <optional>
#include <span>

namespace Clinical {

// The symbols' table is the one the audiogram draws from.
using ::Conduction;
using ::Ear;
using ::NotAThreshold;
using GlyphMeaning = ::AudiogramSymbol;

struct GlyphReading {
    GlyphMeaning meaning;
    bool noResponse = false; // codes 20 ... 39: no response up to the level plotted
};

namespace GlyphMeanings {

// What a plotted point's glyph code means; a code outside 0 ... 39 reads as
// UnknownCode.
GlyphReading Read(int code);

// The twenty symbols in code order, for the user guide and the tests.
std::span<const GlyphMeaning> Table();

}

}
