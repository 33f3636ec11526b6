// What the audiogram draws for each glyph code of a plotted point: the character and face the symbols' table gives.
#pragma once

#include "symbols/audiogramsymbols.h"

#include <QString>

#include <optional>

using GlyphFace = SymbolFace;

struct Glyph {
    QString text; // one 8-bit character of the face, or empty: no symbol
    GlyphFace face = GlyphFace::Symbol;
    bool noResponse = false; // a down arrow below it, and the point is not joined
};

namespace GlyphTable {

// Codes 0 … 19 are the symbols; 20 … 39 the same symbols in their
// no-response form. The instrument sends the codes.
constexpr int kSymbolCount = AudiogramSymbols::kSymbolCount;
constexpr int kNoResponseOffset = AudiogramSymbols::kNoResponseOffset;
constexpr int kCodeCount = AudiogramSymbols::kCodeCount;

// The down arrow of the no-response form, a character of the "Symbol" face.
constexpr char16_t kArrowChar = 175;

// The glyph a code draws; none for a code outside 0 … 39, which the
// instrument never sends and which therefore draws no symbol.
std::optional<Glyph> Lookup(int code);

// The pure-tone page's third series carries levels without codes, which the
// ZR70 sends beside the thresholds. Its mark is none of the threshold
// symbols, so that such a level is never read as a masked air-conduction
// threshold (the delta).
Glyph ThirdSeriesMark();

}
