// What each audiogram symbol says about the point it marks: which ear, air or bone conduction, masked or not.
#pragma once

#include <optional>
#include <span>

namespace Clinical {

enum class Ear { Right, Left };
enum class Conduction { Air, Bone };

// Why a symbol marks no threshold Kel can use.
enum class NotAThreshold {
    None,        // it marks one
    SoundField,  // S: both ears together through a loudspeaker
    OtherSymbol, // a symbol the audiogram conventions give no threshold meaning
    NoSymbol,    // drawn without a symbol
    UnknownCode, // a code the audiogram has no symbol for
};

// The symbols follow the audiogram conventions of ASHA (1990): O and X air
// conduction unmasked, triangle and square air conduction masked, < and >
// bone conduction unmasked, [ and ] bone conduction masked; right ear first.
struct GlyphMeaning {
    int code;           // 0 ... 19; the no-response form adds 20
    const char* symbol; // as the audiogram draws it
    NotAThreshold notThreshold = NotAThreshold::None;
    Ear ear = Ear::Right;
    Conduction conduction = Conduction::Air;
    bool masked = false;

    bool IsThreshold() const { return notThreshold == NotAThreshold::None; }
};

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
