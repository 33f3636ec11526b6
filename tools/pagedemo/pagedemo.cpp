/*
 * Fills audiometry pages with fixed sample results, one overload of PageDemo::Fill for each page
 * type. The helpers in the unnamed namespace write straight into the page's members, and the
 * numbers come from literals here, so each run gives the same data. Where an overload calls
 * ResetState, it does so before any value goes in, so that the reset cannot undo the filling.
 * Nothing is calculated: averages, percentages and verdict letters are typed in beside the levels,
 * and a changed level needs its summary changed by hand.
 */
#include "pagedemo.h"

#include "pages/ablb2.h"
#include "pages/fields.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

// Marks a cell without a value. Zero cannot serve for that, since 0 is a real score in the speech
// curves.
constexpr int E = kEmptyMarker;

// Overwrites the whole array: the marker goes everywhere first, then the list over the front. A
// list shorter than N leaves markers in the tail, and entries beyond N are dropped silently.
template <class T, std::size_t N>
void Copy(T (&to)[N], std::initializer_list<int> from)
{
    std::fill(std::begin(to), std::end(to), T(E));
    std::copy_n(from.begin(), std::min(N, from.size()), to);
}

// ---- Pure-tone: a sloping sensorineural loss on the right, a conductive
// loss on the left. Frequency indexes 125, 250, 500, 750, 1000, 1500, 2000,
// 3000, 4000, 6000, 8000 Hz and the unused twelfth.
// Glyph codes: 0 ring, 1 <, 2 >, 3 delta, 4 [, 5 ], 6 cross, 8 square; + 20 no response.

void FillPtaRight(CPTA2& p)
{
    Copy(p.m_nRightAC[0], {15, 15, 20, 25, 30, 35, 45, 55, 75, 85, 110, 0});
    // Row 0 holds levels and row 1 the glyphs for the same frequencies. The 20 under 8000 Hz is
    // glyph 0 plus 20, so the 110 dB above it counts as no response.
    Copy(p.m_nRightAC[1], {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0});
    Copy(p.m_nRightSeries2[0], {E, 5, 15, 20, 25, 30, 40, 50, 70, E, E, 0});
    Copy(p.m_nRightSeries2[1], {1, 1, 1, 1, 1, 1, 4, 4, 21, 1, 1, 0});
    Copy(p.m_nRightSeries3, {E, E, E, E, E, 50, 60, E, E, E, E, 0});
    Copy(p.m_nRightNoise, {E, 40, 45, E, 50, E, 55, 60, 65, E, E, 0});
    // Equal to the mean of the levels at 500 and 1000 Hz above, (20 + 30) / 2.
    p.m_strRightAve2 = QStringLiteral("25");
    p.m_strRightAve3 = QStringLiteral("30.00");
}

void FillPtaLeft(CPTA2& p)
{
    Copy(p.m_nLeftAC[0], {40, 40, 35, 35, 30, 30, 25, 30, 35, 40, 45, 0});
    Copy(p.m_nLeftAC[1], {6, 6, 6, 6, 8, 6, 6, 6, 6, 6, 6, 0});
    Copy(p.m_nLeftSeries2[0], {E, 5, 5, 10, 10, 10, 15, 10, 70, E, E, 0});
    Copy(p.m_nLeftSeries2[1], {2, 2, 2, 2, 5, 2, 5, 2, 22, 2, 2, 0});
    Copy(p.m_nLeftSeries3, {E, E, 45, E, E, E, E, E, E, E, E, 0});
    Copy(p.m_nLeftNoise, {E, 50, 50, E, 55, E, 60, 60, 60, E, E, 0});
    p.m_strLeftAve2 = QStringLiteral("32.50");
    p.m_strLeftAve3 = QStringLiteral("1000");
}

// ---- Speech: scores against 0, 5, … 120 dB HL; without and with a hearing aid.

void FillSpeechCurves(CSpeech3& p)
{
    // The index times 5 gives the level: the 10 at index 6 is the score at 30 dB. This list stops
    // at index 18, 90 dB, and Copy marks the rest empty.
    Copy(p.m_nRightCurve1[0], {E, E, E, E, E, E, 10, E, 40, E, 76, E, 92, E, 96, E, 88, E, 80});
    Copy(p.m_nRightCurve1[1], {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Copy(p.m_nRightCurve2[0], {E, E, E, E, 20, E, 56, E, 84, E, 96, E, 100});
    Copy(p.m_nRightCurve2[1], {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    Copy(p.m_nLeftCurve1[0], {E, E, E, E, E, E, E, E, 0, E, 8, E, 44, E, 80, E, 96, E, 100, E, 100});
    // The 26 at index 8 is glyph 6 plus 20, no response, paired with the score of 0 at 40 dB.
    Copy(p.m_nLeftCurve1[1], {6, 6, 6, 6, 6, 6, 6, 6, 26, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6});
    Copy(p.m_nLeftCurve2[0], {E, E, E, E, E, E, E, E, 30, E, 70, E, 92, E, 100});
    Copy(p.m_nLeftCurve2[1], {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
}

// Entries 0 … 51 in their order: thresholds (speech, noise) right then left,
// discrimination, PBmax and PBmin of both curves, roll-over.
const char* const kSpeechResults[CSpeech3::kStoredResults] = {
    "15",  "",     "25",  "",     "70", "40",   "95",    "",     "70", "", // right SAT … D.R
    "30",  "",     "35",  "",     "75", "",     "105",   "",     "70", "", // left
    "92",  "",     "76",  "55",                                            // right SDS, SP/N
    "96",  "60",   "80",  "65",                                            // left
    "96",  "",     "100", "",     "80", "",     "92.50", "",               // right PB
    "100", "",     "100", "",     "96", "",     "96",    "",               // left PB
    "8",   "0.08", "0",   "0.00", "0",  "0.00", "0",     "0.00",           // roll-over
};

// ---- Tone decay: seconds the tone stayed audible at each sensation level.

void FillToneDecay(CToneDecay1& p)
{
    // Every cell is spelled out because a short row would be padded with 0, not with the empty
    // marker.
    const std::int32_t carhart[2][3][8] = {
        {{1, 60, 60, 60, E, E, E, 30}, {3, 20, 35, 50, 60, E, E, 35}, {7, 10, 15, 25, 40, 60, E, 45}},
        {{1, 60, 60, E, E, E, E, E}, {3, 60, 60, E, E, E, E, 40}, {1000, 45, 60, 60, E, E, E, 40}},
    };
    const std::int32_t decay20[2][3][7] = {
        {{1, 60, 60, E, E, E, 30}, {3, 30, 45, 60, E, E, 35}, {7, 15, 20, 35, 50, 60, 45}},
        {{1, 60, E, E, E, E, E}, {3, 60, 60, E, E, E, 40}, {5, 50, 60, E, E, E, 40}},
    };
    const std::int32_t stat[2][3][3] = {
        {{3, 'p', 50}, {5, 'n', 55}, {7, 'q', 60}},
        {{3, 'q', 50}, {5, 'f', E}, {7, E, E}},
    };
    // Compares total bytes only, so two swapped dimensions would still pass.
    static_assert(sizeof carhart == sizeof p.m_nCarhart && sizeof decay20 == sizeof p.m_nDecay20
                  && sizeof stat == sizeof p.m_nStat);
    std::memcpy(p.m_nCarhart, carhart, sizeof carhart);
    std::memcpy(p.m_nDecay20, decay20, sizeof decay20);
    std::memcpy(p.m_nStat, stat, sizeof stat);
}

// ---- SISI: [method][ear] records of three frequencies.

void FillSisiRecord(SisiRecord& r, std::initializer_list<int> freq, std::initializer_list<int> score,
                    std::initializer_list<int> noise, const char (&results)[4])
{
    // The results parameter takes exactly three characters and the terminator, which is not
    // copied.
    Copy(r.nFreq, freq);
    Copy(r.nScore, score);
    Copy(r.nNoise, noise);
    std::copy_n(results, 3, r.nResult);
}

// ---- ABLB: the variable ear's level matched to 0, 5, … 115 dB in the
// reference ear, balanced every 10 dB: recruitment at 4000 Hz.

void FillAblbRow(std::int32_t (&levels)[CABLB2::kSteps], std::initializer_list<std::pair<int, int>> matches)
{
    // Steps not listed stay empty. A step is used as an index unchecked, so it must be below
    // kSteps; if one is repeated, the last wins.
    std::fill(std::begin(levels), std::end(levels), E);
    for (const auto& [step, level] : matches)
        levels[step] = level;
}

}

void PageDemo::Fill(CPTA2& page)
{
    page.ResetState();
    FillPtaRight(page);
    FillPtaLeft(page);
}

void PageDemo::Fill(CSpeech3& page)
{
    page.ResetState();
    FillSpeechCurves(page);
    // Entries go by position. A literal missing at the table's end would leave a null pointer,
    // which becomes a null QString.
    for (int i = 0; i < CSpeech3::kStoredResults; ++i)
        page.m_strResult[i] = QString::fromLatin1(kSpeechResults[i]);
}

void PageDemo::Fill(CToneDecay1& page)
{
    FillToneDecay(page);
}

void PageDemo::Fill(CSISI3& page)
{
    auto& classic = page.m_record[CSISI3::kClassic];
    auto& nonClassic = page.m_record[CSISI3::kNonClassic];
    FillSisiRecord(classic[CSISI3::kRight], {3, 5, 7}, {85, 95, 100}, {40, 45, 50}, "ppp");
    FillSisiRecord(classic[CSISI3::kLeft], {3, 5, 7}, {5, 25, 40}, {E, 45, -10}, "nqf");
    FillSisiRecord(nonClassic[CSISI3::kRight], {3, 5, 7}, {70, 90, 0}, {40, 45, 50}, "pp\xE8");
    FillSisiRecord(nonClassic[CSISI3::kLeft], {3, 5, E}, {10, 30, E}, {40, E, E}, "nq\xE8");
}

void PageDemo::Fill(CABLB2& page, int refEar)
{
    page.ResetState();
    // Only the stored ear changes with refEar; the levels below are the same for either.
    page.m_nRefEar = refEar;
    Copy(page.m_nFreq, {3, 5, 7});
    FillAblbRow(page.m_nLevel[0], {{4, 25}, {6, 35}, {8, 45}, {10, 55}, {12, 65}, {14, 75}, {16, 85}});
    FillAblbRow(page.m_nLevel[1], {{4, 35}, {6, 45}, {8, 50}, {10, 60}, {12, 70}, {16, 85}, {18, 95}});
    // Step 6 pairs 30 dB with 60, step 16 pairs 80 with 85, and step 23 pairs 115 with 115: the
    // gap closes from 30 dB to nothing.
    FillAblbRow(page.m_nLevel[2],
                {{6, 60}, {8, 65}, {10, 70}, {12, 75}, {14, 80}, {16, 85}, {18, 95}, {20, 105}, {23, 115}});
}
