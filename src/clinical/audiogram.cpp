/*
 * Turns the numbers of an audiometry page into at most one air and one bone threshold per ear and
 * frequency. For each ear ReadEar passes the points of one frequency to an EarReader, which
 * gathers them as candidates, and Resolve then settles them before the next frequency begins. A
 * point that is drawn but does not count goes into the audiogram's leftOut list with its reason,
 * so nothing on the page is dropped silently.
 */
#include "clinical/audiogram.h"

#include "pages/fields.h"
#include "pages/pta2.h"

#include <algorithm>

namespace Clinical {
namespace {

// The page always draws its third series with this code.
constexpr int kThirdSeriesCode = 3;

// Keeps the glyph code beside the threshold, so that a candidate rejected later can still be
// reported with the symbol it was drawn with.
struct Candidate {
    Threshold threshold;
    int code;
};

LeftOutReason ReasonOf(NotAThreshold why)
{
    switch (why) {
    case NotAThreshold::SoundField: return LeftOutReason::SoundField;
    case NotAThreshold::OtherSymbol: return LeftOutReason::OtherSymbol;
    case NotAThreshold::NoSymbol: return LeftOutReason::NoSymbol;
    case NotAThreshold::None:
    case NotAThreshold::UnknownCode: break;
    }
    // Also reached by a value that matches no case, so every input yields a reason.
    return LeftOutReason::UnknownCode;
}

class EarReader {
public:
    EarReader(Ear ear, Audiogram& audiogram)
        : m_ear(ear)
        , m_audiogram(audiogram)
    {
    }

    // One point of a series with glyph codes.
    void Point(int frequency, int level, int code)
    {
        // An empty place is not a point: it is skipped before its code is read and leaves no entry
        // in leftOut.
        if (level == kEmptyMarker)
            return;
        const GlyphReading reading = GlyphMeanings::Read(code);
        const GlyphMeaning& meaning = reading.meaning;
        if (!meaning.IsThreshold())
            LeaveOut(frequency, level, code, ReasonOf(meaning.notThreshold));
        else if (meaning.ear != m_ear)
            LeaveOut(frequency, level, code, LeftOutReason::OtherEar);
        else
            m_candidates[size_t(meaning.conduction)].push_back({{level, meaning.masked, reading.noResponse}, code});
    }

    void ThirdSeriesPoint(int frequency, int level)
    {
        if (level != kEmptyMarker)
            LeaveOut(frequency, level, kThirdSeriesCode, LeftOutReason::ThirdSeries);
    }

    // After the frequency's points: the threshold of each kind, if one stands.
    void Resolve(int frequency)
    {
        EarThresholds& ear = m_audiogram.ears[size_t(m_ear)];
        for (Conduction conduction : {Conduction::Air, Conduction::Bone}) {
            auto& slot = conduction == Conduction::Air ? ear.air : ear.bone;
            slot[size_t(frequency)] = Choose(frequency, m_candidates[size_t(conduction)]);
            // The lists are reused for the next frequency. Without clearing, its choice would
            // include the points of this one.
            m_candidates[size_t(conduction)].clear();
        }
    }

private:
    // Masked candidates outrank unmasked ones, and those that remain must agree. An unmasked 40
    // beside a masked 55 gives 55, with the 40 left out as MaskedCounts. Unmasked 40 and 45 give
    // no threshold, and both are left out as Conflicting. The same point drawn in both series
    // gives one threshold.
    std::optional<Threshold> Choose(int frequency, const std::vector<Candidate>& candidates)
    {
        const bool anyMasked =
            std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.threshold.masked; });
        std::vector<Candidate> counting;
        for (const Candidate& c : candidates) {
            if (anyMasked && !c.threshold.masked)
                LeaveOut(frequency, c.threshold.level, c.code, LeftOutReason::MaskedCounts);
            else
                counting.push_back(c);
        }
        // Must come before front() is used below, which needs at least one element.
        if (counting.empty())
            return std::nullopt;
        const bool agree = std::all_of(counting.begin(), counting.end(),
                                       [&](const Candidate& c) { return c.threshold == counting.front().threshold; });
        if (agree)
            return counting.front().threshold;
        // Which of them is the patient's threshold only the audiologist knows.
        for (const Candidate& c : counting)
            LeaveOut(frequency, c.threshold.level, c.code, LeftOutReason::Conflicting);
        return std::nullopt;
    }

    void LeaveOut(int frequency, int level, int code, LeftOutReason reason)
    {
        m_audiogram.leftOut.push_back({m_ear, frequency, level, code, reason});
    }

    Ear m_ear;
    Audiogram& m_audiogram;
    std::array<std::vector<Candidate>, 2> m_candidates;
};

// In the first two series, row 0 holds the levels and row 1 the glyph codes; the third has levels
// only.
void ReadEar(Ear ear, const std::int32_t (&first)[2][CPTA2::kFrequencies],
             const std::int32_t (&second)[2][CPTA2::kFrequencies], const std::int32_t (&third)[CPTA2::kFrequencies],
             Audiogram& audiogram)
{
    EarReader reader(ear, audiogram);
    for (int f = 0; f < kFrequencies; ++f) {
        reader.Point(f, first[0][f], first[1][f]);
        reader.Point(f, second[0][f], second[1][f]);
        reader.ThirdSeriesPoint(f, third[f]);
        reader.Resolve(f);
    }
}

}

// Only an exact match counts. A frequency outside the table gives -1, which a caller must test
// before using the result as an index.
int FrequencyIndex(int hz)
{
    const auto it = std::find(kFrequencyHz.begin(), kFrequencyHz.end(), hz);
    return it == kFrequencyHz.end() ? -1 : int(it - kFrequencyHz.begin());
}

Audiogram ReadAudiogram(const CPTA2& pta)
{
    Audiogram audiogram;
    ReadEar(Ear::Right, pta.m_nRightAC, pta.m_nRightSeries2, pta.m_nRightSeries3, audiogram);
    ReadEar(Ear::Left, pta.m_nLeftAC, pta.m_nLeftSeries2, pta.m_nLeftSeries3, audiogram);
    return audiogram;
}

}
