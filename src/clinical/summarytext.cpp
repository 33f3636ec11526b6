/*
 * Turns the figures of a ClinicalSummary into sentences, lines and table cells. The texts are
 * built from the bottom up: Number writes one value, Figure a range, Grade, AverageValue and Type
 * a finding, and EarLine and BothEarsLine join these for Lines. Say picks the language at each
 * step, so the reader has to be handed down through every call or English words end up in a
 * translated sentence. ShownWord goes the other way, from a recorded English word to the window's
 * language, and so depends on the same word tables that wrote the record.
 */
#include "clinical/summarytext.h"

#include "pages/glyphtable.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Clinical {
namespace {

// Has to equal the context written out in the QT_TRANSLATE_NOOP marks; a lookup under another
// context finds no translation and gives the English text back.
constexpr char kContext[] = "SummaryText";

// Indexed by the numeric value of Ear, as are the labels below, so the order has to follow the
// enum.
const char* const kEarNames[] = {QT_TRANSLATE_NOOP("SummaryText", "Right"), QT_TRANSLATE_NOOP("SummaryText", "Left")};
const char* const kEarLabels[] = {QT_TRANSLATE_NOOP("SummaryText", "Right ear"),
                                  QT_TRANSLATE_NOOP("SummaryText", "Left ear")};
const char* const kConductionNames[] = {QT_TRANSLATE_NOOP("SummaryText", "Air conduction"),
                                        QT_TRANSLATE_NOOP("SummaryText", "Bone conduction")};
// Indexed by the grade's enum value, so the order matters. ShownWord also compares recorded texts
// with these English words: after a change of wording, records that hold the former word are no
// longer recognised and stay in English.
const char* const kGradeNames[] = {
    QT_TRANSLATE_NOOP("SummaryText", "Normal"),   QT_TRANSLATE_NOOP("SummaryText", "Mild"),
    QT_TRANSLATE_NOOP("SummaryText", "Moderate"), QT_TRANSLATE_NOOP("SummaryText", "Moderately severe"),
    QT_TRANSLATE_NOOP("SummaryText", "Severe"),   QT_TRANSLATE_NOOP("SummaryText", "Profound"),
    QT_TRANSLATE_NOOP("SummaryText", "Complete"), QT_TRANSLATE_NOOP("SummaryText", "Unilateral")};
// Indexed by LossType. "Normal" is a grade as well; both tables use one translation context, so
// ShownWord need not know which of the two a record meant.
const char* const kTypeNames[] = {
    QT_TRANSLATE_NOOP("SummaryText", "Normal"), QT_TRANSLATE_NOOP("SummaryText", "Conductive"),
    QT_TRANSLATE_NOOP("SummaryText", "Sensorineural"), QT_TRANSLATE_NOOP("SummaryText", "Mixed")};

// Pairs a reason with its text. The table is searched by reason, not indexed, so its order is
// free, but a reason without a row gets an empty text.
struct ReasonText {
    Clinical::LeftOutReason reason;
    const char* text;
};
constexpr ReasonText kReasons[] = {
    {LeftOutReason::ThirdSeries,
     QT_TRANSLATE_NOOP("SummaryText", "the third series, drawn with its own mark whatever it holds")},
    {LeftOutReason::SoundField, QT_TRANSLATE_NOOP("SummaryText", "sound field, not one ear's threshold")},
    {LeftOutReason::OtherSymbol, QT_TRANSLATE_NOOP("SummaryText", "a symbol that marks no air or bone threshold")},
    {LeftOutReason::NoSymbol, QT_TRANSLATE_NOOP("SummaryText", "plotted without a symbol")},
    {LeftOutReason::UnknownCode, QT_TRANSLATE_NOOP("SummaryText", "a code the audiogram has no symbol for")},
    {LeftOutReason::OtherEar, QT_TRANSLATE_NOOP("SummaryText", "a symbol of the other ear")},
    {LeftOutReason::Conflicting,
     QT_TRANSLATE_NOOP("SummaryText", "two different thresholds of one kind at this frequency")},
    {LeftOutReason::MaskedCounts,
     QT_TRANSLATE_NOOP("SummaryText", "unmasked; the masked threshold at this frequency counts")},
};

// The space belongs to the mark: Grade puts the whole prefix before a name and ShownWord takes the
// same prefix off again.
constexpr char kGreaterOrEqual[] = "\u2265 ";
constexpr char kLessOrEqual[] = "\u2264 ";
constexpr char kHighFrequencyAverage[] = QT_TRANSLATE_NOOP("SummaryText", "High-frequency average");
constexpr char kPureToneAverage[] = QT_TRANSLATE_NOOP("SummaryText", "Pure-tone average");
// A set whose every frequency is at least this is a high-frequency average.
constexpr int kHighFrequencyFrom = 2000;

// The limits here are fixed words, while TypeRule fills its limits in from the settings. The
// handicap as worded: 91 dB gives (91 - 25) x 1.5 = 99 %, and 92 dB gives 100.5, held at 100 %.
const char* const kLegend[] = {
    QT_TRANSLATE_NOOP("SummaryText",
                      "\u2265: a no-response threshold entered at its level; the true figure may be higher."),
    QT_TRANSLATE_NOOP("SummaryText",
                      "\u2264: an air-bone gap over a bone-conduction no-response; the true gap may be smaller."),
    QT_TRANSLATE_NOOP("SummaryText",
                      "Both ears: the better ear per figure, each figure from the ear that is better in it (one "
                      "figure may come from the right ear, the next from the left); the WHO 2021 grade of the "
                      "ear with the better grade average (unilateral when "
                      "the better ear is under 20 dB and the worse 35 dB or more); the handicap (5 \u00D7 better "
                      "ear + worse ear) / 6."),
    QT_TRANSLATE_NOOP("SummaryText",
                      "WHO 2021 grade from the 500/1000/2000/4000 Hz air-conduction average; hearing handicap "
                      "(AAO-HNS/AMA 1979) from the 500/1000/2000/3000 Hz average: 1.5 % a dB above 25 dB, 100 % "
                      "from 92 dB."),
    QT_TRANSLATE_NOOP("SummaryText",
                      "Where a masked and an unmasked threshold of one kind share a frequency, the masked one counts."),
};

// A text of this unit as the reader reads it: a record's in English, a window's translated.
QString Say(Text::For reader, const char* text)
{
    // The source texts hold characters outside ASCII, such as the bound marks in the legend, so
    // they are read as UTF-8.
    return reader == Text::For::Window ? QCoreApplication::translate(kContext, text) : QString::fromUtf8(text);
}

}

QString Text::Heading(For reader)
{
    return Say(reader, kHeading);
}

// Writes two decimals and then strips what says nothing: 38.75 stays "38.75", and 20 goes from
// "20.00" through "20." to "20". QString::number does not follow the locale, so the decimal
// separator is a point, as the stripping expects.
QString Text::Number(double value)
{
    // Halves round away from zero, whatever the formatter does with exact ties (1.875 is 1.88).
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    // The two decimals guarantee a point in the text, and the loop stops there at the latest: 100
    // loses its decimals but keeps its own zeros.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A small negative value such as -0.001 rounds to negative zero, which would otherwise show a
    // sign.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Expects at least one finite bound. An upper bound comes from subtracting an open range: 60 minus
// [45, infinity) is (-infinity, 15], written with the "at most" mark and 15.
QString Text::Figure(Range range)
{
    if (range.IsExact())
        return Number(range.low);
    // With both bounds finite neither mark fits, so the two are shown in brackets.
    if (!std::isinf(range.low) && !std::isinf(range.high))
        return QStringLiteral("[%1, %2]").arg(Number(range.low), Number(range.high));
    if (std::isinf(range.low))
        return QString::fromUtf8(kLessOrEqual) + Number(range.high);
    // What is left has a finite low and an infinite high bound: a threshold without a response at
    // 45 dB gives the "at least" mark and 45.
    return QString::fromUtf8(kGreaterOrEqual) + Number(range.low);
}

// Joins the frequencies in the order given, without sorting; an empty list leaves the unit alone.
QString Text::Frequencies(std::span<const int> hz, For reader)
{
    QStringList numbers;
    for (int f : hz)
        numbers << QString::number(f);
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 Hz")).arg(numbers.join(u'/'));
}

QString Text::Frequencies(const std::vector<int>& hz, For reader)
{
    // The explicit span selects the other overload; passing the vector itself would make this
    // function call itself without end.
    return Frequencies(std::span<const int>(hz), reader);
}

QString Text::EarName(Ear ear, For reader)
{
    return Say(reader, kEarNames[size_t(ear)]);
}

QString Text::EarLabel(Ear ear, For reader)
{
    return Say(reader, kEarLabels[size_t(ear)]);
}

QString Text::ConductionName(Conduction conduction, For reader)
{
    return Say(reader, kConductionNames[size_t(conduction)]);
}

// A grade known only as a span names both ends, and then atLeast is not looked at. Otherwise
// atLeast puts the bound mark before the single name.
QString Text::Grade(const GradeFigure& grade, For reader)
{
    const QString name = Say(reader, kGradeNames[size_t(grade.grade)]);
    // Only the second name is lowered, as it stands inside the phrase: "Moderately severe to
    // severe". ShownWord has to raise that letter again before it can find the name.
    if (grade.upTo)
        return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 to %2"))
            .arg(name, Say(reader, kGradeNames[size_t(*grade.upTo)]).toLower());
    return grade.atLeast ? QString::fromUtf8(kGreaterOrEqual) + name : name;
}

QString Text::TypeName(LossType type, For reader)
{
    return Say(reader, kTypeNames[size_t(type)]);
}

// Tries the two-grade form first, then a single word with or without the bound mark. A text that
// matches neither is returned exactly as it came, so free text in a record survives.
QString Text::ShownWord(const QString& recorded)
{
    // "Moderately severe to severe": each grade in the window's words.
    const qsizetype to = recorded.indexOf(QLatin1String(" to "));
    // Zero is excluded along with "not found": a text that begins with the separator has no first
    // grade.
    if (to > 0) {
        const QString low = recorded.left(to);
        // Skips the four characters of " to ". In "Moderately severe to severe" the separator is
        // at 17, so the second grade starts at 21, and "severe" becomes "Severe" to match the
        // table.
        QString high = recorded.mid(to + 4);
        if (!high.isEmpty())
            high[0] = high[0].toUpper();
        const auto isGrade = [](const QString& word) {
            return std::any_of(std::begin(kGradeNames), std::end(kGradeNames),
                               [&word](const char* name) { return word == QLatin1String(name); });
        };
        // Both sides have to be grades, or any sentence with " to " in it would be cut apart. The
        // recursion is one level deep, because no grade name contains the separator.
        if (isGrade(low) && isGrade(high))
            return QCoreApplication::translate(kContext, "%1 to %2").arg(ShownWord(low), ShownWord(high).toLower());
    }
    // Measured as a QString, the prefix is two characters; its UTF-8 form is longer and would cut
    // into the word.
    const QString prefix = QString::fromUtf8(kGreaterOrEqual);
    const bool atLeast = recorded.startsWith(prefix);
    const QString word = atLeast ? recorded.mid(prefix.size()) : recorded;
    const auto known = [&word](const char* name) { return word == QLatin1String(name); };
    // Checked before translating, so that only words of the two tables reach the translator.
    if (std::none_of(std::begin(kGradeNames), std::end(kGradeNames), known)
        && std::none_of(std::begin(kTypeNames), std::end(kTypeNames), known))
        return recorded;
    // Latin-1 loses nothing here: the word has just matched a plain ASCII name, and the translator
    // needs that name as its key.
    const QString shown = QCoreApplication::translate(kContext, word.toLatin1().constData());
    return atLeast ? prefix + shown : shown;
}

// The enum is written with its namespace because inside Text the bare name means this function.
QString Text::LeftOutReason(Clinical::LeftOutReason reason, For reader)
{
    for (const ReasonText& r : kReasons) {
        if (r.reason == reason)
            return Say(reader, r.text);
    }
    return QString();
}

namespace {

// "symbol Δ", or "code 57" for a code without one; the third series by the
// mark it is drawn with, whatever code it carries.
QString SymbolOf(const LeftOutPoint& point, Text::For reader)
{
    const int code = point.code;
    // The reason is tested before the code, so a third-series point never gets the symbol its code
    // would have on an ear's own series.
    const QString symbol = point.reason == Clinical::LeftOutReason::ThirdSeries
        ? GlyphTable::ThirdSeriesMark().text
        : QString::fromUtf8(GlyphMeanings::Read(code).meaning.symbol);
    return symbol.isEmpty() ? Say(reader, QT_TRANSLATE_NOOP("SummaryText", "code %1")).arg(QString::number(code))
                            : Say(reader, QT_TRANSLATE_NOOP("SummaryText", "symbol %1")).arg(symbol);
}

// "500 Hz 100 dB": a point of the audiogram.
QString Place(int hz, int level, Text::For reader)
{
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 Hz %2 dB"))
        .arg(QString::number(hz), QString::number(level));
}

}

QString Text::LeftOut(const LeftOutPoint& point, For reader)
{
    // One arg call with all five texts fills the places in a single pass, so a percent sign inside
    // an inserted text is not taken for another place.
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1, %2 Hz, %3 dB, %4: %5"))
        .arg(EarLabel(point.ear, reader), QString::number(kFrequencyHz[size_t(point.frequency)]),
             QString::number(point.level), SymbolOf(point, reader), LeftOutReason(point.reason, reader));
}

// Gathers the points under ear, symbol and reason, then writes one line a group. Groups stand in
// the order of their first point and places in the order of the points, so equal input gives equal
// lines. No points give no lines.
QStringList Text::LeftOutLines(const std::vector<LeftOutPoint>& points, For reader)
{
    struct Group {
        Ear ear;
        QString symbol;
        Clinical::LeftOutReason reason;
        QStringList places;
    };
    std::vector<Group> groups;
    for (const LeftOutPoint& point : points) {
        const QString symbol = SymbolOf(point, reader);
        // Compares the symbol as shown, not the code: two codes that read as the same symbol share
        // a line.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return g.ear == point.ear && g.symbol == symbol && g.reason == point.reason;
        });
        // Inserting may move the vector's storage, so the iterator is taken from insert; the old
        // one could not be used for the place added next.
        if (group == groups.end())
            group = groups.insert(groups.end(), Group{point.ear, symbol, point.reason, {}});
        group->places << Place(kFrequencyHz[size_t(point.frequency)], point.level, reader);
    }
    QStringList lines;
    // The ear label is lowered because it stands in the middle of the sentence here, unlike in
    // LeftOut, where it comes first.
    for (const Group& g : groups)
        lines << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "Left out, %1, %2 at %3: %4."))
                     .arg(EarLabel(g.ear, reader).toLower(), g.symbol, g.places.join(QStringLiteral(", ")),
                          LeftOutReason(g.reason, reader));
    return lines;
}

QString Text::AverageKind(const std::vector<int>& frequencies, For reader)
{
    // all_of is true for an empty list, so emptiness is tested first and such a list counts as a
    // pure-tone average. 2000/3000/4000 is high-frequency; 500/1000/2000 is not, as 500 is below
    // the limit.
    const bool high = !frequencies.empty()
        && std::all_of(frequencies.begin(), frequencies.end(), [](int hz) { return hz >= kHighFrequencyFrom; });
    return Say(reader, high ? kHighFrequencyAverage : kPureToneAverage);
}

QString Text::AverageName(const std::vector<int>& frequencies, For reader)
{
    return QStringLiteral("%1 %2").arg(AverageKind(frequencies, reader), Frequencies(frequencies, reader));
}

QString Text::Missing(const Average& average, Conduction conduction, For reader)
{
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "no %1 threshold at %2"))
        .arg(ConductionName(conduction, reader).toLower(), Frequencies(average.missing, reader));
}

// Without a value the text gives the reason in its place, from the average's own missing
// frequencies, so a reader never meets a blank.
QString Text::AverageValue(const Average& average, Conduction conduction, For reader)
{
    if (average.value)
        return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 dB")).arg(Figure(*average.value));
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "none: %1")).arg(Missing(average, conduction, reader));
}

QString Text::Type(const TypeFigure& type, For reader)
{
    // The deciding frequencies serve both outcomes: those the type was read from, or those that
    // keep it open.
    const QString at = Frequencies(type.deciding, reader);
    if (type.type) {
        const QString name = TypeName(*type.type, reader);
        switch (*type.type) {
        case LossType::Normal:
            return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1, from the air conduction thresholds at %2"))
                .arg(name, at);
        case LossType::Conductive:
        case LossType::Mixed:
            return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1, from the air-bone gaps at %2")).arg(name, at);
        // Leaves the switch for the general wording below, since this type is not stated as coming
        // from the gaps alone.
        case LossType::Sensorineural: break;
        }
        return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1, from the thresholds at %2")).arg(name, at);
    }
    switch (type.why) {
    case TypeGap::OpenBound:
        return Say(reader,
                   QT_TRANSLATE_NOOP("SummaryText", "undetermined: a no-response threshold at %1 leaves it open"))
            .arg(at);
    case TypeGap::MissingBone:
        return Say(reader,
                   QT_TRANSLATE_NOOP("SummaryText",
                                     "undetermined: no bone conduction threshold at %1, "
                                     "where air conduction shows a loss"))
            .arg(at);
    // Both leave the switch for the last sentence, which names missing air conduction.
    case TypeGap::MissingAir:
    case TypeGap::None: break;
    }
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "undetermined: no air conduction threshold at %1")).arg(at);
}

QString Text::TypeRule(const ClinicalSettings& settings, For reader)
{
    // %2 stands twice in the text and one argument fills both, so the limit for "normal" and the
    // limit for a conductive component are shown as the same number. A translation has to keep all
    // five places.
    return Say(reader,
               QT_TRANSLATE_NOOP("SummaryText",
                                 "Type of loss, read at %1: normal when every air conduction threshold there "
                                 "is below %2 dB HL; otherwise each frequency with an air conduction threshold "
                                 "of %2 dB HL or more and an air-bone gap of %3 dB or more is a conductive "
                                 "component; %4 or more make the loss conductive when bone conduction is "
                                 "below %5 dB HL at all of them and mixed when it is not; otherwise "
                                 "sensorineural."))
        .arg(Frequencies(settings.typeFrequencies, reader), Number(settings.normalAirLimit), Number(settings.gapLimit),
             QString::number(settings.conductiveFrequencies), Number(settings.normalBoneLimit));
}

QString Text::UnreadDate(const QString& typed, For reader)
{
    return Say(reader,
               QT_TRANSLATE_NOOP("SummaryText",
                                 "The case history's date \"%1\" is not a date Kel can read (year/month/day, "
                                 "Gregorian or Solar Hijri): the export has no date."))
        .arg(typed.trimmed());
}

QStringList Text::Legend(For reader)
{
    QStringList lines;
    for (const char* line : kLegend)
        lines << Say(reader, line);
    return lines;
}

namespace {

// Builds one sentence for an ear, its parts parted by semicolons. Averages, grade, handicap and
// type each have a part even without a figure, which then says what is missing; only the air-bone
// gaps can be absent.
QString EarLine(const ClinicalSummary& summary, Ear ear, Text::For reader)
{
    const EarSummary& s = summary.Of(ear);
    QStringList parts;
    for (const Average& average : s.averages)
        parts << QStringLiteral("%1 %2").arg(Text::AverageName(average.frequencies, reader),
                                             Text::AverageValue(average, Conduction::Air, reader));
    // Without a grade, the text of the average it rests on explains why; the handicap below does
    // the same with its own average.
    parts << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "WHO 2021 grade %1"))
                 .arg(s.grade ? Text::Grade(*s.grade, reader)
                              : Text::AverageValue(s.gradeAverage, Conduction::Air, reader));
    parts << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "hearing handicap %1"))
                 .arg(s.handicap ? Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 %")).arg(Text::Figure(*s.handicap))
                                 : Text::AverageValue(s.handicapAverage, Conduction::Air, reader));
    parts << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "type of loss %1")).arg(Text::Type(s.type, reader));
    QStringList gaps;
    // The index is that of the audiogram's frequency table, so the gaps come in that table's order
    // and a frequency without a gap is passed over.
    for (int f = 0; f < kFrequencies; ++f) {
        if (const auto& gap = s.gaps[size_t(f)])
            gaps << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 Hz %2 dB"))
                        .arg(QString::number(kFrequencyHz[size_t(f)]), Text::Figure(*gap));
    }
    if (!gaps.isEmpty())
        parts << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "air-bone gap %1")).arg(gaps.join(QStringLiteral(", ")));
    return QStringLiteral("%1: %2.").arg(Text::EarLabel(ear, reader), parts.join(QStringLiteral("; ")));
}

// Unlike EarLine, leaves out a figure that has no value instead of explaining it; the ears' own
// lines already name the missing thresholds.
QString BothEarsLine(const ClinicalSummary& summary, Text::For reader)
{
    const BothEarsSummary& both = summary.both;
    QStringList parts;
    for (size_t i = 0; i < both.betterAverages.size(); ++i) {
        // betterAverages runs parallel to the settings' averageSets: the same index gives the
        // value and the frequencies that name it.
        if (const auto& value = both.betterAverages[i])
            parts << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "%1 %2 dB"))
                         .arg(Text::AverageName(summary.settings.averageSets[i], reader), Text::Figure(*value));
    }
    if (both.grade)
        parts
            << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "WHO 2021 grade %1")).arg(Text::Grade(*both.grade, reader));
    if (both.handicap)
        parts
            << Say(reader, QT_TRANSLATE_NOOP("SummaryText", "hearing handicap %1 %")).arg(Text::Figure(*both.handicap));
    // Without this case the sentence would end in an empty list.
    if (parts.isEmpty())
        return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "Both ears: none; each ear needs its thresholds."));
    return Say(reader, QT_TRANSLATE_NOOP("SummaryText", "Both ears, the better ear per figure: %1."))
        .arg(parts.join(QStringLiteral("; ")));
}

}

// The line order is part of the result: heading, right ear, left ear, both ears, points left out,
// rule. The number of lines varies with the groups LeftOutLines finds. The legend is not among
// them and has to be asked for separately.
QStringList Text::Lines(const ClinicalSummary& summary, For reader)
{
    QStringList lines{Heading(reader)};
    for (Ear ear : {Ear::Right, Ear::Left})
        lines << EarLine(summary, ear, reader);
    lines << BothEarsLine(summary, reader);
    lines << LeftOutLines(summary.audiogram.leftOut, reader) << TypeRule(summary.settings, reader);
    return lines;
}

// Passes no reader, so the words are the English ones of a record, which ShownWord can later turn
// into the window's language. A missing figure stays an empty text, without the reason that Lines
// would give.
SummaryColumns Columns(const ClinicalSummary& summary)
{
    SummaryColumns columns;
    for (Ear ear : {Ear::Right, Ear::Left}) {
        const EarSummary& s = summary.Of(ear);
        const size_t i = size_t(ear);
        // This is the average behind the grade, not one of the sets chosen in the settings.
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
