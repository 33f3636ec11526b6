// Sixteen examinations whose figures were worked out by hand, the arithmetic beside each: every WHO 2021 grade boundary, no responses, masking, the handicap's fence and cap, one-sided ears and the type of loss.
#include "clinical/csvexport.h"
#include "clinical/summarytext.h"
#include "pages/asehistory.h"
#include "plottedpage.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace Clinical;
using namespace PlottedPage;

constexpr Ear R = Ear::Right;
constexpr Ear L = Ear::Left;
constexpr int kNone = -1; // not plotted

// Air conduction at 500, 1000, 2000, 3000 and 4000 Hz in series 1, as the
// instrument steps them (5 dB).
Points Air(Ear ear, std::array<int, 5> levels, int code)
{
    const int hz[] = {500, 1000, 2000, 3000, 4000};
    Points points;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != kNone)
            points.push_back({ear, 1, hz[i], levels[i], code});
    }
    return points;
}

Points RightAir(std::array<int, 5> levels)
{
    return Air(R, levels, kO);
}
Points LeftAir(std::array<int, 5> levels)
{
    return Air(L, levels, kX);
}

// Bone conduction at 500, 1000, 2000 and 4000 Hz in series 2.
Points Bone(Ear ear, std::array<int, 4> levels, int code)
{
    const int hz[] = {500, 1000, 2000, 4000};
    Points points;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] != kNone)
            points.push_back({ear, 2, hz[i], levels[i], code});
    }
    return points;
}

// What one ear's figures must read; "" is no figure. The type's deciding
// frequencies and the air-bone gaps are looked at where given.
struct EarFigures {
    const char* average; // 500/1000/2000/4000 Hz, air
    const char* grade;
    const char* handicap; // %
    const char* type = nullptr;
    std::vector<int> deciding = {};
    std::vector<std::pair<int, const char*>> gaps = {}; // every gap there is, Hz and dB
};

struct Examination {
    const char* name;
    Points points;
    EarFigures right, left;
    const char* betterAverage;
    const char* bothGrade;
    const char* binaural;
    int maskedCounts = 0; // unmasked points the masked ones replace
};

// Averages: (500 + 1000 + 2000 + 4000) / 4 for the grade, (500 + 1000 +
// 2000 + 3000) / 4 for the handicap. Handicap: (average - 25) x 1.5, from 0
// to 100. Both ears: (5 x better + worse) / 6. Figures shown to two
// decimals, halves away from zero.
const Examination kExaminations[] = {
    // R (15+20+20+20)/4 = 18.75 Normal; L 80/4 = 20 Mild. Handicap averages
    // 18.75 and 20, under 25: 0 and 0, both 0. Better 18.75: Normal (the worse
    // 20 is under 35: not unilateral). No bone: no type.
    {"grade boundary 20 dB",
     RightAir({15, 20, 20, 20, 20}) + LeftAir({20, 20, 20, 20, 20}),
     {"18.75", "Normal", "0", ""},
     {"20", "Mild", "0", ""},
     "18.75",
     "Normal",
     "0"},
    // R (30+35+35+35)/4 = 135/4 = 33.75 Mild; L 35 Moderate. Handicap R
    // (33.75-25) x 1.5 = 13.125 -> 13.13; L (35-25) x 1.5 = 15. Both
    // (5 x 13.125 + 15)/6 = 80.625/6 = 13.4375 -> 13.44. Better 33.75 Mild.
    {"grade boundary 35 dB",
     RightAir({30, 35, 35, 35, 35}) + LeftAir({35, 35, 35, 35, 35}),
     {"33.75", "Mild", "13.13"},
     {"35", "Moderate", "15"},
     "33.75",
     "Mild",
     "13.44"},
    // R 195/4 = 48.75 Moderate; L 50 Moderately severe. Handicap R 23.75 x 1.5
    // = 35.625 -> 35.63; L 25 x 1.5 = 37.5. Both (178.125 + 37.5)/6 =
    // 215.625/6 = 35.9375 -> 35.94.
    {"grade boundary 50 dB",
     RightAir({45, 50, 50, 50, 50}) + LeftAir({50, 50, 50, 50, 50}),
     {"48.75", "Moderate", "35.63"},
     {"50", "Moderately severe", "37.5"},
     "48.75",
     "Moderate",
     "35.94"},
    // R 255/4 = 63.75 Moderately severe; L 65 Severe. Handicap R 38.75 x 1.5 =
    // 58.125 -> 58.13; L 40 x 1.5 = 60. Both (290.625 + 60)/6 = 350.625/6 =
    // 58.4375 -> 58.44.
    {"grade boundary 65 dB",
     RightAir({60, 65, 65, 65, 65}) + LeftAir({65, 65, 65, 65, 65}),
     {"63.75", "Moderately severe", "58.13"},
     {"65", "Severe", "60"},
     "63.75",
     "Moderately severe",
     "58.44"},
    // R 315/4 = 78.75 Severe; L 80 Profound. Handicap R 53.75 x 1.5 = 80.625
    // -> 80.63; L 55 x 1.5 = 82.5. Both (403.125 + 82.5)/6 = 485.625/6 =
    // 80.9375 -> 80.94.
    {"grade boundary 80 dB",
     RightAir({75, 80, 80, 80, 80}) + LeftAir({80, 80, 80, 80, 80}),
     {"78.75", "Severe", "80.63"},
     {"80", "Profound", "82.5"},
     "78.75",
     "Severe",
     "80.94"},
    // R 375/4 = 93.75 Profound; L 95 Complete. Handicap R 68.75 x 1.5 =
    // 103.125, L 70 x 1.5 = 105: both over the cap, 100. Both (500 + 100)/6 = 100.
    {"grade boundary 95 dB",
     RightAir({90, 95, 95, 95, 95}) + LeftAir({95, 95, 95, 95, 95}),
     {"93.75", "Profound", "100"},
     {"95", "Complete", "100"},
     "93.75",
     "Profound",
     "100"},
    // R grade (30+25+25+30)/4 = 110/4 = 27.5 Mild; handicap average
    // (30+25+25+25)/4 = 105/4 = 26.25, (26.25-25) x 1.5 = 1.875 -> 1.88.
    // L 365/4 = 91.25 Profound; handicap 66.25 x 1.5 = 99.375 -> 99.38, just
    // under the cap. Both (5 x 1.875 + 99.375)/6 = 108.75/6 = 18.125 -> 18.13.
    {"handicap just over the fence and just under the cap",
     RightAir({30, 25, 25, 25, 30}) + LeftAir({85, 90, 95, 95, 95}),
     {"27.5", "Mild", "1.88"},
     {"91.25", "Profound", "99.38"},
     "27.5",
     "Mild",
     "18.13"},
    // R 4000 Hz no response at 100: grade average >= (60+60+60+100)/4 = 70,
    // >= Severe; handicap average 60 exactly, 35 x 1.5 = 52.5. L 3000 Hz no
    // response at 90: grade average 50 Moderately severe; handicap average >=
    // (50+50+50+90)/4 = 60, so [52.5, 100] (the cap bounds it above). Better
    // average min(>= 70, 50) = 50 exactly, Moderately severe. Both: better
    // 52.5, worse [52.5, 100]: (262.5 + 52.5)/6 = 52.5 to (262.5 + 100)/6 =
    // 60.4166 -> [52.5, 60.42].
    {"no responses give bounds",
     RightAir({60, 60, 60, 60, kNone}) + Points{{R, 1, 4000, 100, kO + kNoResponse}} + LeftAir({50, 50, 50, kNone, 50})
         + Points{{L, 1, 3000, 90, kX + kNoResponse}},
     {"\u2265 70", "\u2265 Severe", "52.5"},
     {"50", "Moderately severe", "[52.5, 100]"},
     "50",
     "Moderately severe",
     "[52.5, 60.42]"},
    // R unmasked 40 everywhere, masked 55 at 1000 and 60 at 2000 Hz count:
    // grade (40+55+60+40)/4 = 195/4 = 48.75 Moderate; handicap (40+55+60+40)/4
    // = 48.75, 35.625 -> 35.63. L unmasked 30, masked 35 at 3000 and 45 at
    // 4000 Hz: grade (30+30+30+45)/4 = 135/4 = 33.75 Mild; handicap
    // (30+30+30+35)/4 = 125/4 = 31.25, 6.25 x 1.5 = 9.375 -> 9.38. Both
    // (5 x 9.375 + 35.625)/6 = 82.5/6 = 13.75. Better 33.75 Mild.
    {"masked over unmasked",
     RightAir({40, 40, 40, 40, 40}) + Points{{R, 2, 1000, 55, kTriangle}, {R, 2, 2000, 60, kTriangle}}
         + LeftAir({30, 30, 30, 30, 30}) + Points{{L, 2, 3000, 35, kSquare}, {L, 2, 4000, 45, kSquare}},
     {"48.75", "Moderate", "35.63"},
     {"33.75", "Mild", "9.38"},
     "33.75",
     "Mild",
     "13.75",
     4},
    // R 15 Normal, handicap 0; L 35 Moderate, handicap 15. The better 15 is
    // under 20 and the worse 35 is 35 or more: Unilateral. Both (0 + 15)/6 =
    // 2.5. R every air threshold under 20: Normal without bone, all four decide.
    {"unilateral",
     RightAir({15, 15, 15, 15, 15}) + LeftAir({35, 35, 35, 35, 35}),
     {"15", "Normal", "0", "Normal", {500, 1000, 2000, 4000}},
     {"35", "Moderate", "15"},
     "15",
     "Unilateral",
     "2.5"},
    // R 75/4 = 18.75 Normal; L 135/4 = 33.75 Mild: the worse is under 35, not
    // unilateral, the better's grade Normal. Handicap R 0, L 13.125; both
    // 13.125/6 = 2.1875 -> 2.19.
    {"not quite unilateral",
     RightAir({15, 20, 20, 20, 20}) + LeftAir({30, 35, 35, 35, 35}),
     {"18.75", "Normal", "0"},
     {"33.75", "Mild", "13.13"},
     "18.75",
     "Normal",
     "2.19"},
    // R (25+25+25+40)/4 = 115/4 = 28.75 Mild; handicap average 25 exactly, at
    // the fence: 0. L not tested: no figure for it nor for both ears.
    {"one ear not tested", RightAir({25, 25, 25, 25, 40}), {"28.75", "Mild", "0", ""}, {"", "", "", ""}, "", "", ""},
    // R no 4000 Hz: no grade, but handicap 10 -> 0. L 60 Moderately severe,
    // handicap 35 x 1.5 = 52.5. No grade of both ears (the right ear's is
    // unknown, so unilateral cannot be told); both handicap (0 + 52.5)/6 = 8.75.
    {"one ear without 4000 Hz",
     RightAir({10, 10, 10, 10, kNone}) + LeftAir({60, 60, 60, 60, 60}),
     {"", "", "0", ""},
     {"60", "Moderately severe", "52.5"},
     "",
     "",
     "8.75"},
    // R air 15/15/15/50 (3000 Hz 30), bone 0/0/0/50: gaps 15/15/15/0. Only
    // 4000 Hz is 20 or more, its gap 0: Sensorineural from 4000 Hz. Grade
    // 95/4 = 23.75 Mild; handicap (15+15+15+30)/4 = 18.75: 0.
    // L air 30/25/15/5 (3000 Hz 10), bone 0/0/5/5: gaps 30/25/10/0. Loss at
    // 500 and 1000 Hz, both gaps 15 or more with bone under 20: Conductive from
    // 500/1000 Hz. Grade 75/4 = 18.75 Normal; handicap 80/4 = 20: 0.
    // Better 18.75 Normal, worse 23.75: not unilateral. Both 0.
    {"high-frequency sensorineural, low-frequency conductive",
     RightAir({15, 15, 15, 30, 50}) + Bone(R, {0, 0, 0, 50}, kRightBone) + LeftAir({30, 25, 15, 10, 5})
         + Bone(L, {0, 0, 5, 5}, kLeftBone),
     {"23.75", "Mild", "0", "Sensorineural", {4000}, {{500, "15"}, {1000, "15"}, {2000, "15"}, {4000, "0"}}},
     {"18.75", "Normal", "0", "Conductive", {500, 1000}, {{500, "30"}, {1000, "25"}, {2000, "10"}, {4000, "0"}}},
     "18.75",
     "Normal",
     "0"},
    // R air 40 (3000 Hz 40), bone 25/25/30/40: gaps 15/15/10/0, two
    // conductive components (500, 1000) with bone 25, not under 20: Mixed.
    // Grade 40 Moderate; handicap 15 x 1.5 = 22.5.
    // L air 40 (3000 Hz 45), bone 10/40/40/40: gaps 30/0/0/0, one component
    // only: Sensorineural from all four. Grade 40 Moderate; handicap
    // (40+40+40+45)/4 = 165/4 = 41.25, 16.25 x 1.5 = 24.375 -> 24.38.
    // Both (5 x 22.5 + 24.375)/6 = 136.875/6 = 22.8125 -> 22.81. Better 40 Moderate.
    {"mixed, and a single gap",
     RightAir({40, 40, 40, 40, 40}) + Bone(R, {25, 25, 30, 40}, kRightBone) + LeftAir({40, 40, 40, 45, 40})
         + Bone(L, {10, 40, 40, 40}, kLeftBone),
     {"40", "Moderate", "22.5", "Mixed", {500, 1000}, {{500, "15"}, {1000, "15"}, {2000, "10"}, {4000, "0"}}},
     {"40",
      "Moderate",
      "24.38",
      "Sensorineural",
      {500, 1000, 2000, 4000},
      {{500, "30"}, {1000, "0"}, {2000, "0"}, {4000, "0"}}},
     "40",
     "Moderate",
     "22.81"},
    // R air 50, masked bone 10: gaps 40 at all four, bone under 20:
    // Conductive from all four. Grade 50 Moderately severe; handicap 37.5.
    // L air 60, bone 10/15 at 500/1000 (gaps 50, 45), no bone response at 50
    // at 2000 Hz (gap at most 60 - 50 = 10, no component), 55 at 4000 (gap 5):
    // two components with bone under 20, Conductive from 500/1000 Hz. Grade 60
    // Moderately severe; handicap 35 x 1.5 = 52.5. Both (5 x 37.5 + 52.5)/6 =
    // 240/6 = 40. Better 50 Moderately severe.
    {"conductive, masked bone and a bone no-response",
     RightAir({50, 50, 50, 50, 50}) + Bone(R, {10, 10, 10, 10}, kRightMaskedBone) + LeftAir({60, 60, 60, 60, 60})
         + Bone(L, {10, 15, kNone, 55}, kLeftBone) + Points{{L, 2, 2000, 50, kLeftBone + kNoResponse}},
     {"50",
      "Moderately severe",
      "37.5",
      "Conductive",
      {500, 1000, 2000, 4000},
      {{500, "40"}, {1000, "40"}, {2000, "40"}, {4000, "40"}}},
     {"60",
      "Moderately severe",
      "52.5",
      "Conductive",
      {500, 1000},
      {{500, "50"}, {1000, "45"}, {2000, "\u2264 10"}, {4000, "5"}}},
     "50",
     "Moderately severe",
     "40"},
};

QString Shown(const std::optional<Range>& figure)
{
    return figure ? Text::Figure(*figure) : QString();
}

QString Shown(const std::optional<GradeFigure>& grade)
{
    return grade ? Text::Grade(*grade) : QString();
}

ClinicalSummary SummaryOf(const Examination& exam)
{
    return Summarize(*PageOf(exam.points), ClinicalSettings());
}

void CheckEar(const EarFigures& expected, const EarSummary& ear)
{
    EXPECT_EQ(Shown(ear.gradeAverage.value), QString::fromUtf8(expected.average)) << "average 500/1000/2000/4000 Hz";
    EXPECT_EQ(Shown(ear.grade), QString::fromUtf8(expected.grade)) << "WHO 2021 grade";
    EXPECT_EQ(Shown(ear.handicap), QString::fromUtf8(expected.handicap)) << "hearing handicap";
    if (expected.type) {
        EXPECT_EQ(ear.type.type ? Text::TypeName(*ear.type.type) : QString(), QString::fromUtf8(expected.type));
        if (!expected.deciding.empty()) {
            EXPECT_EQ(ear.type.deciding, expected.deciding) << "frequencies deciding the type";
        }
    }
    if (expected.gaps.empty())
        return;
    std::vector<std::pair<int, QString>> gaps;
    for (int f = 0; f < kFrequencies; ++f) {
        if (ear.gaps[size_t(f)])
            gaps.emplace_back(kFrequencyHz[size_t(f)], Text::Figure(*ear.gaps[size_t(f)]));
    }
    std::vector<std::pair<int, QString>> wanted;
    for (const auto& [hz, gap] : expected.gaps)
        wanted.emplace_back(hz, QString::fromUtf8(gap));
    EXPECT_EQ(gaps, wanted) << "air-bone gaps";
}

TEST(HandCalculated, SixteenExaminationsMatchTheirHandWorkedFigures)
{
    for (const Examination& exam : kExaminations) {
        SCOPED_TRACE(exam.name);
        const ClinicalSummary s = SummaryOf(exam);
        {
            SCOPED_TRACE("right ear");
            CheckEar(exam.right, s.Of(R));
        }
        {
            SCOPED_TRACE("left ear");
            CheckEar(exam.left, s.Of(L));
        }
        EXPECT_EQ(Shown(s.both.betterGradeAverage), QString::fromUtf8(exam.betterAverage)) << "better ear's average";
        EXPECT_EQ(Shown(s.both.grade), QString::fromUtf8(exam.bothGrade)) << "both ears' grade";
        EXPECT_EQ(Shown(s.both.handicap), QString::fromUtf8(exam.binaural)) << "binaural handicap";
        int masked = 0;
        for (const LeftOutPoint& p : s.audiogram.leftOut)
            masked += p.reason == LeftOutReason::MaskedCounts ? 1 : 0;
        EXPECT_EQ(masked, exam.maskedCounts);
        EXPECT_EQ(s.audiogram.leftOut.size(), size_t(exam.maskedCounts));
    }
}

// R 15 Normal. L (25+25+25+45)/4 = 30 with no response at 4000 Hz: at
// least 30, so 35 or more may be true. Both ears: Normal if the left ear is
// under 35, Unilateral if not; neither can be said for sure. It was shown as
// a plain "Normal".
TEST(HandCalculated, AWorseEarThatMayReach35dBLeavesUnilateralOpen)
{
    const Points points =
        RightAir({15, 15, 15, 15, 15}) + LeftAir({25, 25, 25, 25, kNone}) + Points{{L, 1, 4000, 45, kX + kNoResponse}};
    const ClinicalSummary s = Summarize(*PageOf(points), ClinicalSettings());
    EXPECT_EQ(Shown(s.Of(L).grade), "\u2265 Mild");
    EXPECT_EQ(Shown(s.both.betterGradeAverage), "15");
    EXPECT_EQ(Shown(s.both.grade), "Normal to unilateral");
    const CCaseHistory history(nullptr, QString());
    EXPECT_TRUE(CsvExport::Write({s, history, "exam.kel"})
                    .contains("\nexam.kel,,,,,both,WHO 2021 grade,,,,,Normal,>=,,500 1000 2000 4000,\"the better ear's "
                              "grade, or unilateral; at most unilateral\"\n"));
    // Sure once the worse ear's bound reaches 35: (25+25+25+65)/4 = 35.
    const Points surely =
        RightAir({15, 15, 15, 15, 15}) + LeftAir({25, 25, 25, 25, kNone}) + Points{{L, 1, 4000, 65, kX + kNoResponse}};
    EXPECT_EQ(Shown(Summarize(*PageOf(surely), ClinicalSettings()).both.grade), "Unilateral");
}

const Examination& Named(const char* name)
{
    for (const Examination& exam : kExaminations) {
        if (std::string_view(exam.name) == name)
            return exam;
    }
    throw std::invalid_argument(name);
}

// The same figures as the CSV file writes them: its value, comparator and
// note columns for a few of the examinations, the hand-worked figures again.
TEST(HandCalculated, TheCsvFileWritesTheHandWorkedFigures)
{
    struct CsvCase {
        const char* exam;
        std::vector<const char*> rows; // after the document and patient columns
    };
    const CsvCase cases[] = {
        {"grade boundary 35 dB",
         {"right,average,,,,,33.75,,dB HL,500 1000 2000 4000,Pure-tone average 500/1000/2000/4000 Hz",
          "right,WHO 2021 grade,,,,,Mild,,,500 1000 2000 4000,average 33.75 dB",
          "right,hearing handicap,,,,,13.13,,%,500 1000 2000 3000,average 33.75 dB",
          "left,WHO 2021 grade,,,,,Moderate,,,500 1000 2000 4000,average 35 dB",
          "both,hearing handicap,,,,,13.44,,%,500 1000 2000 3000,(5 x better ear + worse ear) / 6"}},
        {"no responses give bounds",
         {"right,threshold,4000,air,unmasked,yes,100,>,dB HL,,",
          "right,average,,,,,70,>=,dB HL,500 1000 2000 4000,Pure-tone average 500/1000/2000/4000 Hz",
          "right,WHO 2021 grade,,,,,Severe,>=,,500 1000 2000 4000,average \u2265 70 dB",
          "left,hearing handicap,,,,,52.5,>=,%,500 1000 2000 3000,average \u2265 60 dB; at most 100",
          "both,average,,,,,50,,dB HL,500 1000 2000 4000,Pure-tone average 500/1000/2000/4000 Hz of the better ear "
          "per figure",
          "both,hearing handicap,,,,,52.5,>=,%,500 1000 2000 3000,(5 x better ear + worse ear) / 6; at most 60.42"}},
        {"unilateral",
         {"both,WHO 2021 grade,,,,,Unilateral,,,500 1000 2000 4000,\"the better ear's grade, or unilateral\"",
          "both,hearing handicap,,,,,2.5,,%,500 1000 2000 3000,(5 x better ear + worse ear) / 6"}},
        {"masked over unmasked",
         {"right,threshold,1000,air,masked,no,55,,dB HL,,", "left,threshold,4000,air,masked,no,45,,dB HL,,",
          "right,average,,,,,48.75,,dB HL,500 1000 2000 4000,Pure-tone average 500/1000/2000/4000 Hz"}},
        {"conductive, masked bone and a bone no-response",
         {"right,threshold,500,bone,masked,no,10,,dB HL,,", "left,air-bone gap,2000,,,,10,<=,dB,,",
          "left,air-bone gap,1000,,,,45,,dB,,", "left,type of loss,,,,,Conductive,,,500 1000 2000 4000,"}},
    };
    const CCaseHistory history(nullptr, QString());
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.exam);
        const QString csv = QString::fromUtf8(CsvExport::Write({SummaryOf(Named(c.exam)), history, "exam.kel"}));
        for (const char* row : c.rows) {
            const QString line = QStringLiteral("\nexam.kel,,,,,") + QString::fromUtf8(row);
            EXPECT_TRUE(csv.contains(line)) << row << "\n" << csv.toStdString();
        }
    }
}

}
