// The audiogram symbols: which character of which face each glyph code of a plotted point draws.
#pragma once

#include <QString>

#include <optional>

enum class GlyphFace { Symbol, TimesNewRoman };

struct Glyph {
    QString text;     // one 8-bit character of the face, or empty: no symbol
    GlyphFace face = GlyphFace::Symbol;
    bool noResponse = false; // a down arrow below it, and the point is not joined
};

namespace GlyphTable {

// Codes 0 … 19 are the symbols; 20 … 39 the same symbols in their
// no-response form. The instrument sends the codes.
constexpr int kSymbolCount = 20;
constexpr int kNoResponseOffset = kSymbolCount;
constexpr int kCodeCount = 2 * kSymbolCount;

// The down arrow of the no-response form, a character of the "Symbol" face.
constexpr char16_t kArrowChar = 175;

// The glyph a code draws; none for a code outside 0 … 39, which the
// instrument never sends and which therefore draws no symbol.
std::optional<Glyph> Lookup(int code);

// The pure-tone page's third series carries levels without codes: the ZR70
// sends its loudness discomfort levels there. Its mark is none of the
// threshold symbols, so that a discomfort level is never read as a masked
// air-conduction threshold (the delta).
Glyph ThirdSeriesMark();

}
