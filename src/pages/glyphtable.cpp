#include "pages/glyphtable.h"

#include <array>

namespace {

struct GlyphRow {
    char16_t character; // 0: no character
    GlyphFace face;
};

constexpr GlyphFace S = GlyphFace::Symbol;
constexpr GlyphFace T = GlyphFace::TimesNewRoman;

// Characters are the faces' 8-bit codes; the "Symbol" ones are drawn as
// their Unicode counterparts by the platform layer.
constexpr std::array<GlyphRow, GlyphTable::kSymbolCount> kGlyphRows = {{
    {79, S},  // 0  omicron: a ring
    {60, S},  // 1  <
    {62, S},  // 2  >
    {68, S},  // 3  capital delta
    {91, S},  // 4  [
    {93, S},  // 5  ]
    {180, S}, // 6  multiplication sign
    {224, S}, // 7  lozenge
    {240, S}, // 8  white square
    {83, T},  // 9  S
    {67, T},  // 10 C
    {68, T},  // 11 D
    {46, T},  // 12 .
    {46, T},  // 13 .
    {46, T},  // 14 .
    {46, T},  // 15 .
    {46, T},  // 16 .
    {46, T},  // 17 .
    {46, T},  // 18 .
    {0, T},   // 19 no symbol; the point is still joined
}};

}

std::optional<Glyph> GlyphTable::Lookup(int code)
{
    if (code < 0 || code >= kCodeCount)
        return std::nullopt;
    const bool noResponse = code >= kNoResponseOffset;
    const GlyphRow& row = kGlyphRows[size_t(noResponse ? code - kNoResponseOffset : code)];
    Glyph glyph;
    if (row.character != 0)
        glyph.text = QString(QChar(row.character));
    glyph.face = row.face;
    glyph.noResponse = noResponse;
    return glyph;
}

Glyph GlyphTable::ThirdSeriesMark()
{
    Glyph mark;
    mark.text = QStringLiteral("U");
    mark.face = GlyphFace::TimesNewRoman;
    return mark;
}
