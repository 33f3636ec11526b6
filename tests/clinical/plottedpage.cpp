/*
 * Joins point lists and writes them into a reset page's threshold arrays: level in row 0, glyph
 * code in row 1, one column per frequency.
 */
#include "plottedpage.h"

namespace PlottedPage {

Points operator+(Points a, const Points& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::unique_ptr<CPTA2> PageOf(const Points& points)
{
    auto pta = std::make_unique<CPTA2>(nullptr, QString());
    pta->ResetState();
    for (const Point& p : points) {
        const bool right = p.ear == Clinical::Ear::Right;
        // A later point with the same ear, series and frequency overwrites the earlier one.
        auto& series = right ? (p.series == 1 ? pta->m_nRightAC : pta->m_nRightSeries2)
                             : (p.series == 1 ? pta->m_nLeftAC : pta->m_nLeftSeries2);
        const int f = Clinical::FrequencyIndex(p.hz);
        series[0][f] = p.level;
        series[1][f] = p.code;
    }
    return pta;
}

}
