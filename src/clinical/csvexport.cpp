/*
 * Writes the clinical summary as CSV text in UTF-8, one row per threshold, left-out point or
 * figure, under a fixed header. CsvWriter fills a Row by column, starting from the patient's
 * columns that NewRow copies in, and Emit turns it into a line. Data cells pass through Field,
 * which first keeps a spreadsheet from running them and then quotes them. A range is spread over
 * the value and comparator columns, with an upper bound in the note when there are two. Figures
 * without a value still get their row, so their absence can be seen.
 */
#include "clinical/csvexport.h"

#include "clinical/summarytext.h"
#include "pages/asehistory.h"
#include "platform/typeddate.h"

#include <QRegularExpression>
#include <QStringList>

#include <string_view>

#include <array>
#include <cmath>

namespace {

using namespace Clinical;

// The columns, in order.
enum Column {
    // The order is shared with kHeader and, for the first five columns, with m_patient. A new
    // column needs its name at the same place in kHeader.
    kColDocument,
    kColNumber,
    kColName,
    kColFamily,
    kColDate,
    kColEar,
    kColItem,
    kColFrequency,
    kColConduction,
    kColMasking,
    kColNoResponse,
    kColValue,
    kColComparator,
    kColUnit,
    kColFrequencies,
    kColNote,
    kColColumns
};
const char* const kHeader[kColColumns] = {
    "document",   "patient_number", "name",        "family", "date",       "ear",  "item",           "frequency_hz",
    "conduction", "masking",        "no_response", "value",  "comparator", "unit", "frequencies_hz", "note"};

// The words the rows use.
constexpr char kThreshold[] = "threshold";
constexpr char kLeftOut[] = "left out";
constexpr char kAverage[] = "average";
constexpr char kGrade[] = "WHO 2021 grade";
constexpr char kHandicap[] = "hearing handicap";
constexpr char kGap[] = "air-bone gap";
constexpr char kType[] = "type of loss";
constexpr char kBothEars[] = "both";
constexpr char kDate[] = "date";
// Indexed by the value of Ear, as the next array is by Conduction, so the words must follow the
// order of those enums.
const char* const kEarWords[] = {"right", "left"};
const char* const kConductionWords[] = {"air", "bone"};
constexpr char kDbHl[] = "dB HL";
constexpr char kDb[] = "dB";
constexpr char kPercent[] = "%";
constexpr char kAbove[] = ">";

using Row = std::array<QString, kColColumns>;

// A spreadsheet takes a cell beginning with one of these for a formula (a
// tab or carriage return it drops before looking).
constexpr char16_t kFormulaStarts[] = u"=+-@\t\r";

bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?\\d+(\\.\\d+)?$"));
    return number.match(text).hasMatch();
}

// A text a spreadsheet would run gets the apostrophe that makes it text; a number stays a number.
QString Neutral(const QString& text)
{
    // The empty test comes first because front() needs a character. "-5" stays as it is, while
    // "-5+3" becomes "'-5+3".
    if (text.isEmpty() || std::u16string_view(kFormulaStarts).find(text.front().unicode()) == std::u16string_view::npos
        || IsNumber(text))
        return text;
    return u'\'' + text;
}

QString Field(const QString& raw)
{
    // The apostrophe is added before the quoting so that it ends up inside the quotes, as part of
    // the cell's text.
    const QString text = Neutral(raw);
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too. The text a,"b" becomes "a,""b""".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString List(const std::vector<int>& hz)
{
    QStringList words;
    for (int f : hz)
        words << QString::number(f);
    // Joined with spaces, since a comma would force quotes around the cell.
    return words.join(u' ');
}

// ">=" or "<=" for a bound, nothing for an exact figure.
QString Comparator(Range range)
{
    if (range.IsExact())
        return QString();
    // A range with two finite ends also gets ">=", and Figure puts its upper end in the note. An
    // air threshold of 40 against no response by bone at 30 is a gap of at most 10, which gives
    // "<=".
    return std::isinf(range.low) ? QStringLiteral("<=") : QStringLiteral(">=");
}

// The number of a figure without its mark.
QString Bound(Range range)
{
    // The test must match the one in Comparator, or the sign would stand beside the wrong end.
    return Text::Number(std::isinf(range.low) ? range.high : range.low);
}

// Builds one export. Rows are appended to m_out and nothing clears it, so Write is meant to be
// called once per object. The input is held by reference and must outlive the writer.
class CsvWriter {
public:
    explicit CsvWriter(const CsvExport::Input& input)
        : m_input(input)
    {
        const CCaseHistory& h = input.history;
        // Trimmed as the FHIR bundle has them: " 007 " is the patient 007.
        // The date as the day it is (a Solar Hijri date converted), or none.
        const std::optional<QDate> date = TypedDate::Read(h.m_strDate);
        // The order must be that of the columns from kColDocument to kColDate, because NewRow
        // copies by index.
        m_patient = {input.document, h.m_strNumber.trimmed(), h.m_strName.trimmed(), h.m_strFamily.trimmed(),
                     date ? date->toString(Qt::ISODate) : QString()};
        // Only a date that was entered but cannot be read is reported; a blank one just leaves its
        // column empty.
        if (!date && !h.m_strDate.trimmed().isEmpty())
            m_unreadDate = Text::UnreadDate(h.m_strDate);
    }

    QByteArray Write()
    {
        QStringList header;
        for (const char* name : kHeader)
            header << QLatin1String(name);
        m_out += header.join(u',').toUtf8() + '\n';
        for (Ear ear : {Ear::Right, Ear::Left})
            Thresholds(ear);
        for (const LeftOutPoint& point : m_input.summary.audiogram.leftOut)
            LeftOut(point);
        for (Ear ear : {Ear::Right, Ear::Left})
            Figures(ear);
        BothEars();
        if (!m_unreadDate.isEmpty()) {
            // The date row belongs to no ear, so that column stays empty and the note carries the
            // message.
            Row row = NewRow(QString(), kDate);
            row[kColNote] = m_unreadDate;
            Emit(row);
        }
        return m_out;
    }

private:
    Row NewRow(const QString& ear, const char* item) const
    {
        Row row;
        // Columns not set here or by the caller stay empty strings, so each row has the full
        // number of fields.
        for (int c = kColDocument; c <= kColDate; ++c)
            row[size_t(c)] = m_patient[size_t(c)];
        row[kColEar] = ear;
        row[kColItem] = QLatin1String(item);
        return row;
    }

    Row EarRow(Ear ear, const char* item) const { return NewRow(QLatin1String(kEarWords[size_t(ear)]), item); }

    void Emit(const Row& row)
    {
        QStringList fields;
        for (const QString& field : row)
            fields << Field(field);
        m_out += fields.join(u',').toUtf8() + '\n';
    }

    void Thresholds(Ear ear)
    {
        const EarThresholds& thresholds = m_input.summary.audiogram.Of(ear);
        for (int f = 0; f < Clinical::kFrequencies; ++f) {
            for (Conduction conduction : {Conduction::Air, Conduction::Bone}) {
                const std::optional<Threshold>& t = thresholds.Of(conduction)[size_t(f)];
                if (!t)
                    continue;
                Row row = EarRow(ear, kThreshold);
                row[kColFrequency] = QString::number(kFrequencyHz[size_t(f)]);
                row[kColConduction] = QLatin1String(kConductionWords[size_t(conduction)]);
                row[kColMasking] = t->masked ? QStringLiteral("masked") : QStringLiteral("unmasked");
                row[kColNoResponse] = t->noResponse ? QStringLiteral("yes") : QStringLiteral("no");
                row[kColValue] = QString::number(t->level);
                // No response means the threshold lies above the level, hence ">", where the
                // computed figures use ">=".
                row[kColComparator] = t->noResponse ? QLatin1String(kAbove) : QString();
                row[kColUnit] = QLatin1String(kDbHl);
                Emit(row);
            }
        }
    }

    void LeftOut(const LeftOutPoint& point)
    {
        Row row = EarRow(point.ear, kLeftOut);
        // The point holds an index into the frequencies, not Hz, so it must lie from 0 to 10.
        row[kColFrequency] = QString::number(kFrequencyHz[size_t(point.frequency)]);
        row[kColValue] = QString::number(point.level);
        row[kColUnit] = QLatin1String(kDbHl);
        row[kColNote] = Text::LeftOut(point);
        Emit(row);
    }

    // Takes the row by value, with its ear, item and perhaps frequency already set, and completes
    // and emits it. Without a value, the value and comparator cells stay empty while unit,
    // frequencies and note are still written.
    void Figure(Row row, const std::optional<Range>& value, const char* unit, const std::vector<int>& frequencies,
                const QString& note)
    {
        row[kColNote] = note;
        if (value) {
            row[kColValue] = Bound(*value);
            row[kColComparator] = Comparator(*value);
            // Bounded on both sides: the value and comparator give the lower bound, the note the upper.
            if (!value->IsExact() && !std::isinf(value->low) && !std::isinf(value->high))
                row[kColNote] += QStringLiteral("%1at most %2")
                                     .arg(note.isEmpty() ? QString() : QStringLiteral("; "), Text::Number(value->high));
        }
        row[kColUnit] = QLatin1String(unit);
        row[kColFrequencies] = List(frequencies);
        Emit(row);
    }

    void Grade(Row row, const std::optional<GradeFigure>& grade, const QString& note)
    {
        if (grade) {
            // The flag is passed as false because the bound has its own column here.
            row[kColValue] = Text::Grade({grade->grade, false});
            row[kColComparator] = grade->atLeast ? QStringLiteral(">=") : QString();
        }
        row[kColFrequencies] = List({kGradeFrequencies.begin(), kGradeFrequencies.end()});
        row[kColNote] = note;
        // Bounded on both sides, as the figures: the worst grade it may be in the note.
        if (grade && grade->upTo)
            row[kColNote] += QStringLiteral("; at most ") + Text::Grade({*grade->upTo, false}).toLower();
        Emit(row);
    }

    void Figures(Ear ear)
    {
        const EarSummary& s = m_input.summary.Of(ear);
        for (const Average& average : s.averages)
            Figure(EarRow(ear, kAverage), average.value, kDbHl, average.frequencies, AverageNote(average));
        Grade(EarRow(ear, kGrade), s.grade, QStringLiteral("average ") + Text::AverageValue(s.gradeAverage));
        Figure(EarRow(ear, kHandicap), s.handicap, kPercent, s.handicapAverage.frequencies,
               QStringLiteral("average ") + Text::AverageValue(s.handicapAverage));
        for (int f = 0; f < Clinical::kFrequencies; ++f) {
            // Frequencies without a stored gap get no row, unlike the averages, which are written
            // even without a value.
            if (const auto& gap = s.gaps[size_t(f)]) {
                Row row = EarRow(ear, kGap);
                row[kColFrequency] = QString::number(kFrequencyHz[size_t(f)]);
                Figure(row, gap, kDb, {}, QString());
            }
        }
        Row type = EarRow(ear, kType);
        // Without a type the value stays empty, and the row is still written with the frequencies
        // and the note.
        if (s.type.type)
            type[kColValue] = Text::TypeName(*s.type.type);
        type[kColFrequencies] = List(s.type.frequencies);
        type[kColNote] = Text::Type(s.type) + QStringLiteral(". ") + Text::TypeRule(m_input.summary.settings);
        Emit(type);
    }

    void BothEars()
    {
        const BothEarsSummary& both = m_input.summary.both;
        const std::vector<std::vector<int>>& sets = m_input.summary.settings.averageSets;
        // The better averages are read by the index of the set. This holds because Summarize
        // stores the settings it used and makes one average per set, in order.
        for (size_t i = 0; i < sets.size(); ++i)
            Figure(NewRow(QLatin1String(kBothEars), kAverage), both.betterAverages[i], kDbHl, sets[i],
                   Text::AverageName(sets[i]) + QStringLiteral(" of the better ear per figure"));
        Grade(NewRow(QLatin1String(kBothEars), kGrade), both.grade,
              QStringLiteral("the better ear's grade, or unilateral"));
        Figure(NewRow(QLatin1String(kBothEars), kHandicap), both.handicap, kPercent,
               {kHandicapFrequencies.begin(), kHandicapFrequencies.end()},
               QStringLiteral("(5 x better ear + worse ear) / 6"));
    }

    static QString AverageNote(const Average& average)
    {
        const QString name = Text::AverageName(average.frequencies);
        // An average without a value has its text from AverageValue added after the name, since
        // the value cell is empty then.
        return average.value ? name : name + QStringLiteral(": ") + Text::AverageValue(average);
    }

    const CsvExport::Input& m_input;
    std::array<QString, kColDate + 1> m_patient;
    QString m_unreadDate;
    QByteArray m_out;
};

}

QByteArray CsvExport::Write(const Input& input)
{
    // A fresh writer for each call keeps the rows of one export out of the next.
    return CsvWriter(input).Write();
}
