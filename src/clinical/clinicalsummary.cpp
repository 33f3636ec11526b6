/*
 * Turns the thresholds of both ears into averages, grades, handicap, air-bone gaps and type of
 * loss. Thresholds enter the arithmetic as a Range, so a no-response mark travels along as a bound
 * and ends in a figure with a bound or in an open decision. Summarize runs SummarizeEar for each
 * ear and then SummarizeBoth, which only combines the finished figures of the ears and so has to
 * come last. A missing threshold leaves the averages that need it, and what is derived from them,
 * without a value.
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
// GradeAt keeps the last step reached, so the steps must stay in ascending order. The first starts
// at minus infinity so that every level has a grade.
constexpr GradeStep kGradeSteps[] = {
    {-Range::kInfinity, WhoGrade::Normal},
    {20, WhoGrade::Mild},
    {35, WhoGrade::Moderate},
    {50, WhoGrade::ModeratelySevere},
    {65, WhoGrade::Severe},
    {80, WhoGrade::Profound},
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

WhoGrade GradeAt(double level)
{
    WhoGrade grade = WhoGrade::Normal;
    // 42.5 dB reaches the steps at 20 and 35 but not the one at 50, which gives Moderate.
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
    // Against a limit of 20, no response at 30 dB is already at or above it, while no response at
    // 10 dB may lie on either side and decides nothing.
    if (r.low >= limit)
        return true;
    if (r.high < limit)
        return false;
    return std::nullopt;
}

std::optional<Range> ThresholdAt(const EarThresholds& ear, Conduction conduction, int hz)
{
    const int f = FrequencyIndex(hz);
    // FrequencyIndex gives -1 for an unknown frequency, which must be caught before the cast to
    // size_t. The branches differ in type, so the reference holds a temporary copy that lives
    // until the function returns.
    const std::optional<Threshold>& t = f < 0 ? std::nullopt : ear.Of(conduction)[size_t(f)];
    return t ? std::optional<Range>(ThresholdRange(*t)) : std::nullopt;
}

// The frequencies of the settings that show a loss by air conduction, or why they cannot be told.
TypeGap LossFrequencies(const EarThresholds& ear, const ClinicalSettings& settings, std::vector<int>& loss,
                        std::vector<int>& undecided)
{
    std::vector<int> open;
    for (int hz : settings.typeFrequencies) {
        const std::optional<Range> air = ThresholdAt(ear, Conduction::Air, hz);
        const std::optional<bool> impaired = air ? AtOrAbove(*air, settings.normalAirLimit) : std::nullopt;
        if (!air)
            undecided.push_back(hz);
        else if (!impaired)
            open.push_back(hz);
        else if (*impaired)
            loss.push_back(hz);
    }
    // Missing thresholds outrank open bounds: with nothing plotted at 500 Hz and an open bound at
    // 1000 Hz, only 500 is reported.
    if (!undecided.empty())
        return TypeGap::MissingAir;
    if (!open.empty()) {
        undecided = open;
        return TypeGap::OpenBound;
    }
    return TypeGap::None;
}

// At each frequency with a loss: a conductive component (true), none
// (false), or open; and whether bone conduction there is impaired.
struct Component {
    int hz;
    std::optional<bool> conductive;
    std::optional<bool> boneImpaired;
};

// Counts the certain and the open components and gives a type only if no outcome of the open ones
// could change it. The caller passes an empty deciding list and replaces its content when no type
// comes back.
std::optional<LossType> TypeOfComponents(const std::vector<Component>& components, const ClinicalSettings& settings,
                                         std::vector<int>& deciding)
{
    int sure = 0, open = 0;
    for (const Component& c : components) {
        if (c.conductive && *c.conductive) {
            ++sure;
            deciding.push_back(c.hz);
        } else if (!c.conductive) {
            ++open;
        }
    }
    // Even if every open component proved conductive there would be too few. With the default of
    // 2, one certain and none open gives sensorineural, decided by all frequencies with a loss.
    if (sure + open < settings.conductiveFrequencies) {
        deciding.clear();
        for (const Component& c : components)
            deciding.push_back(c.hz);
        return LossType::Sensorineural;
    }
    // Here the open components could tip the count: one certain and one open may make 2 or stay at
    // 1.
    if (sure < settings.conductiveFrequencies)
        return std::nullopt;
    bool mixed = false, undecided = false;
    for (const Component& c : components) {
        // An open component may still prove conductive, so its bone conduction has to be looked at
        // as well.
        const bool counts = c.conductive ? *c.conductive : true;
        if (!counts)
            continue;
        // One certain component with impaired bone conduction settles Mixed, whatever the others
        // are. An open component can at most leave the question undecided, and it does not even do
        // that when its bone conduction is known to be normal.
        if (c.boneImpaired && *c.boneImpaired && c.conductive)
            mixed = true;
        else if (!c.boneImpaired || (*c.boneImpaired && !c.conductive))
            undecided = true;
    }
    if (mixed)
        return LossType::Mixed;
    return undecided ? std::nullopt : std::optional<LossType>(LossType::Conductive);
}

TypeFigure TypeOf(const EarThresholds& ear, const ClinicalSettings& settings)
{
    TypeFigure figure;
    figure.frequencies = settings.typeFrequencies;
    std::vector<int> loss;
    // On failure the deciding list receives the missing or open frequencies; on success it stays
    // empty for the steps below.
    figure.why = LossFrequencies(ear, settings, loss, figure.deciding);
    if (figure.why != TypeGap::None)
        return figure;
    if (loss.empty()) {
        figure.type = LossType::Normal;
        figure.deciding = figure.frequencies;
        return figure;
    }
    // A frequency without bone conduction is an open component: the type is
    // still decided where it could not change it.
    std::vector<Component> components;
    std::vector<int> noBone;
    for (int hz : loss) {
        const std::optional<Range> bone = ThresholdAt(ear, Conduction::Bone, hz);
        if (!bone) {
            noBone.push_back(hz);
            components.push_back({hz, std::nullopt, std::nullopt});
            continue;
        }
        // The loss list holds only frequencies where LossFrequencies found an air threshold, so
        // the dereference has a value. With the default limits, air 50 and bone 10 give a gap of
        // 40: a conductive component with normal bone conduction.
        const Range gap = *ThresholdAt(ear, Conduction::Air, hz) - *bone;
        components.push_back({hz, AtOrAbove(gap, settings.gapLimit), AtOrAbove(*bone, settings.normalBoneLimit)});
    }
    figure.type = TypeOfComponents(components, settings, figure.deciding);
    if (!figure.type) {
        // Missing bone conduction is named before an open bound. With certain components at 500
        // and 1000 Hz, both with normal bone conduction, and no bone threshold at 2000 Hz, the
        // type stays open and only 2000 is listed.
        figure.why = noBone.empty() ? TypeGap::OpenBound : TypeGap::MissingBone;
        figure.deciding = noBone.empty() ? loss : noBone;
    }
    return figure;
}

EarSummary SummarizeEar(const EarThresholds& ear, const ClinicalSettings& settings)
{
    EarSummary summary;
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
        // Two no-response thresholds bound the difference on neither side, so no gap is stored.
        if (air && bone && !(ThresholdRange(*air) - ThresholdRange(*bone)).IsUnknown())
            summary.gaps[size_t(f)] = ThresholdRange(*air) - ThresholdRange(*bone);
    }
    summary.type = TypeOf(ear, settings);
    return summary;
}

std::optional<Range> Better(const std::optional<Range>& right, const std::optional<Range>& left)
{
    if (!right || !left)
        return std::nullopt;
    return Lower(*right, *left);
}

// Both summaries must come from the same settings, because their averages are paired by index.
BothEarsSummary SummarizeBoth(const EarSummary& right, const EarSummary& left)
{
    BothEarsSummary both;
    for (size_t i = 0; i < right.averages.size(); ++i)
        both.betterAverages.push_back(Better(right.averages[i].value, left.averages[i].value));
    both.betterGradeAverage = Better(right.gradeAverage.value, left.gradeAverage.value);
    if (both.betterGradeAverage) {
        // A better average exists only when both ears have one, so both dereferences hold a value.
        const Range worse = Higher(*right.gradeAverage.value, *left.gradeAverage.value);
        // The upper end is tested, so the better ear counts as normal only when its whole range is
        // below 20. Averages of 10 and 40 give Unilateral, 10 and at least 30 give Normal up to
        // Unilateral, and 10 and 30 give plain Normal.
        const bool betterNormal = both.betterGradeAverage->high < kUnilateralBetterBelow;
        if (betterNormal && worse.low >= kUnilateralWorseFrom)
            both.grade = GradeFigure{WhoGrade::Unilateral};
        else if (betterNormal && worse.high >= kUnilateralWorseFrom)
            // A no-response bound of the worse ear may reach the unilateral limit or not.
            both.grade = GradeFigure{WhoGrade::Normal, true, WhoGrade::Unilateral};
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
        const std::optional<Threshold>& t = f < 0 ? std::nullopt : ear.Of(conduction)[size_t(f)];
        if (t)
            sum = sum + ThresholdRange(*t);
        else
            average.missing.push_back(hz);
    }
    // An empty set has nothing missing but still gets no value, which also avoids dividing by
    // zero. Thresholds of 20, 30 and no response at 40 average to at least 30.
    if (average.missing.empty() && !frequencies.empty())
        average.value = sum / double(frequencies.size());
    return average;
}

GradeFigure GradeOf(Range average)
{
    const WhoGrade low = GradeAt(average.low);
    const WhoGrade high = GradeAt(average.high);
    // The flag says that the two ends fall in different grades, not that the range is open: at
    // least 96 dB is Complete at both ends and is not flagged. A range from 30 to 60 gives Mild,
    // with ModeratelySevere as the worst.
    GradeFigure figure{low, high != low};
    if (figure.atLeast && average.high < Range::kInfinity)
        figure.upTo = high;
    return figure;
}

Range EarHandicap(Range average)
{
    // An average of 45 dB gives 20 x 1.5 = 30 %. The clamp gives 100 even for an infinite level,
    // so an open average does not lead to an endless percentage.
    return average.Map(
        [](double level) { return std::clamp((level - kHandicapFence) * kHandicapPerDb, 0.0, kHandicapCeiling); });
}

Range BinauralHandicap(Range right, Range left)
{
    // The lower handicap belongs to the better ear: 30 % and 60 % give (150 + 60) / 6 = 35 %.
    return (Lower(right, left) * kBetterEarWeight + Higher(right, left)) / (kBetterEarWeight + 1);
}

ClinicalSummary Summarize(const Audiogram& audiogram, const ClinicalSettings& settings)
{
    ClinicalSummary summary;
    summary.settings = settings;
    summary.audiogram = audiogram;
    for (Ear ear : {Ear::Right, Ear::Left})
        summary.ears[size_t(ear)] = SummarizeEar(audiogram.Of(ear), settings);
    // Index 0 is taken as the right ear, so the values of Ear must keep that order.
    summary.both = SummarizeBoth(summary.ears[0], summary.ears[1]);
    return summary;
}

ClinicalSummary Summarize(const CPTA2& pta, const ClinicalSettings& settings)
{
    return Summarize(ReadAudiogram(pta), settings);
}

}
