// The clinical figures from plotted audiograms: one table of cases, from the symbols on the page to the texts shown.
#include "clinical/csvexport.h"
#include "clinical/summarytext.h"
#include "pages/asehistory.h"
#include "pages/fields.h"
#include "pages/glyphtable.h"
#include "pages/pta2.h"
#include "platform/symbolcharset.h"
#include "plottedpage.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Clinical;

constexpr Ear R = Ear::Right;
constexpr Ear L = Ear::Left;
using namespace PlottedPage;

// One symbol at 500, 1000, 2000, 3000 and 4000 Hz, all at one level.
Points Flat(Ear ear, int series, int level, int code)
{
    Points points;
    // Both four-frequency figures need this set: the handicap uses 3000 Hz but not 4000 Hz, the
    // graded average 4000 Hz but not 3000 Hz. A case that drops one frequency therefore loses one
    // figure and keeps the other.
    for (int hz : {500, 1000, 2000, 3000, 4000})
        points.push_back({ear, series, hz, level, code});
    return points;
}

// Air conduction of both ears, the right ear's then the left ear's symbol.
Points Air(int right, int left)
{
    return Flat(R, 1, right, kO) + Flat(L, 1, left, kX);
}

// Expected texts; nullptr: not looked at; "": no figure.
struct Expected {
    // The pairs are indexed by the ear's enum value, right ear first, so {"20", "34"} belongs to
    // Air(20, 34).
    const char* pta4[2] = {nullptr, nullptr};
    const char* grade[2] = {nullptr, nullptr};
    const char* handicap[2] = {nullptr, nullptr};
    const char* type[2] = {nullptr, nullptr};
    const char* betterGrade = nullptr;
    const char* binaural = nullptr;
    // Unlike the texts, this list is compared in every case: left empty, it demands that no point
    // was left out. Order and repeats count.
    std::vector<LeftOutReason> leftOut;
};

struct Case {
    const char* name;
    Points points;
    Expected expected;
};

QString FigureText(const std::optional<Range>& range)
{
    return range ? Text::Figure(*range) : QString();
}

QString GradeText(const std::optional<GradeFigure>& grade)
{
    return grade ? Text::Grade(*grade) : QString();
}

void Check(const char* expected, const QString& actual, const char* what)
{
    // A null expectation skips the comparison, while "" demands an absent figure: the helpers
    // above turn an empty optional into a null QString, which compares equal to an empty one.
    if (expected) {
        EXPECT_EQ(actual, QString::fromUtf8(expected)) << what;
    }
}

// Each row is plotted on its own page, summarized with the default settings and compared as
// displayed text, so a change of rounding or wording fails here as well as a change of the
// arithmetic.
TEST(ClinicalSummary, FiguresFromPlottedAudiograms)
{
    // In a row, {} leaves a pair unchecked, while {"", ""} demands no figure for either ear.
    // Handicap is 1.5 % for each dB of the average above 25, held between 0 and 100: 30 dB gives
    // 7.5, 40 dB gives 22.5, and 95 dB would give 105 but stops at 100. The binaural figure
    // weights the better ear five to one: (5 * 7.5 + 22.5) / 6 = 10. A no-response at 100 dB makes
    // the average a lower bound, (40 + 40 + 40 + 100) / 4 = 55. A masked 60 dB replaces the
    // unmasked 40 dB at 1000 Hz: (40 + 60 + 40 + 40) / 4 = 45.
    const Case cases[] = {
        // WHO 2021 grade boundaries.
        {"19 dB", Air(19, 19), {{"19", "19"}, {"Normal", "Normal"}, {"0", "0"}, {"Normal", "Normal"}, "Normal", "0"}},
        {"20 dB", Air(20, 34), {{"20", "34"}, {"Mild", "Mild"}, {}, {}, "Mild"}},
        {"35 dB", Air(35, 94), {{"35", "94"}, {"Moderate", "Profound"}, {}, {}, "Moderate"}},
        {"95 dB", Air(95, 95), {{"95", "95"}, {"Complete", "Complete"}, {"100", "100"}, {}, "Complete", "100"}},
        // AAO-HNS/AMA 1979: ears of 30 and 40 dB.
        {"handicap", Air(30, 40), {{}, {}, {"7.5", "22.5"}, {}, nullptr, "10"}},
        {"unilateral", Air(10, 50), {{}, {"Normal", "Moderately severe"}, {}, {}, "Unilateral"}},
        {"missing 4000 Hz",
         Points{{R, 1, 500, 40, kO}, {R, 1, 1000, 40, kO}, {R, 1, 2000, 40, kO}, {R, 1, 3000, 40, kO}}
             + Flat(L, 1, 40, kX),
         {{"", "40"}, {"", "Moderate"}, {"22.5", "22.5"}, {"", nullptr}, "", "22.5"}},
        {"no response",
         Points{{R, 1, 500, 40, kO},
                {R, 1, 1000, 40, kO},
                {R, 1, 2000, 40, kO},
                {R, 1, 3000, 40, kO},
                {R, 1, 4000, 100, kO + kNoResponse}}
             + Flat(L, 1, 40, kX),
         {{"\u2265 55", "40"}, {"\u2265 Moderately severe", "Moderate"}, {"22.5", "22.5"}, {}, "Moderate", "22.5"}},
        {"masked counts",
         Flat(R, 1, 40, kO) + Points{{R, 2, 1000, 60, kTriangle}},
         {{"45", ""}, {"Moderate", ""}, {}, {}, "", "", {LeftOutReason::MaskedCounts}}},
        {"conductive", Flat(R, 1, 50, kO) + Flat(R, 2, 10, kRightBone), {{}, {}, {}, {"Conductive", ""}}},
        {"sensorineural", Flat(R, 1, 50, kO) + Flat(R, 2, 45, kRightBone), {{}, {}, {}, {"Sensorineural", ""}}},
        {"mixed", Flat(R, 1, 70, kO) + Flat(R, 2, 40, kRightBone), {{}, {}, {}, {"Mixed", ""}}},
        // Bone beyond the audiometer: the gap is at most 30 dB, which decides nothing.
        {"bone no response", Flat(R, 1, 70, kO) + Flat(R, 2, 40, kRightBone + kNoResponse), {{}, {}, {}, {"", ""}}},
        {"two thresholds",
         Flat(R, 1, 40, kO) + Points{{R, 2, 1000, 50, kO}},
         {{"", ""}, {}, {}, {}, nullptr, nullptr, {LeftOutReason::Conflicting, LeftOutReason::Conflicting}}},
        {"other ear's symbol",
         Points{{R, 1, 1000, 40, kX}},
         {{"", ""}, {}, {}, {}, nullptr, nullptr, {LeftOutReason::OtherEar}}},
        {"sound field",
         Flat(R, 1, 40, kO) + Points{{R, 2, 1000, 30, kSoundField}},
         {{"40", ""}, {}, {}, {}, nullptr, nullptr, {LeftOutReason::SoundField}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is a temporary destroyed at the end of this statement, so the summary read
        // below must not refer back into it.
        const ClinicalSummary s = Summarize(*PageOf(c.points), ClinicalSettings());
        const Expected& e = c.expected;
        for (Ear ear : {R, L}) {
            SCOPED_TRACE(Text::EarName(ear).toStdString());
            const EarSummary& es = s.Of(ear);
            Check(e.pta4[size_t(ear)], FigureText(es.gradeAverage.value), "average 500/1000/2000/4000 Hz");
            Check(e.grade[size_t(ear)], GradeText(es.grade), "WHO grade");
            Check(e.handicap[size_t(ear)], FigureText(es.handicap), "handicap");
            // The type is empty when the thresholds cannot decide it, and "" in the table stands
            // for that outcome, not for normal hearing.
            Check(e.type[size_t(ear)], es.type.type ? Text::TypeName(*es.type.type) : QString(), "type of loss");
        }
        // The better ear's grade needs an average from both ears: with 4000 Hz missing on the
        // right, the table expects "" here although the left ear alone is graded Moderate.
        Check(e.betterGrade, GradeText(s.both.grade), "better ear's grade");
        Check(e.binaural, FigureText(s.both.handicap), "binaural handicap");
        std::vector<LeftOutReason> reasons;
        for (const LeftOutPoint& p : s.audiogram.leftOut)
            reasons.push_back(p.reason);
        // Two different unmasked air thresholds at 1000 Hz are both dropped, not just the second,
        // so that case expects Conflicting twice and, with 1000 Hz gone, no average.
        EXPECT_EQ(reasons, e.leftOut);
    }
}

// Air and bone conduction at 500, 1000, 2000 and 4000 Hz; -1: not plotted.
Points Tested(Ear ear, std::array<int, 4> air, std::array<int, 4> bone)
{
    const int hz[] = {500, 1000, 2000, 4000};
    Points points;
    for (size_t i = 0; i < 4; ++i) {
        // Only negative values mean "not plotted"; 0 dB is a real threshold and must be kept. Air
        // goes into series 1 and bone into series 2, each with the symbol of its ear, because a
        // symbol of the other ear would be left out of the figures.
        if (air[i] >= 0)
            points.push_back({ear, 1, hz[i], air[i], ear == R ? kO : kX});
        if (bone[i] >= 0)
            points.push_back({ear, 2, hz[i], bone[i], ear == R ? kRightBone : kLeftBone});
    }
    return points;
}

// The type of loss is read frequency by frequency: averages hid a
// high-frequency sensorineural loss, a low-frequency conductive one and
// single-frequency gaps.
TEST(ClinicalSummary, TheTypeOfLossIsReadAtEachFrequency)
{
    // An empty type means undetermined, and deciding then lists the frequencies whose missing
    // threshold prevents an answer. Otherwise it lists the frequencies the type rests on.
    struct TypeCase {
        const char* name;
        std::array<int, 4> air, bone;
        std::optional<LossType> type;
        std::vector<int> deciding;
    };
    // By default a gap of 15 dB counts and one of 10 dB does not: air 40 over bone 25, 25, 30, 40
    // leaves gaps of 15, 15, 10 and 0, so only 500 and 1000 Hz decide. Two such gaps are enough,
    // one is not. In the first row the 15 dB gaps do not count because air conduction at 15 dB is
    // normal there, which leaves 4000 Hz alone to decide. Without air conduction at 4000 Hz the
    // type stays open, even with 40 dB gaps at the other three frequencies.
    const TypeCase cases[] = {
        {"high-frequency sensorineural", {15, 15, 15, 50}, {0, 0, 0, 50}, LossType::Sensorineural, {4000}},
        {"low-frequency conductive", {30, 25, 15, 5}, {0, 0, 5, 5}, LossType::Conductive, {500, 1000}},
        {"gaps an average hides", {40, 40, 40, 40}, {25, 25, 30, 40}, LossType::Mixed, {500, 1000}},
        {"mixed", {70, 70, 70, 70}, {40, 40, 40, 40}, LossType::Mixed, {500, 1000, 2000, 4000}},
        {"sensorineural", {50, 50, 50, 50}, {45, 45, 45, 45}, LossType::Sensorineural, {500, 1000, 2000, 4000}},
        {"one gap only", {40, 40, 40, 40}, {10, 40, 40, 40}, LossType::Sensorineural, {500, 1000, 2000, 4000}},
        {"normal needs no bone", {15, 10, 5, 15}, {-1, -1, -1, -1}, LossType::Normal, {500, 1000, 2000, 4000}},
        {"no bone where the loss is", {40, 40, 40, 40}, {0, -1, -1, -1}, std::nullopt, {1000, 2000, 4000}},
        // One gap cannot make it conductive, whatever bone conduction at 4000 Hz is.
        {"no bone where it cannot matter",
         {40, 40, 40, 50},
         {35, 35, 35, -1},
         LossType::Sensorineural,
         {500, 1000, 2000, 4000}},
        {"no air at 4000 Hz", {40, 40, 40, -1}, {0, 0, 0, 0}, std::nullopt, {4000}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The table runs on the left ear and the wording checks below on the right, so both ears'
        // symbols are exercised. The type is copied because the summary it comes from ends with
        // this statement.
        const TypeFigure type = Summarize(*PageOf(Tested(L, c.air, c.bone)), ClinicalSettings()).Of(L).type;
        EXPECT_EQ(type.type, c.type);
        EXPECT_EQ(type.deciding, c.deciding);
    }
    // The words say which frequencies decided it.
    const TypeFigure lowConductive =
        Summarize(*PageOf(Tested(R, {30, 25, 15, 5}, {0, 0, 5, 5})), ClinicalSettings()).Of(R).type;
    EXPECT_EQ(Text::Type(lowConductive), "Conductive, from the air-bone gaps at 500/1000 Hz");
    const TypeFigure noBone =
        Summarize(*PageOf(Tested(R, {40, 40, 40, 40}, {0, -1, -1, -1})), ClinicalSettings()).Of(R).type;
    EXPECT_EQ(Text::Type(noBone),
              "undetermined: no bone conduction threshold at 1000/2000/4000 Hz, where air conduction shows a loss");
}

// The better of a bound and an exact figure lies between them: it was shown
// as "≥ 61.25" only. The better ear is chosen for each figure on its own.
TEST(ClinicalSummary, ABoundIsShownAsTheIntervalItIs)
{
    EXPECT_EQ(Text::Figure({61.25, 68.75}), "[61.25, 68.75]");
    EXPECT_EQ(Text::Figure(Range::AtLeast(61.25)), "\u2265 61.25");
    EXPECT_EQ(Text::Figure(Range::Exact(61.25)), "61.25");
    // Right ear: no response at 4000 Hz; left ear 68.75 dB: the better ear's average lies between.
    const Points points =
        Points{{R, 1, 500, 60, kO}, {R, 1, 1000, 60, kO}, {R, 1, 2000, 60, kO}, {R, 1, 4000, 65, kO + kNoResponse}}
        + Points{{L, 1, 500, 65, kX}, {L, 1, 1000, 70, kX}, {L, 1, 2000, 70, kX}, {L, 1, 4000, 70, kX}};
    // The right ear averages at least (60 + 60 + 60 + 65) / 4 = 61.25 dB, the left exactly (65 +
    // 70 + 70 + 70) / 4 = 68.75 dB. If the right ear's true average is above 68.75, the left ear
    // is the better one, so the better figure can never exceed 68.75.
    const ClinicalSummary s = Summarize(*PageOf(points), ClinicalSettings());
    EXPECT_EQ(FigureText(s.both.betterGradeAverage), "[61.25, 68.75]");
    // The two ends of the interval fall on either side of the 65 dB grade boundary, so the text
    // names both grades.
    EXPECT_EQ(GradeText(s.both.grade), "Moderately severe to severe");
    const QStringList lines = Text::Lines(s);
    // The line is found by position, so adding or removing a line before it breaks this check.
    EXPECT_TRUE(lines[3].startsWith("Both ears, the better ear per figure: ")) << lines[3].toStdString();
    // The CSV's value and comparator hold the lower bound, its note the upper.
    const CCaseHistory history(nullptr, QString());
    const QByteArray csv = CsvExport::Write({s, history, QStringLiteral("a.kel")});
    // The match includes the line end, so it also fails if anything is added after the note.
    EXPECT_TRUE(
        csv.contains(",both,average,,,,,61.25,>=,dB HL,500 1000 2000 4000,Pure-tone average 500/1000/2000/4000 Hz "
                     "of the better ear per figure; at most 68.75\n"))
        << csv.toStdString();
}

TEST(ClinicalSummary, EachFigureSaysWhatItUsedAndWhatWasMissing)
{
    // Only 500, 1000 and 2000 Hz have air conduction, so the first average is complete, (40 + 45 +
    // 50) / 3 = 45, while the sets that include higher frequencies must name exactly what they
    // lack. The indexes into averages follow the order of the default sets.
    const ClinicalSummary s = Summarize(*PageOf(Points{{R, 1, 500, 40, kO},
                                                       {R, 1, 1000, 45, kO},
                                                       {R, 1, 2000, 50, kO},
                                                       {R, 2, 2000, 60, kRightBone + kNoResponse}}),
                                        ClinicalSettings());
    const EarSummary& right = s.Of(R);
    EXPECT_EQ(right.averages[0].frequencies, (std::vector<int>{500, 1000, 2000}));
    EXPECT_EQ(FigureText(right.averages[0].value), "45");
    EXPECT_EQ(Text::AverageValue(right.averages[1]), "none: no air conduction threshold at 4000 Hz");
    EXPECT_EQ(Text::AverageValue(right.averages[3]), "none: no air conduction threshold at 3000/4000 Hz");
    // Only where both are plotted; a bone no-response bounds the gap from above.
    EXPECT_FALSE(right.gaps[size_t(FrequencyIndex(500))]);
    // Air at 50 dB less bone of at least 60 dB leaves a gap of at most -10 dB; a negative gap is
    // kept, not raised to zero.
    EXPECT_EQ(FigureText(right.gaps[size_t(FrequencyIndex(2000))]), "\u2264 -10");
}

// The ASHA (1990) audiogram symbols, by what the audiogram draws: every code
// that draws one of them means its ear, conduction and masking; every other
// code means no threshold at all.
TEST(ClinicalSummary, TheSymbolsMeanWhatTheAudiogramDraws)
{
    struct Meaning {
        Ear ear;
        Conduction conduction;
        bool masked;
    };
    // The keys are the drawn characters in Unicode, so a glyph from the Symbol face has to be
    // converted before it is looked up here.
    const std::map<QString, Meaning> asha = {
        // The Symbol face's capital omicron: the ring.
        {"\u039F", {R, Conduction::Air, false}}, {"\u00D7", {L, Conduction::Air, false}},
        {"\u0394", {R, Conduction::Air, true}},  {"\u25A1", {L, Conduction::Air, true}},
        {"<", {R, Conduction::Bone, false}},     {">", {L, Conduction::Bone, false}},
        {"[", {R, Conduction::Bone, true}},      {"]", {L, Conduction::Bone, true}},
    };
    // The loop alone would still pass if a symbol disappeared from both the glyph table and the
    // meanings; the count after it catches that.
    int thresholds = 0;
    // The range goes one code past each end of the table, so codes outside it are checked as well.
    for (int code = -1; code <= GlyphTable::kCodeCount; ++code) {
        SCOPED_TRACE(code);
        const std::optional<Glyph> glyph = GlyphTable::Lookup(code);
        // A code without a glyph gives a null string, which is no key of the map, so it must read
        // as no threshold and no no-response.
        const QString drawn = !glyph           ? QString()
            : glyph->face == GlyphFace::Symbol ? SymbolCharset::ToUnicode(glyph->text)
                                               : glyph->text;
        const GlyphReading reading = GlyphMeanings::Read(code);
        EXPECT_EQ(reading.noResponse, glyph && glyph->noResponse);
        const auto it = asha.find(drawn);
        ASSERT_EQ(reading.meaning.IsThreshold(), it != asha.end()) << drawn.toStdString();
        if (it == asha.end())
            continue;
        ++thresholds;
        EXPECT_EQ(reading.meaning.ear, it->second.ear);
        EXPECT_EQ(reading.meaning.conduction, it->second.conduction);
        EXPECT_EQ(reading.meaning.masked, it->second.masked);
    }
    EXPECT_EQ(thresholds, 16); // eight symbols, each with its no-response form
}

TEST(ClinicalSummary, TheClinicChoosesTheAveragesAndTheLimits)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("kel.ini"), QSettings::IniFormat);
    // The file does not exist yet, so every setting is absent and the defaults must come back.
    EXPECT_EQ(ClinicalSettings::Load(settings), ClinicalSettings());
    // Semicolons separate the sets, spaces the frequencies within one.
    settings.setValue("Clinical summary/Averages", "500 1000 2000 4000; 1000 2000 4000");
    settings.setValue("Clinical summary/TypeOfLossFrequencies", "500 1000 2000 4000");
    settings.setValue("Clinical summary/AirBoneGapLimit", "10");
    settings.setValue("Clinical summary/NormalBoneLimit", "25");
    settings.setValue("Clinical summary/NormalAirLimit", "25");
    settings.setValue("Clinical summary/ConductiveFrequencies", "3");
    ClinicalSettings chosen = ClinicalSettings::Load(settings);
    EXPECT_EQ(chosen.averageSets, (std::vector<std::vector<int>>{{500, 1000, 2000, 4000}, {1000, 2000, 4000}}));
    EXPECT_EQ(chosen.typeFrequencies, (std::vector<int>{500, 1000, 2000, 4000}));
    EXPECT_EQ(chosen.gapLimit, 10);
    EXPECT_EQ(chosen.normalBoneLimit, 25);
    EXPECT_EQ(chosen.normalAirLimit, 25);
    EXPECT_EQ(chosen.conductiveFrequencies, 3);
    // A gap of 10 dB is conductive under these limits, sensorineural under the defaults.
    const std::unique_ptr<CPTA2> pta = PageOf(Flat(R, 1, 30, kO) + Flat(R, 2, 20, kRightBone));
    // Air at 30 dB is above the normal limit of 25, bone at 20 dB is within its limit, and the 10
    // dB gap reaches the chosen limit at all four frequencies, where three are required.
    EXPECT_EQ(Summarize(*pta, chosen).Of(R).type.type, LossType::Conductive);
    EXPECT_EQ(Summarize(*pta, ClinicalSettings()).Of(R).type.type, LossType::Sensorineural);

    // What does not read keeps the default.
    settings.setValue("Clinical summary/Averages", "500 1000 2kHz");
    settings.setValue("Clinical summary/AirBoneGapLimit", "-5");
    chosen = ClinicalSettings::Load(settings);
    // One unreadable entry rejects the whole list: 500 and 1000 are not kept on their own. The gap
    // limit of -5 is a number but is refused too, and the result is the built-in default, not the
    // 10 loaded earlier.
    EXPECT_EQ(chosen.averageSets, ClinicalSettings().averageSets);
    EXPECT_EQ(chosen.gapLimit, ClinicalSettings().gapLimit);
}

}
