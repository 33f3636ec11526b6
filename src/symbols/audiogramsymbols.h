// The one table of the audiogram's symbols: for each glyph code, what it marks and the character that draws it.
#pragma once

#include "symbols/ear.h"

#include <span>

enum class Conduction { Air, Bone };

// Why a symbol marks no threshold a figure can use.
enum class NotAThreshold {
    None,        // it marks one
    SoundField,  // S: both ears together through a loudspeaker
    OtherSymbol, // a symbol the audiogram conventions give no threshold meaning
    NoSymbol,    // drawn without a symbol
    UnknownCode, // a code the audiogram has no symbol for
};

// The face whose 8-bit character draws a symbol.
enum class SymbolFace { Symbol, TimesNewRoman };

// The symbols follow the audiogram conventions of ASHA (1990): O and X air
// conduction unmasked, triangle and square air conduction masked, < and >
// bone conduction unmasked, [ and ] bone conduction masked; right ear first.
struct AudiogramSymbol {
    int code;           // 0 ... 19; the no-response form adds 20
    const char* symbol; // as a text shows it (UTF-8)
    NotAThreshold notThreshold = NotAThreshold::None;
    Ear ear = Ear::Right;
    Conduction conduction = Conduction::Air;
    bool masked = false;
    char16_t character = 0; // what the audiogram draws: the face's 8-bit code; 0 for none
    SymbolFace face = SymbolFace::Symbol;

    constexpr bool IsThreshold() const { return notThreshold == NotAThreshold::None; }
};

namespace AudiogramSymbols {

// Codes 0 ... 19 are the symbols; 20 ... 39 the same symbols in their
// no-response form. The instrument sends the codes.
inline constexpr int kSymbolCount = 20;
inline constexpr int kNoResponseOffset = kSymbolCount;
inline constexpr int kCodeCount = 2 * kSymbolCount;

namespace Rows {
constexpr Ear R = Ear::Right;
constexpr Ear L = Ear::Left;
constexpr Conduction Air = Conduction::Air;
constexpr Conduction Bone = Conduction::Bone;
constexpr NotAThreshold Yes = NotAThreshold::None;
constexpr NotAThreshold Other = NotAThreshold::OtherSymbol;
constexpr SymbolFace S = SymbolFace::Symbol;
constexpr SymbolFace T = SymbolFace::TimesNewRoman;
}

// In code order. The characters are the faces' 8-bit codes; the "Symbol"
// ones are drawn as their Unicode counterparts by the platform layer: code 3
// is its capital delta, 6 its multiplication sign, 7 its lozenge, 8 its
// white square.
inline constexpr AudiogramSymbol kTable[kSymbolCount] = {
    {0, "O", Rows::Yes, Rows::R, Rows::Air, false, 79, Rows::S},
    {1, "<", Rows::Yes, Rows::R, Rows::Bone, false, 60, Rows::S},
    {2, ">", Rows::Yes, Rows::L, Rows::Bone, false, 62, Rows::S},
    {3, "\u0394", Rows::Yes, Rows::R, Rows::Air, true, 68, Rows::S},
    {4, "[", Rows::Yes, Rows::R, Rows::Bone, true, 91, Rows::S},
    {5, "]", Rows::Yes, Rows::L, Rows::Bone, true, 93, Rows::S},
    {6, "\u00D7", Rows::Yes, Rows::L, Rows::Air, false, 180, Rows::S},
    {7, "\u25CA", Rows::Other, Rows::R, Rows::Air, false, 224, Rows::S},
    {8, "\u25A1", Rows::Yes, Rows::L, Rows::Air, true, 240, Rows::S},
    {9, "S", NotAThreshold::SoundField, Rows::R, Rows::Air, false, 83, Rows::T},
    {10, "C", Rows::Other, Rows::R, Rows::Air, false, 67, Rows::T},
    {11, "D", Rows::Other, Rows::R, Rows::Air, false, 68, Rows::T},
    {12, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {13, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {14, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {15, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {16, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {17, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {18, ".", Rows::Other, Rows::R, Rows::Air, false, 46, Rows::T},
    {19, "", NotAThreshold::NoSymbol, Rows::R, Rows::Air, false, 0, Rows::T}, // the point is still joined
};

// The symbol of a code 0 ... 39 (its no-response form read as the symbol);
// null for any other code.
constexpr const AudiogramSymbol* Find(int code)
{
    if (code < 0 || code >= kCodeCount)
        return nullptr;
    return &kTable[code >= kNoResponseOffset ? code - kNoResponseOffset : code];
}

// The code of the threshold symbol for this ear, conduction and masking.
constexpr int ThresholdCode(Ear ear, Conduction conduction, bool masked)
{
    for (const AudiogramSymbol& s : kTable) {
        if (s.IsThreshold() && s.ear == ear && s.conduction == conduction && s.masked == masked)
            return s.code;
    }
    return -1;
}

// The code of the first symbol of a kind that marks no threshold (the sound field's S).
constexpr int CodeOf(NotAThreshold kind)
{
    for (const AudiogramSymbol& s : kTable) {
        if (s.notThreshold == kind)
            return s.code;
    }
    return -1;
}

}
