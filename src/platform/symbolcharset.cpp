/*
 * Maps 8-bit codes of the Symbol face to Unicode through two tables, one for each range of
 * printable codes. The text version applies the single-code version to each character below 256.
 */
#include "platform/symbolcharset.h"

#include <array>

namespace {

// Codes 32..126 and 160..255; codes outside these ranges map to themselves.
constexpr std::array<char16_t, 95> kLow = {
    u' ',      u'!',      u'\u2200', u'#',      u'\u2203', u'%',      u'&',      u'\u220B', // 32
    u'(',      u')',      u'\u2217', u'+',      u',',      u'\u2212', u'.',      u'/',      // 40
    u'0',      u'1',      u'2',      u'3',      u'4',      u'5',      u'6',      u'7',      // 48
    u'8',      u'9',      u':',      u';',      u'<',      u'=',      u'>',      u'?',      // 56
    u'\u2245', u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393', // 64
    u'\u0397', u'\u0399', u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D', u'\u039F', // 72
    u'\u03A0', u'\u0398', u'\u03A1', u'\u03A3', u'\u03A4', u'\u03A5', u'\u03C2', u'\u03A9', // 80
    u'\u039E', u'\u03A8', u'\u0396', u'[',      u'\u2234', u']',      u'\u22A5', u'_',      // 88
    u'\u203E', u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3', // 96
    u'\u03B7', u'\u03B9', u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD', u'\u03BF', // 104
    u'\u03C0', u'\u03B8', u'\u03C1', u'\u03C3', u'\u03C4', u'\u03C5', u'\u03D6', u'\u03C9', // 112
    u'\u03BE', u'\u03C8', u'\u03B6', u'{',      u'|',      u'}',      u'\u223C',            // 120
};

// Position is the code minus 160, so entries must keep their order and number. A missing one would
// shift those after it and leave a zero at the end, which std::array accepts silently.
constexpr std::array<char16_t, 96> kHigh = {
    u'\u20AC', u'\u03D2', u'\u2032', u'\u2264', u'\u2044', u'\u221E', u'\u0192', u'\u2663', // 160
    u'\u2666', u'\u2665', u'\u2660', u'\u2194', u'\u2190', u'\u2191', u'\u2192', u'\u2193', // 168
    u'\u00B0', u'\u00B1', u'\u2033', u'\u2265', u'\u00D7', u'\u221D', u'\u2202', u'\u2022', // 176
    u'\u00F7', u'\u2260', u'\u2261', u'\u2248', u'\u2026', u'\u23D0', u'\u23AF', u'\u21B5', // 184
    u'\u2135', u'\u2111', u'\u211C', u'\u2118', u'\u2297', u'\u2295', u'\u2205', u'\u2229', // 192
    u'\u222A', u'\u2283', u'\u2287', u'\u2284', u'\u2282', u'\u2286', u'\u2208', u'\u2209', // 200
    u'\u2220', u'\u2207', u'\u00AE', u'\u00A9', u'\u2122', u'\u220F', u'\u221A', u'\u22C5', // 208
    u'\u00AC', u'\u2227', u'\u2228', u'\u21D4', u'\u21D0', u'\u21D1', u'\u21D2', u'\u21D3', // 216
    u'\u25CA', u'\u27E8', u'\u00AE', u'\u00A9', u'\u2122', u'\u2211', u'\u239B', u'\u239C', // 224
    u'\u239D', u'\u23A1', u'\u23A2', u'\u23A3', u'\u23A7', u'\u23A8', u'\u23A9', u'\u23AA', // 232
    u'\u25A1', u'\u27E9', u'\u222B', u'\u2320', u'\u23AE', u'\u2321', u'\u239E', u'\u239F', // 240
    u'\u23A0', u'\u23A4', u'\u23A5', u'\u23A6', u'\u23AB', u'\u23AC', u'\u23AD', u' ',      // 248
};

}

// Code 97 gives kLow[65], U+03B1 (alpha); code 240 gives kHigh[80], U+25A1. Control codes and 127
// to 159 come back unchanged. The mapping cannot be reversed: 210 and 226 both give U+00AE.
char16_t SymbolCharset::ToUnicode(unsigned char code)
{
    if (code >= 32 && code <= 126)
        return kLow[code - 32];
    if (code >= 160)
        return kHigh[code - 160];
    return code;
}

// Apply this once only, to text still holding Symbol codes: some results are themselves below 256
// and would be mapped again. Code 216 becomes U+00AC, which a second pass reads as code 172 and
// turns into U+2190.
QString SymbolCharset::ToUnicode(const QString& text)
{
    QString mapped = text;
    for (QChar& c : mapped) {
        // Surrogates and other characters from 256 up pass through. Each unit is replaced by
        // exactly one, so length and positions in the text stay valid.
        if (c.unicode() < 256)
            c = QChar(ToUnicode(static_cast<unsigned char>(c.unicode())));
    }
    return mapped;
}
