#include "clinical/summarytext.h"

#include <algorithm>
#include <cmath>

namespace Clinical {
namespace {

const char* const kEarNames[] = {"Right", "Left"};
const char* const kEarLabels[] = {"Right ear", "Left ear"};
const char* const kConductionNames[] = {"Air conduction", "Bone conduction"};
const char* const kGradeNames[] = {"Normal", "Mild",    "Moderate", "Moderately severe",
                                   "Severe", "Profound", "Complete", "Unilateral"};
const char* const kTypeNames[] = {"Normal", "Conductive", "Sensorineural", "Mixed"};

struct ReasonText {
    Clinical::LeftOutReason reason;
    const char* text;
};
constexpr ReasonText kReasons[] = {
    {LeftOutReason::ThirdSeries, "the third series, drawn with the triangle whatever it holds"},
    {LeftOutReason::SoundField, "sound field, not one ear's threshold"},
    {LeftOutReason::OtherSymbol, "a symbol that marks no air or bone threshold"},
    {LeftOutReason::NoSymbol, "plotted without a symbol"},
    {LeftOutReason::UnknownCode, "a code the audiogram has no symbol for"},
    {LeftOutReason::OtherEar, "a symbol of the other ear"},
    {LeftOutReason::Conflicting, "two different thresholds of one kind at this frequency"},
    {LeftOutReason::MaskedCounts, "unmasked; the masked threshold at this frequency counts"},
};

constexpr char kGreaterOrEqual[] = "\u2265 ";
constexpr char kLessOrEqual[] = "\u2264 ";
constexpr char kHighFrequencyAverage[] = "High-frequency average";
constexpr char kPureToneAverage[] = "Pure-tone average";
// A set whose every frequency is at least this is a high-frequency average.
constexpr int kHighFrequencyFrom = 2000;

const char* const kLegend[] = {
    "\u2265: a no-response threshold entered at its level; the true figure may be higher.",
    "\u2264: an air-bone gap over a bone-conduction no-response; the true gap may be smaller.",
    "Both ears: the better ear's average; the WHO 2021 grade of the better ear (unilateral when the "
    "better ear is under 20 dB and the worse 35 dB or more); the handicap (5 \u00D7 better ear + worse ear) / 6.",
    "WHO 2021 grade from the 500/1000/2000/4000 Hz air-conduction average; hearing handicap (AAO-HNS/AMA 1979) "
    "from the 500/1000/2000/3000 Hz average: 1.5 % a dB above 25 dB, 100 % from 92 dB.",
    "Where a masked and an unmasked threshold of one kind share a frequency, the masked one counts.",
};

}

QString Text::Number(double value)
{
    // Halves round away from zero, whatever the formatter does with exact ties (1.875 is 1.88).
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString Text::Figure(Range range)
{
    if (range.IsExact())
        return Number(range.low);
    if (std::isinf(range.low))
        return QString::fromUtf8(kLessOrEqual) + Number(range.high);
    return QString::fromUtf8(kGreaterOrEqual) + Number(range.low);
}

QString Text::Frequencies(std::span<const int> hz)
{
    QStringList numbers;
    for (int f : hz)
        numbers << QString::number(f);
    return numbers.join(u'/') + QStringLiteral(" Hz");
}

QString Text::Frequencies(const std::vector<int>& hz)
{
    return Frequencies(std::span<const int>(hz));
}

QString Text::EarName(Ear ear)
{
    return QString::fromLatin1(kEarNames[size_t(ear)]);
}

QString Text::EarLabel(Ear ear)
{
    return QString::fromLatin1(kEarLabels[size_t(ear)]);
}

QString Text::ConductionName(Conduction conduction)
{
    return QString::fromLatin1(kConductionNames[size_t(conduction)]);
}

QString Text::Grade(const GradeFigure& grade)
{
    const QString name = QString::fromLatin1(kGradeNames[size_t(grade.grade)]);
    return grade.atLeast ? QString::fromUtf8(kGreaterOrEqual) + name : name;
}

QString Text::TypeName(LossType type)
{
    return QString::fromLatin1(kTypeNames[size_t(type)]);
}

QString Text::LeftOutReason(Clinical::LeftOutReason reason)
{
    for (const ReasonText& r : kReasons) {
        if (r.reason == reason)
            return QString::fromLatin1(r.text);
    }
    return QString();
}

namespace {

// "symbol Δ", or "code 57" for a code without one.
QString SymbolOf(int code)
{
    const QString symbol = QString::fromUtf8(GlyphMeanings::Read(code).meaning.symbol);
    return symbol.isEmpty() ? QStringLiteral("code %1").arg(code) : QStringLiteral("symbol %1").arg(symbol);
}

}

QString Text::LeftOut(const LeftOutPoint& point)
{
    return QStringLiteral("%1, %2 Hz, %3 dB, %4: %5")
        .arg(EarLabel(point.ear))
        .arg(kFrequencyHz[size_t(point.frequency)])
        .arg(point.level)
        .arg(SymbolOf(point.code), LeftOutReason(point.reason));
}

QStringList Text::LeftOutLines(const std::vector<LeftOutPoint>& points)
{
    struct Group {
        Ear ear;
        QString symbol;
        Clinical::LeftOutReason reason;
        QStringList places;
    };
    std::vector<Group> groups;
    for (const LeftOutPoint& point : points) {
        const QString symbol = SymbolOf(point.code);
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.ear == point.ear && g.symbol == symbol && g.reason == point.reason;
        });
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{point.ear, symbol, point.reason, {}});
        group->places << QStringLiteral("%1 Hz %2 dB").arg(kFrequencyHz[size_t(point.frequency)]).arg(point.level);
    }
    QStringList lines;
    for (const Group& g : groups)
        lines << QStringLiteral("Left out, %1, %2 at %3: %4.")
                     .arg(EarLabel(g.ear).toLower(), g.symbol, g.places.join(QStringLiteral(", ")),
                          LeftOutReason(g.reason));
    return lines;
}

QString Text::AverageKind(const std::vector<int>& frequencies)
{
    const bool high = !frequencies.empty()
        && std::all_of(frequencies.begin(), frequencies.end(), [](int hz) { return hz >= kHighFrequencyFrom; });
    return QLatin1String(high ? kHighFrequencyAverage : kPureToneAverage);
}

QString Text::AverageName(const std::vector<int>& frequencies)
{
    return QStringLiteral("%1 %2").arg(AverageKind(frequencies), Frequencies(frequencies));
}

QString Text::Missing(const Average& average, Conduction conduction)
{
    return QStringLiteral("no %1 threshold at %2")
        .arg(ConductionName(conduction).toLower(), Frequencies(average.missing));
}

QString Text::AverageValue(const Average& average, Conduction conduction)
{
    if (average.value)
        return Figure(*average.value) + QStringLiteral(" dB");
    return QStringLiteral("none: ") + Missing(average, conduction);
}

QString Text::Type(const TypeFigure& type)
{
    if (type.type)
        return TypeName(*type.type);
    if (type.why == TypeGap::OpenBound)
        return QStringLiteral("open: a no-response threshold leaves it undecided");
    return QStringLiteral("none: it needs air and bone conduction thresholds at %1")
        .arg(Frequencies(type.air.frequencies));
}

QString Text::TypeRule(const ClinicalSettings& settings)
{
    return QStringLiteral("Type of loss: normal when the WHO grade is normal; otherwise from the %1 averages: "
                          "an air-bone gap of %2 dB or more is conductive with a bone-conduction average up to "
                          "%3 dB HL and mixed above it; a smaller gap is sensorineural.")
        .arg(Frequencies(settings.typeFrequencies), Number(settings.gapLimit), Number(settings.normalBoneLimit));
}

QStringList Text::Legend()
{
    QStringList lines;
    for (const char* line : kLegend)
        lines << QString::fromUtf8(line);
    return lines;
}

namespace {

QString EarLine(const ClinicalSummary& summary, Ear ear)
{
    const EarSummary& s = summary.Of(ear);
    QStringList parts;
    for (const Average& average : s.averages)
        parts << QStringLiteral("%1 %2").arg(Text::AverageName(average.frequencies), Text::AverageValue(average));
    parts << QStringLiteral("WHO 2021 grade %1").arg(s.grade ? Text::Grade(*s.grade) : Text::AverageValue(s.gradeAverage));
    parts << QStringLiteral("hearing handicap %1")
                 .arg(s.handicap ? Text::Figure(*s.handicap) + QStringLiteral(" %") : Text::AverageValue(s.handicapAverage));
    parts << QStringLiteral("type of loss %1").arg(Text::Type(s.type));
    QStringList gaps;
    for (int f = 0; f < kFrequencies; ++f) {
        if (const auto& gap = s.gaps[size_t(f)])
            gaps << QStringLiteral("%1 Hz %2 dB").arg(kFrequencyHz[size_t(f)]).arg(Text::Figure(*gap));
    }
    if (!gaps.isEmpty())
        parts << QStringLiteral("air-bone gap ") + gaps.join(QStringLiteral(", "));
    return QStringLiteral("%1: %2.").arg(Text::EarLabel(ear), parts.join(QStringLiteral("; ")));
}

QString BothEarsLine(const ClinicalSummary& summary)
{
    const BothEarsSummary& both = summary.both;
    QStringList parts;
    for (size_t i = 0; i < both.betterAverages.size(); ++i) {
        if (const auto& value = both.betterAverages[i])
            parts << QStringLiteral("%1 of the better ear %2 dB")
                         .arg(Text::AverageName(summary.settings.averageSets[i]), Text::Figure(*value));
    }
    if (both.grade)
        parts << QStringLiteral("WHO 2021 grade %1").arg(Text::Grade(*both.grade));
    if (both.handicap)
        parts << QStringLiteral("hearing handicap %1 %").arg(Text::Figure(*both.handicap));
    if (parts.isEmpty())
        return QStringLiteral("Both ears: none; each ear needs its thresholds.");
    return QStringLiteral("Both ears: %1.").arg(parts.join(QStringLiteral("; ")));
}

}

QStringList Text::Lines(const ClinicalSummary& summary)
{
    QStringList lines{QString::fromLatin1(kHeading)};
    for (Ear ear : {Ear::Right, Ear::Left})
        lines << EarLine(summary, ear);
    lines << BothEarsLine(summary);
    lines << LeftOutLines(summary.audiogram.leftOut) << TypeRule(summary.settings);
    return lines;
}

SummaryColumns Columns(const ClinicalSummary& summary)
{
    SummaryColumns columns;
    for (Ear ear : {Ear::Right, Ear::Left}) {
        const EarSummary& s = summary.Of(ear);
        const size_t i = size_t(ear);
        if (s.gradeAverage.value)
            columns.average[i] = Text::Figure(*s.gradeAverage.value);
        if (s.grade)
            columns.grade[i] = Text::Grade(*s.grade);
        if (s.type.type)
            columns.type[i] = Text::TypeName(*s.type.type);
    }
    if (summary.both.grade)
        columns.betterEarGrade = Text::Grade(*summary.both.grade);
    return columns;
}

}
