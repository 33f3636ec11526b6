// The legend of the audiogram symbols drawn beside the audiograms: each ear's air and bone symbols, masked and not, no response and the third series.
#pragma once

#include <QSize>
#include <QString>

class DeviceContext;

namespace AudiogramLegend {

// The legend's texts: English as the pages and forms print, or the
// interface's language (the clinical report).
enum class Language { English, Interface };

// Its size in the device context's logical units (twips), for the caller to
// place it.
QSize Measure(DeviceContext& dc, Language language);

// Draws it with its top-left corner at (x, y): a row per ear in the ear's
// colour, then the marks both ears share in black.
void Draw(DeviceContext& dc, int x, int y, Language language);

// The legend as plain lines of text, the symbols as their Unicode
// characters ("Right ear: O air, Δ air masked, ..."): the accessible
// description of an audiogram, and what a test reads.
QStringList Lines(Language language);

// What a plotted point's glyph code means, in the interface's language: "air,
// masked"; "no response" is added for the codes 20 … 39; empty for a code the
// legend does not name.
QString MeaningOf(int code);
// The same for the third series' mark.
QString ThirdSeriesMeaning();

}
