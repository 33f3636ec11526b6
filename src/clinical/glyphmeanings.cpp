/*
 * Looks up a plotted point's glyph code in the audiogram's own symbol table.
 */
#include "clinical/glyphmeanings.h"

#include "pages/glyphtable.h"

namespace Clinical {

GlyphReading GlyphMeanings::Read(int code)
{
    // Find's result is dereferenced below, so codes out of range must leave here.
    if (code < 0 || code >= GlyphTable::kCodeCount)
        return {GlyphMeaning{code, "", NotAThreshold::UnknownCode}, false};
    return {*AudiogramSymbols::Find(code), code >= GlyphTable::kNoResponseOffset};
}

std::span<const GlyphMeaning> GlyphMeanings::Table()
{
    return AudiogramSymbols::kTable;
}

}
