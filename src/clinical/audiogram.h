// The thresholds of both ears as the pure-tone audiogram plots them: air and bone conduction per frequency, and the points no calculation may use.
#pragma once

#include "clinical/glyphmeanings.h"

#include <array>
#include <optional>
#include <vector>

class CPTA2;

namespace Clinical {

// The audiogram's frequencies, index 0 ... 10 of the page's arrays; the
// page's twelfth entry is never drawn and never read here.
inline constexpr int kFrequencies = 11;
inline constexpr std::array<int, kFrequencies> kFrequencyHz = {125,  250,  500,  750,  1000, 1500,
                                                               2000, 3000, 4000, 6000, 8000};
// The index of a frequency in Hz, or -1.
int FrequencyIndex(int hz);

struct Threshold {
    int level = 0; // dB HL
    bool masked = false;
    bool noResponse = false; // no response up to this level: the threshold lies above it

    friend bool operator==(const Threshold&, const Threshold&) = default;
};

// One threshold of each kind per frequency; none where nothing usable is plotted.
struct EarThresholds {
    std::array<std::optional<Threshold>, kFrequencies> air;
    std::array<std::optional<Threshold>, kFrequencies> bone;

    const std::array<std::optional<Threshold>, kFrequencies>& Of(Conduction conduction) const
    {
        return conduction == Conduction::Air ? air : bone;
    }
};

// Why a plotted point is in no calculation.
enum class LeftOutReason {
    ThirdSeries,  // the third series: no symbol of its own says what it is
    SoundField,   // S
    OtherSymbol,  // a symbol with no threshold meaning
    NoSymbol,     // no symbol at all
    UnknownCode,  // a code the audiogram has no symbol for
    OtherEar,     // a symbol of the other ear on this ear's audiogram
    Conflicting,  // two different thresholds of one kind at one frequency
    MaskedCounts, // an unmasked threshold where a masked one of the same kind exists
};

struct LeftOutPoint {
    Ear ear;
    int frequency; // index
    int level;
    int code;
    LeftOutReason reason;
};

struct Audiogram {
    std::array<EarThresholds, 2> ears;
    std::vector<LeftOutPoint> leftOut; // right ear first, then by frequency

    const EarThresholds& Of(Ear ear) const { return ears[size_t(ear)]; }
};

// Reads the two series with glyph codes of each ear: each point whose symbol
// is an air or bone conduction symbol of that ear is a threshold; masked
// counts over unmasked. Every other plotted point is listed as left out.
Audiogram ReadAudiogram(const CPTA2& pta);

}
