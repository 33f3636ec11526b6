// The standard figures of a pure-tone audiogram, computed from the plotted thresholds: averages, WHO grade, hearing handicap, air-bone gap and type of loss.
#pragma once

#include "clinical/audiogram.h"
#include "clinical/clinicalsettings.h"
#include "clinical/range.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class CPTA2;

namespace Clinical {

// The fixed frequency sets of the two classifications.
inline constexpr std::array<int, 4> kGradeFrequencies = {500, 1000, 2000, 4000};    // WHO 2021
inline constexpr std::array<int, 4> kHandicapFrequencies = {500, 1000, 2000, 3000}; // AAO-HNS/AMA 1979

// An average of one kind of threshold over a set of frequencies. It has no
// value when a threshold is missing at any of them, never a guess.
struct Average {
    std::vector<int> frequencies; // Hz, as asked
    std::optional<Range> value;   // dB HL
    std::vector<int> missing;     // Hz without a threshold
};

Average AverageOf(const EarThresholds& ear, Conduction conduction, std::span<const int> frequencies);

// WHO 2021, by the 500/1000/2000/4000 Hz air-conduction average: under 20 dB
// normal, then a grade every 15 dB up to complete from 95 dB. Unilateral
// stands for both ears: the better under 20, the worse 35 or more.
enum class WhoGrade { Normal, Mild, Moderate, ModeratelySevere, Severe, Profound, Complete, Unilateral };

struct GradeFigure {
    WhoGrade grade;
    bool atLeast = false; // the average is a lower bound: the grade may be worse
    // With a bound above as well: the worst grade it may be.
    std::optional<WhoGrade> upTo;

    friend bool operator==(const GradeFigure&, const GradeFigure&) = default;
};

GradeFigure GradeOf(Range average);

// AAO-HNS/AMA 1979, in percent: per ear 1.5 % for each dB of the
// 500/1000/2000/3000 Hz average above 25 dB, at most 100 %; both ears
// (5 x the better ear + the worse) / 6.
Range EarHandicap(Range average);
Range BinauralHandicap(Range right, Range left);

enum class LossType { Normal, Conductive, Sensorineural, Mixed };

// Why an ear has no type of loss.
enum class TypeGap {
    None,        // it has one
    MissingAir,  // no air-conduction threshold at a frequency the type looks at
    MissingBone, // no bone-conduction threshold where air conduction shows a loss
    OpenBound,   // a no-response threshold leaves the decision open
};

// Read at each of the settings' frequencies: Normal when every air threshold
// there is below the normal limit. Otherwise each frequency with an air
// threshold at or above it and an air-bone gap of the settings' size is a
// conductive component; enough of them make the loss conductive when bone
// conduction is below the normal limit at all of them and mixed when it is
// not; otherwise sensorineural.
struct TypeFigure {
    std::optional<LossType> type;
    TypeGap why = TypeGap::None;
    std::vector<int> frequencies; // Hz, the settings' frequencies
    // Hz: for a type, the frequencies that decided it (the conductive
    // components, the frequencies with a loss, or all for Normal); without
    // one, those whose thresholds are missing or open.
    std::vector<int> deciding;
};

struct EarSummary {
    std::vector<Average> averages; // one per set of the settings, in order
    Average gradeAverage;
    std::optional<GradeFigure> grade;
    Average handicapAverage;
    std::optional<Range> handicap; // %
    // Air minus bone where both are plotted and the difference has a bound.
    std::array<std::optional<Range>, kFrequencies> gaps;
    TypeFigure type;
};

struct BothEarsSummary {
    // The better ear's value of each average of the settings.
    std::vector<std::optional<Range>> betterAverages;
    std::optional<Range> betterGradeAverage;
    // Unilateral, or the better ear's grade; Normal up to Unilateral when
    // the better ear is normal and the worse one's bound may reach 35 dB.
    std::optional<GradeFigure> grade;
    std::optional<Range> handicap; // %
};

struct ClinicalSummary {
    ClinicalSettings settings;
    Audiogram audiogram;
    std::array<EarSummary, 2> ears;
    BothEarsSummary both;

    const EarSummary& Of(Ear ear) const { return ears[size_t(ear)]; }
};

ClinicalSummary Summarize(const Audiogram& audiogram, const ClinicalSettings& settings);
// The page's values as the audiogram plots them.
ClinicalSummary Summarize(const CPTA2& pta, const ClinicalSettings& settings);

}
