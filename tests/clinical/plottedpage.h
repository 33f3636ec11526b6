// Pure-tone audiogram pages made from a list of plotted symbols, for the tests of the figures computed from them.
#pragma once

#include "clinical/audiogram.h"
#include "pages/pta2.h"

#include <memory>
#include <vector>

namespace PlottedPage {

// Audiogram symbols as the instrument codes them; a no-response symbol is its code + kNoResponse.
constexpr int kO = 0, kRightBone = 1, kLeftBone = 2, kTriangle = 3, kRightMaskedBone = 4, kLeftMaskedBone = 5, kX = 6,
              kSquare = 8, kSoundField = 9, kNoResponse = 20;

struct Point {
    Clinical::Ear ear;
    int series; // 1 or 2: the series with glyph codes
    int hz;
    int level;
    int code;
};

using Points = std::vector<Point>;

Points operator+(Points a, const Points& b);

// The page with these points plotted and nothing else.
std::unique_ptr<CPTA2> PageOf(const Points& points);

}
