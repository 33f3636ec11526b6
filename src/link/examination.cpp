#include "link/examination.h"

#include "symbols/audiogramsymbols.h"

#include <QStringList>

#include <array>
#include <initializer_list>

namespace {

using Protocol::Bytes;

constexpr int N = Protocol::kEmptyValue; // no value

// Audiogram symbols, as glyph codes of the symbols' table; a no-response point adds kNoResponse.
enum Glyph : int {
    kRightAir = AudiogramSymbols::ThresholdCode(Ear::Right, Conduction::Air, false),        // O
    kRightBone = AudiogramSymbols::ThresholdCode(Ear::Right, Conduction::Bone, false),      // <
    kLeftBone = AudiogramSymbols::ThresholdCode(Ear::Left, Conduction::Bone, false),        // >
    kRightBoneMasked = AudiogramSymbols::ThresholdCode(Ear::Right, Conduction::Bone, true), // [
    kLeftBoneMasked = AudiogramSymbols::ThresholdCode(Ear::Left, Conduction::Bone, true),   // ]
    kLeftAir = AudiogramSymbols::ThresholdCode(Ear::Left, Conduction::Air, false),          // x
    kLeftAirMasked = AudiogramSymbols::ThresholdCode(Ear::Left, Conduction::Air, true),     // square
    kSoundField = AudiogramSymbols::CodeOf(NotAThreshold::SoundField),                      // S
    kNoResponse = AudiogramSymbols::kNoResponseOffset,
};

// Frequency indexes of the tone decay, SISI and ABLB tests.
enum Frequency : int { k500Hz = 1, k1kHz = 3, k2kHz = 5, k4kHz = 7 };

// ---- Pure-tone audiometry. Columns: 125, 250, 500, 750, 1000, 1500, 2000,
// 3000, 4000, 6000, 8000 Hz and the unused twelfth.
using Row12 = std::array<int, 12>;
struct ToneSeries {
    Row12 level;
    Row12 glyph;
};

// Right: a mild high-frequency sensorineural loss with a 4 kHz notch.
// Left: a moderate to severe mixed loss, masked where the right ear could
// have heard the tone, with no response at the top of the range.
constexpr ToneSeries kRightAirConduction = {{10, 10, 15, 15, 15, 25, 30, 45, 55, 50, 45, N},
                                            {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, N}};
constexpr ToneSeries kLeftAirConduction = {{40, 45, 50, 50, 55, 60, 65, 75, 85, 95, 110, N},
                                           {6, 8, 8, 6, 6, 6, 6, 6, 6, 6, kLeftAir + kNoResponse, N}};
constexpr ToneSeries kRightBoneConduction = {
    {N, 5, 10, 10, 10, 20, 25, 40, 50, N, N, N},
    {N, 1, 1, 1, 1, 1, kRightBoneMasked, kRightBoneMasked, kRightBoneMasked, N, N, N}};
constexpr ToneSeries kLeftBoneConduction = {{N, 25, 30, 30, 35, 40, 50, 60, 70, N, N, N},
                                            {N, 5, 5, 5, 5, 5, kLeftBone, kLeftBone, kLeftBone + kNoResponse, N, N, N}};
// The third series: levels without symbol codes (the page draws them with a mark of their own).
constexpr Row12 kRightDiscomfort = {N, N, 100, N, 100, N, 105, N, 110, N, N, N};
constexpr Row12 kLeftDiscomfort = {N, N, 105, N, 105, N, 110, N, 115, N, N, N};
// Masking noise in the other ear while this ear was tested.
constexpr Row12 kRightNoise = {N, N, N, N, N, N, 45, 55, 60, N, N, N};
constexpr Row12 kLeftNoise = {N, 55, 60, 60, 65, 65, N, N, N, N, N, N};
// Two-frequency (500, 1000 Hz) and three-frequency (500, 1000, 2000 Hz) averages.
constexpr const char* kAverages[] = {"15", "20", "52.50", "56.67"};

// ---- Speech audiometry: scores by presentation level (column k is 5k dB HL).
struct SpeechPoint {
    int column;
    int score;
    int glyph;
};
using SpeechCurve = std::initializer_list<SpeechPoint>;
const SpeechCurve kRightUnaided = {{4, 16, 0},   {6, 48, 0},  {8, 80, 0}, {10, 96, 0},
                                   {12, 100, 0}, {14, 96, 0}, {16, 92, 0}};
const SpeechCurve kRightAided = {
    {2, 24, kSoundField}, {4, 60, kSoundField}, {6, 88, kSoundField}, {8, 100, kSoundField}};
// Roll-over at high levels; column 22 (110 dB) is beyond the drawn range.
const SpeechCurve kLeftUnaided = {{8, 0, kLeftAir + kNoResponse},
                                  {10, 20, kLeftAir},
                                  {12, 44, kLeftAir},
                                  {14, 64, kLeftAir},
                                  {16, 72, kLeftAir},
                                  {18, 68, kLeftAir},
                                  {20, 56, kLeftAir},
                                  {22, 40, kLeftAir}};
const SpeechCurve kLeftAided = {
    {6, 28, kSoundField}, {8, 52, kSoundField}, {10, 68, kSoundField}, {12, 76, kSoundField}, {14, 72, kSoundField}};

// The 52 result texts, in the instrument's order.
constexpr const char* kSpeechResults[52] = {
    // Right: SAT, SRT, MCL, UCL, D.R (speech level, noise level).
    "15", "", "20", "", "55", "", "100", "", "80", "",
    // Left, with contralateral masking.
    "45", "25", "50", "30", "77.50", "55", "110", "85", "60", "",
    // Discrimination: SDS, SP/N (score, noise), right then left.
    "96", "", "84", "60", "72", "60", "52", "70",
    // Right: PBmax Graph(1), Graph(2); PBmin Graph(1), Graph(2).
    "100", "", "100", "", "92", "", "", "",
    // Left, the same.
    "72", "55", "76", "50", "56", "65", "72", "55",
    // Roll-over (percent, index) of Graph(1) and Graph(2), right then left.
    // The index lies between 0 and 1, which the instrument's number texts
    // cannot carry (a whole part of 0 reads as negative): it stays empty.
    "8", "", "", "", "16", "", "4", ""};

// ---- Tone decay: rows of the Carhart (8), 20 dB SL (7) and STAT (3) tables.
// The left ear decays: a retrocochlear picture beside the right's normal one.
constexpr int kPositive = 'p', kNegative = 'n', kQuestion = 'q', kFalse = 'f';
constexpr int kToneDecay[] = {
    k500Hz, 60,        N,     N,     N,         N,  N,     N,         k1kHz, 60, N,  N,
    N,      N,         N,     N,     k4kHz,     42, 60,    N,         N,     N,  N,  N, // Carhart, right
    k500Hz, 35,        50,    60,    N,         N,  N,     40,        k1kHz, 20, 38, 55,
    60,     N,         N,     45,    k4kHz,     12, 20,    31,        45,    60, N,  55, // Carhart, left
    k500Hz, 60,        N,     N,     N,         N,  N,     k1kHz,     60,    N,  N,  N,
    N,      N,         k4kHz, 60,    N,         N,  N,     N,         N, // 20 dB SL, right
    k500Hz, 60,        N,     N,     N,         N,  40,    k1kHz,     48,    60, N,  N,
    N,      45,        k4kHz, 25,    38,        52, 60,    N,         55, // 20 dB SL, left
    k500Hz, kNegative, N,     k1kHz, kNegative, N,  k4kHz, kQuestion, N,  // STAT, right
    k500Hz, kPositive, 70,    k1kHz, kPositive, 75, k4kHz, kFalse,    80, // STAT, left
};

// ---- SISI: per block, per ear three rows of frequency, score and noise;
// the result codes travel raw, 0xE8 when a row was not tested.
constexpr int kNoResult = 0xE8;
struct SisiEar {
    int frequency[3];
    int score[3];
    int noise[3];
    int result[3];
};
struct SisiBlock {
    SisiEar right;
    SisiEar left;
};
constexpr SisiBlock kSisiClassic = {
    {{k1kHz, k2kHz, k4kHz}, {10, 15, 60}, {N, N, N}, {kNegative, kNegative, kQuestion}},
    {{k1kHz, k2kHz, k4kHz}, {80, 95, 100}, {50, 55, 60}, {kPositive, kPositive, kPositive}}};
constexpr SisiBlock kSisiHighLevel = {
    {{k1kHz, k2kHz, N}, {90, 95, N}, {N, N, N}, {kNegative, kNegative, kNoResult}},
    {{k1kHz, k2kHz, k4kHz}, {100, 100, 40}, {60, 65, 70}, {kPositive, kPositive, kFalse}}};

// ---- ABLB: the right ear is the reference; the left ear's matched levels
// converge on the right's as the level rises (recruitment).
constexpr int kReferenceEar = 0;
constexpr int kAblbFrequencies[3] = {k1kHz, k2kHz, k4kHz};
struct BalancePoint {
    int step; // reference level 5 x step dB
    int level;
};
using BalanceRow = std::initializer_list<BalancePoint>;
const BalanceRow kAblbRows[3] = {{{4, 60}, {6, 65}, {8, 70}, {10, 72}, {12, 75}, {14, 78}, {16, 82}},
                                 {{6, 72}, {8, 76}, {10, 78}, {12, 80}, {14, 83}, {16, 86}},
                                 {{12, 92}, {14, 95}, {16, 98}, {18, 101}}};

void AppendLevels(Bytes& bytes, const int* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(Examination::LevelByte(values[i]));
}

template <std::size_t Size>
void AppendLevels(Bytes& bytes, const std::array<int, Size>& values)
{
    AppendLevels(bytes, values.data(), values.size());
}

void AppendSeries(Bytes& bytes, const ToneSeries& series)
{
    AppendLevels(bytes, series.level);
    AppendLevels(bytes, series.glyph);
}

Bytes PureTone()
{
    Bytes bytes;
    for (const ToneSeries* series :
         {&kRightAirConduction, &kLeftAirConduction, &kRightBoneConduction, &kLeftBoneConduction})
        AppendSeries(bytes, *series);
    for (const Row12* row : {&kRightDiscomfort, &kLeftDiscomfort, &kRightNoise, &kLeftNoise})
        AppendLevels(bytes, *row);
    for (const char* average : kAverages)
        Examination::AppendText(bytes, QString::fromLatin1(average));
    return bytes;
}

void AppendCurve(Bytes& bytes, const SpeechCurve& curve)
{
    constexpr int kColumns = 25;
    std::array<int, 2 * kColumns> values;
    values.fill(N);
    for (const SpeechPoint& point : curve) {
        values[point.column] = point.score;
        values[kColumns + point.column] = point.glyph;
    }
    AppendLevels(bytes, values);
}

Bytes SpeechCurves()
{
    Bytes bytes;
    for (const SpeechCurve* curve : {&kRightUnaided, &kRightAided, &kLeftUnaided, &kLeftAided})
        AppendCurve(bytes, *curve);
    return bytes;
}

Bytes SpeechResults()
{
    Bytes bytes;
    for (const char* text : kSpeechResults)
        Examination::AppendText(bytes, QString::fromLatin1(text));
    return bytes;
}

Bytes ToneDecay()
{
    Bytes bytes;
    AppendLevels(bytes, kToneDecay, std::size(kToneDecay));
    return bytes;
}

void AppendSisiBlock(Bytes& bytes, const SisiBlock& block)
{
    for (const SisiEar* ear : {&block.right, &block.left}) {
        AppendLevels(bytes, ear->frequency, 3);
        AppendLevels(bytes, ear->score, 3);
        AppendLevels(bytes, ear->noise, 3);
    }
    for (const SisiEar* ear : {&block.right, &block.left}) {
        for (int code : ear->result)
            bytes.push_back(static_cast<std::uint8_t>(code));
    }
}

Bytes Sisi()
{
    Bytes bytes;
    AppendSisiBlock(bytes, kSisiClassic);
    AppendSisiBlock(bytes, kSisiHighLevel);
    return bytes;
}

Bytes Ablb()
{
    constexpr int kSteps = 24;
    Bytes bytes{Examination::LevelByte(kReferenceEar)};
    AppendLevels(bytes, kAblbFrequencies, 3);
    for (const BalanceRow& row : kAblbRows) {
        std::array<int, kSteps> levels;
        levels.fill(N);
        for (const BalancePoint& point : row)
            levels[point.step] = point.level;
        AppendLevels(bytes, levels);
    }
    return bytes;
}

struct Answer {
    std::uint8_t request;
    Bytes (*build)();
};
constexpr Answer kAnswers[] = {
    {Protocol::kPureTone, PureTone},
    {Protocol::kSpeechCurves, SpeechCurves},
    {Protocol::kSpeechResults, SpeechResults},
    {Protocol::kToneDecay, ToneDecay},
    {Protocol::kSisi, Sisi},
    {Protocol::kAblb, Ablb},
};

}

namespace Examination {

Bytes AnswerData(std::uint8_t request)
{
    for (const Answer& answer : kAnswers) {
        if (answer.request == request)
            return answer.build();
    }
    return {};
}

std::uint8_t LevelByte(int value)
{
    if (value == Protocol::kEmptyValue)
        return Protocol::kEmptyByte;
    return static_cast<std::uint8_t>(value + Protocol::kValueOffset);
}

void AppendText(Bytes& bytes, const QString& text)
{
    if (text.isEmpty()) {
        bytes.insert(bytes.end(), {Protocol::kEmptyByte, Protocol::kEmptyByte});
        return;
    }
    const QStringList parts = text.split(QLatin1Char('.'));
    // "-5.50": the whole part carries the sign, the hundredths do not.
    bytes.push_back(LevelByte(parts[0].toInt()));
    bytes.push_back(parts.size() > 1 ? LevelByte(parts[1].toInt()) : Protocol::kEmptyByte);
}

}
