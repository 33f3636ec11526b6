// The clinical summary's words and numbers as the panel, the exports and the patients' register show them.
#pragma once

#include "clinical/clinicalsummary.h"

#include <QString>
#include <QStringList>

namespace Clinical {

// What every place that shows the figures heads them with.
inline constexpr char kHeading[] = QT_TRANSLATE_NOOP("SummaryText", "Computed by Kel from the plotted thresholds");

namespace Text {

// Who reads a text: a record (the FHIR bundle, the CSV file, the patients'
// register) keeps the English words whatever the interface's language; a
// window shows them in the interface's language.
enum class For { Record, Window };

// kHeading for the reader.
QString Heading(For reader = For::Record);

// Up to two decimals, no trailing zeros: "38.75", "20", "56.67".
QString Number(double value);
// A range as a figure: "38.75", "≥ 46.25" (a lower bound), "≤ 15" (an upper bound), "[61.25, 68.75]" (both).
QString Figure(Range range);
// "500/1000/2000 Hz".
QString Frequencies(const std::vector<int>& hz, For reader = For::Record);
QString Frequencies(std::span<const int> hz, For reader = For::Record);

QString EarName(Ear ear, For reader = For::Record);  // "Right", "Left"
QString EarLabel(Ear ear, For reader = For::Record); // "Right ear", "Left ear"
// "Air conduction", "Bone conduction"
QString ConductionName(Conduction conduction, For reader = For::Record);
// "Moderate", "≥ Moderate", "Moderately severe to severe", "Unilateral"
QString Grade(const GradeFigure& grade, For reader = For::Record);
QString TypeName(LossType type, For reader = For::Record); // "Sensorineural"
QString LeftOutReason(Clinical::LeftOutReason reason, For reader = For::Record);
// "Right ear, 500 Hz, 40 dB, symbol S: sound field, not one ear's threshold".
QString LeftOut(const LeftOutPoint& point, For reader = For::Record);
// The same for many points, one line for each ear, symbol and reason:
// "Left out, right ear, symbol Δ at 500 Hz 100 dB, 1000 Hz 105 dB: the third series, ...".
QStringList LeftOutLines(const std::vector<LeftOutPoint>& points, For reader = For::Record);
// A grade or type of loss as a record holds it ("≥ Moderate", "Mixed"), for a
// window; a text that is neither stays as it is.
QString ShownWord(const QString& recorded);

// "Pure-tone average 500/1000/2000 Hz", "High-frequency average 2000/3000/4000 Hz".
QString AverageName(const std::vector<int>& frequencies, For reader = For::Record);
// The name without the frequencies: "Pure-tone average".
QString AverageKind(const std::vector<int>& frequencies, For reader = For::Record);
// Why an average has no value: "no air-conduction threshold at 4000 Hz".
QString Missing(const Average& average, Conduction conduction, For reader = For::Record);
// "28.75 dB", or "none: no air conduction threshold at 4000 Hz".
QString AverageValue(const Average& average, Conduction conduction = Conduction::Air, For reader = For::Record);
// The type of loss, or why there is none.
QString Type(const TypeFigure& type, For reader = For::Record);
// How the type of loss is decided, with the settings' limits.
QString TypeRule(const ClinicalSettings& settings, For reader = For::Record);
// What the marks and the "both ears" figures mean.
QStringList Legend(For reader = For::Record);
// What an export says of a case history's date it cannot read: "The case
// history's date "13/13/1405" is not a date ...".
QString UnreadDate(const QString& typed, For reader = For::Record);
// The whole summary as lines of text: the heading, each ear, both ears,
// the points left out and how the type of loss is decided.
QStringList Lines(const ClinicalSummary& summary, For reader = For::Record);

}

// The figures a list of patients shows, as texts; empty where there is no figure.
struct SummaryColumns {
    QString average[2]; // 500/1000/2000/4000 Hz air conduction, right and left
    QString grade[2];   // WHO 2021
    QString betterEarGrade;
    QString type[2];
};
SummaryColumns Columns(const ClinicalSummary& summary);

}
