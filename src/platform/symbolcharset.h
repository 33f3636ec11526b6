// The 8-bit character set of the "Symbol" face, mapped to Unicode.
#pragma once

#include <QString>

namespace SymbolCharset {

// Unicode character drawn for an 8-bit code of the "Symbol" face. Code 240 has
// no character in the classic set; it is drawn as a white square (U+25A1), the
// audiogram's masked air-conduction symbol of the left ear.
char16_t ToUnicode(unsigned char code);

// Every character below 256 of the text replaced by its Unicode counterpart.
QString ToUnicode(const QString& text);

}
