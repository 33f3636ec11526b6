// Which values an examination page can ever hold, so that a file holding anything else is known as damaged or foreign.
#pragma once

#include "pages/fields.h"

#include <QString>
#include <cstdint>

class CExamPage;

// A page's values come from three writers: the user's choices on the form
// pages, the instrument's bytes on the test pages (a byte less ten, or the
// empty marker), and the pages' own empty values. Other programs writing the
// same layout stay inside the same bounds. A file that gives a page a value
// outside them was never written for this page: it is damaged, or it is
// another kind of file (a picture, a text) read as an examination.
namespace ValueRules {

// The test pages' integers: levels, glyph codes, indexes and scores. The
// instrument sends a byte less ten (-10 ... 245); the empty marker is 1000;
// the lower bound leaves room for other writers' negative levels.
inline constexpr std::int32_t kLeastTestValue = -255;
inline constexpr std::int32_t kGreatestTestValue = kEmptyMarker;

// The otoscopy marks are rectangles in the page's client pixels; a fresh
// mark holds 1000 and -100. Anything beyond a screen's 16-bit coordinates
// was never drawn with the mouse. A mark that does not show (its right edge
// not above 0) may hold anything in its other three coordinates.
inline constexpr std::int32_t kLeastMarkCoordinate = -32768;
inline constexpr std::int32_t kGreatestMarkCoordinate = 32767;

// Whether every value the page holds is one it can hold.
bool HoldsPossibleValues(const CExamPage& page);

// What a page's window says once about a state file holding values it can never hold.
QString ImpossibleValuesText(const QString& path);

}
