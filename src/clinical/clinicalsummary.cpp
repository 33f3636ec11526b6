/*
 * Turns the thresholds of an audiogram into averages, grades, percentages and a type of loss.
 * Levels travel as ranges, because a no-response threshold gives only a lower bound, and that
 * bound has to survive the arithmetic up to each decision. Each ear is worked out alone and the
 * two are combined afterwards; within an ear the grade average comes before the type of loss,
 * which reads it. A missing threshold or a comparison the bounds cannot settle ends as an empty
 * optional.
 */
#include "clinical/clinicalsummary.h"

#include <algorithm>

namespace Clinical {
namespace {

// The lower bound of each WHO 2021 grade, in dB HL, in order.
struct GradeStep {
    double from;
    WhoGrade grade;
};
// GradeAt keeps the last step it reaches, so the entries must stay in ascending order. TypeOf
// takes entry 1, the start of Mild, as its limit for an impaired ear.
constexpr GradeStep kGradeSteps[] = {
    {-Range::kInfinity, WhoGrade::Normal}, {20, WhoGrade::Mild},    {35, WhoGrade::Moderate},
    {50, WhoGrade::ModeratelySevere},      {65, WhoGrade::Severe},  {80, WhoGrade::Profound},
    {95, WhoGrade::Complete},
};
// Unilateral: the better ear under this, the worse at or above the other.
constexpr double kUnilateralBetterBelow = 20;
constexpr double kUnilateralWorseFrom = 35;

// AAO-HNS/AMA 1979: no handicap up to this average, 1.5 % a dB above it.
constexpr double kHandicapFence = 25;
constexpr double kHandicapPerDb = 1.5;
constexpr double kHandicapCeiling = 100;
constexpr double kBetterEarWeight = 5;

// A level on a boundary takes the higher grade: 35 passes the steps at 20 and 35 and ends as
// Moderate, while 34.9 stays Mild.
WhoGrade GradeAt(double level)
{
    WhoGrade grade = WhoGrade::Normal;
    for (const GradeStep& step : kGradeSteps) {
        if (level >= step.from)
            grade = step.grade;
    }
    return grade;
}

Range ThresholdRange(const Threshold& t)
{
    return t.noResponse ? Range::AtLeast(t.level) : Range::Exact(t.level);
}

// Whether the range lies wholly on one side of the limit: true at or above,
// false below, nothing when it straddles it.
std::optional<bool> AtOrAbove(Range r, double limit)
{
    if (r.low >= limit)
        return true;
    if (r.high < limit)
        return false;
    return std::nullopt;
}

// Strict where AtOrAbove is not: a value equal to the limit is not above it, so with the default
// limit a bone average of exactly 20 is still normal.
std::optional<bool> Above(Range r, double limit)
{
    if (r.low > limit)
        return true;
    if (r.high <= limit)
        return false;
    return std::nullopt;
}

TypeFigure TypeOf(const EarThresholds& ear, const EarSummary& summary, const ClinicalSettings& settings)
{
    TypeFigure figure;
    figure.air = AverageOf(ear, Conduction::Air, settings.typeFrequencies);
    figure.bone = AverageOf(ear, Conduction::Bone, settings.typeFrequencies);
    if (figure.air.value && figure.bone.value && !(*figure.air.value - *figure.bone.value).IsUnknown())
        figure.gap = *figure.air.value - *figure.bone.value;

    // Returns a copy of the figure with the reason set, so the averages and any gap found so far
    // reach the caller even without a type.
    const auto undecided = [&figure](TypeGap why) {
        figure.why = why;
        return figure;
    };
    if (!summary.gradeAverage.value)
        return undecided(TypeGap::MissingThresholds);
    const std::optional<bool> impaired = AtOrAbove(*summary.gradeAverage.value, kGradeSteps[1].from);
    if (!impaired)
        return undecided(TypeGap::OpenBound);
    // A normal grade average settles the type alone, so an ear without bone thresholds can still
    // be Normal.
    if (!*impaired) {
        figure.type = LossType::Normal;
        return figure;
    }
    if (!figure.air.value || !figure.bone.value)
        return undecided(TypeGap::MissingThresholds);
    if (!figure.gap)
        return undecided(TypeGap::OpenBound);
    // For an impaired ear with the default limits, air 40 and bone 35 leave a gap of 5,
    // sensorineural. Air 40 and bone 10 give 30, which counts, and bone is not above 20:
    // conductive. Air 60 and bone 30 give the same gap with bone above 20: mixed.
    const std::optional<bool> gapCounts = AtOrAbove(*figure.gap, settings.gapLimit);
    if (!gapCounts)
        return undecided(TypeGap::OpenBound);
    if (!*gapCounts) {
        figure.type = LossType::Sensorineural;
        return figure;
    }
    const std::optional<bool> boneImpaired = Above(*figure.bone.value, settings.normalBoneLimit);
    if (!boneImpaired)
        return undecided(TypeGap::OpenBound);
    figure.type = *boneImpaired ? LossType::Mixed : LossType::Conductive;
    return figure;
}

EarSummary SummarizeEar(const EarThresholds& ear, const ClinicalSettings& settings)
{
    EarSummary summary;
    // A set without a value still gets its entry, because SummarizeBoth pairs the two ears by
    // index.
    for (const std::vector<int>& set : settings.averageSets)
        summary.averages.push_back(AverageOf(ear, Conduction::Air, set));
    summary.gradeAverage = AverageOf(ear, Conduction::Air, kGradeFrequencies);
    if (summary.gradeAverage.value)
        summary.grade = GradeOf(*summary.gradeAverage.value);
    summary.handicapAverage = AverageOf(ear, Conduction::Air, kHandicapFrequencies);
    if (summary.handicapAverage.value)
        summary.handicap = EarHandicap(*summary.handicapAverage.value);
    for (int f = 0; f < kFrequencies; ++f) {
        const auto& air = ear.air[size_t(f)];
        const auto& bone = ear.bone[size_t(f)];
        if (air && bone && !(ThresholdRange(*air) - ThresholdRange(*bone)).IsUnknown())
            summary.gaps[size_t(f)] = ThresholdRange(*air) - ThresholdRange(*bone);
    }
    summary.type = TypeOf(ear, summary, settings);
    return summary;
}

// With one ear unknown, the other cannot be called the better one, so both values are required.
std::optional<Range> Better(const std::optional<Range>& right, const std::optional<Range>& left)
{
    if (!right || !left)
        return std::nullopt;
    return Lower(*right, *left);
}

// Both summaries must come from the same settings, since the left ear's averages are indexed by
// the right ear's count.
BothEarsSummary SummarizeBoth(const EarSummary& right, const EarSummary& left)
{
    BothEarsSummary both;
    for (size_t i = 0; i < right.averages.size(); ++i)
        both.betterAverages.push_back(Better(right.averages[i].value, left.averages[i].value));
    both.betterGradeAverage = Better(right.gradeAverage.value, left.gradeAverage.value);
    if (both.betterGradeAverage) {
        const Range worse = Higher(*right.gradeAverage.value, *left.gradeAverage.value);
        // The better ear is tested by its upper bound and the worse by its lower, so Unilateral is
        // given only when the bounds prove it. Averages of 10 and 40 qualify; 10 and 30 fall
        // through to the better ear's grade, Normal.
        if (both.betterGradeAverage->high < kUnilateralBetterBelow && worse.low >= kUnilateralWorseFrom)
            both.grade = GradeFigure{WhoGrade::Unilateral};
        else
            both.grade = GradeOf(*both.betterGradeAverage);
    }
    if (right.handicap && left.handicap)
        both.handicap = BinauralHandicap(*right.handicap, *left.handicap);
    return both;
}

}

Average AverageOf(const EarThresholds& ear, Conduction conduction, std::span<const int> frequencies)
{
    Average average;
    average.frequencies.assign(frequencies.begin(), frequencies.end());
    Range sum = Range::Exact(0);
    for (int hz : frequencies) {
        const int f = FrequencyIndex(hz);
        // A frequency that has no index counts as missing, like one without a plotted threshold.
        // The conditional yields a temporary copy, which the reference keeps alive for this pass.
        const std::optional<Threshold>& t = f < 0 ? std::nullopt : ear.Of(conduction)[size_t(f)];
        if (t)
            sum = sum + ThresholdRange(*t);
        else
            average.missing.push_back(hz);
    }
    // An empty set has nothing missing, so it needs its own test to avoid a division by zero.
    if (average.missing.empty() && !frequencies.empty())
        average.value = sum / double(frequencies.size());
    return average;
}

// Exactly 52 is ModeratelySevere at both ends. For 52 or more the upper end reaches Complete, so
// atLeast is set; from 95 up both ends agree and it is not.
GradeFigure GradeOf(Range average)
{
    const WhoGrade low = GradeAt(average.low);
    return {low, GradeAt(average.high) != low};
}

// An average of 45 is 20 dB over the fence and gives 30 %. The clamp holds levels up to 25 at 0
// and turns an infinite level into 100.
Range EarHandicap(Range average)
{
    return average.Map([](double level) {
        return std::clamp((level - kHandicapFence) * kHandicapPerDb, 0.0, kHandicapCeiling);
    });
}

// Ears of 20 % and 50 % give (20 x 5 + 50) / 6 = 25 %.
Range BinauralHandicap(Range right, Range left)
{
    return (Lower(right, left) * kBetterEarWeight + Higher(right, left)) / (kBetterEarWeight + 1);
}

ClinicalSummary Summarize(const Audiogram& audiogram, const ClinicalSettings& settings)
{
    ClinicalSummary summary;
    summary.settings = settings;
    summary.audiogram = audiogram;
    // The enum value is the index, and the call after the loop takes element 0 as the right ear.
    for (Ear ear : {Ear::Right, Ear::Left})
        summary.ears[size_t(ear)] = SummarizeEar(audiogram.Of(ear), settings);
    summary.both = SummarizeBoth(summary.ears[0], summary.ears[1]);
    return summary;
}

ClinicalSummary Summarize(const CPTA2& pta, const ClinicalSettings& settings)
{
    return Summarize(ReadAudiogram(pta), settings);
}

}
