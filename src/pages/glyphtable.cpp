/*
 * Turns glyph codes into drawable characters through the symbols' table; the third-series mark is
 * built without it.
 */
#include "pages/glyphtable.h"

std::optional<Glyph> GlyphTable::Lookup(int code)
{
    if (code < 0 || code >= kCodeCount)
        return std::nullopt;
    // Find's result is dereferenced unchecked, so the range test must come first.
    const AudiogramSymbol& symbol = *AudiogramSymbols::Find(code);
    Glyph glyph;
    if (symbol.character != 0)
        glyph.text = QString(QChar(symbol.character));
    glyph.face = symbol.face;
    // Code 19 gives false, code 20 true.
    glyph.noResponse = code >= kNoResponseOffset;
    return glyph;
}

Glyph GlyphTable::ThirdSeriesMark()
{
    Glyph mark;
    mark.text = QStringLiteral("U");
    mark.face = GlyphFace::TimesNewRoman;
    return mark;
}
