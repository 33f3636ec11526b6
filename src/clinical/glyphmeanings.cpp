/*
 * Translates a plotted glyph code into the ear, conduction and masking it stands for. Read checks
 * the code, takes off the no-response offset and copies the row found at that index. The index is
 * the code itself, so the rows must stay in code order.
 */
#include "clinical/glyphmeanings.h"

#include "pages/glyphtable.h"

#include <array>

namespace Clinical {
namespace {

constexpr Ear R = Ear::Right;
constexpr Ear L = Ear::Left;
constexpr Conduction Air = Conduction::Air;
constexpr Conduction Bone = Conduction::Bone;
// Reads as "yes, a threshold" in the rows below, although the field it fills names the reason
// against one.
constexpr NotAThreshold Yes = NotAThreshold::None;

// The characters are what the audiogram draws for each code (the glyph table
// of the pages): code 3 is the Symbol face's capital delta, 6 its
// multiplication sign, 7 its lozenge, 8 its white square.
constexpr std::array<GlyphMeaning, GlyphTable::kSymbolCount> kMeanings = {{
    {0, "O", Yes, R, Air, false},
    {1, "<", Yes, R, Bone, false},
    {2, ">", Yes, L, Bone, false},
    {3, "\u0394", Yes, R, Air, true},
    {4, "[", Yes, R, Bone, true},
    {5, "]", Yes, L, Bone, true},
    {6, "\u00D7", Yes, L, Air, false},
    {7, "\u25CA", NotAThreshold::OtherSymbol},
    {8, "\u25A1", Yes, L, Air, true},
    {9, "S", NotAThreshold::SoundField},
    {10, "C", NotAThreshold::OtherSymbol},
    {11, "D", NotAThreshold::OtherSymbol},
    {12, ".", NotAThreshold::OtherSymbol},
    {13, ".", NotAThreshold::OtherSymbol},
    {14, ".", NotAThreshold::OtherSymbol},
    {15, ".", NotAThreshold::OtherSymbol},
    {16, ".", NotAThreshold::OtherSymbol},
    {17, ".", NotAThreshold::OtherSymbol},
    {18, ".", NotAThreshold::OtherSymbol},
    {19, "", NotAThreshold::NoSymbol},
}};

}

GlyphReading GlyphMeanings::Read(int code)
{
    // Both bounds are tested before the code serves as an index. The unknown reading keeps the
    // code it was given, with an empty symbol.
    if (code < 0 || code >= GlyphTable::kCodeCount)
        return {GlyphMeaning{code, "", NotAThreshold::UnknownCode}, false};
    const bool noResponse = code >= GlyphTable::kNoResponseOffset;
    // Code 23 gives row 3 with noResponse set; code 3 gives the same row without it.
    return {kMeanings[size_t(noResponse ? code - GlyphTable::kNoResponseOffset : code)], noResponse};
}

std::span<const GlyphMeaning> GlyphMeanings::Table()
{
    return kMeanings;
}

}
