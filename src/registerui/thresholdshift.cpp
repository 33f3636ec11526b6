/*
 * Compares two examinations of one ear, frequency by frequency, and words the result for display.
 * ThresholdShifts reads both pages through LevelAt and fills one record per frequency; Text and
 * LevelText then turn the stored values into text.
 */
#include "registerui/thresholdshift.h"

#include "pages/fields.h"
#include "pages/glyphtable.h"
#include "pages/pta2.h"

#include <cstdlib>

namespace {

// The drawn frequencies: 125 … 8000 Hz; the twelfth index is never shown.
constexpr int kFrequencies = 11;

struct Level {
    std::optional<int> level;
    bool noResponse = false;
};

Level LevelAt(const CPTA2& page, bool bRightEar, int index)
{
    const auto& series = bRightEar ? page.m_nRightAC : page.m_nLeftAC;
    Level level;
    if (series[0][index] != kEmptyMarker)
        level.level = series[0][index];
    // Row 1 holds the code that belongs to the level in row 0 at the same index; codes in the
    // no-response range set the flag.
    const int code = series[1][index];
    level.noResponse = code >= GlyphTable::kNoResponseOffset && code < GlyphTable::kCodeCount;
    return level;
}

}

QString ThresholdShift::Text() const
{
    if (shift)
        return *shift > 0 ? QStringLiteral("+%1").arg(*shift) : QString::number(*shift);
    // Two levels without a shift mean that at least one had no response.
    return earlier && later ? QStringLiteral("NR") : QString();
}

QString ThresholdShift::LevelText(const std::optional<int>& level, bool noResponse)
{
    if (!level)
        return QString();
    return noResponse ? QStringLiteral("%1NR").arg(*level) : QString::number(*level);
}

std::vector<ThresholdShift> ThresholdShifts(const CPTA2& earlier, const CPTA2& later, bool bRightEar)
{
    std::vector<ThresholdShift> shifts;
    for (int i = 0; i < kFrequencies; ++i) {
        const Level before = LevelAt(earlier, bRightEar, i);
        const Level after = LevelAt(later, bRightEar, i);
        ThresholdShift s;
        s.frequency = i;
        s.earlier = before.level;
        s.later = after.level;
        s.earlierNoResponse = before.noResponse;
        s.laterNoResponse = after.noResponse;
        if (s.earlier && s.later && !s.earlierNoResponse && !s.laterNoResponse) {
            s.shift = *s.later - *s.earlier;
            // Levels 40 and then 30 give -10, which is marked; 40 and then 35 give -5, which is
            // not.
            s.marked = std::abs(*s.shift) >= ThresholdShift::kMarked;
        }
        // Unmeasured frequencies are kept too, so an entry's position equals its frequency index.
        shifts.push_back(s);
    }
    return shifts;
}
