// The clinical summary's words and numbers as the panel, the exports and the patients' register show them.
#pragma once

#include "clinical/clinicalsummary.h"

#include <QString>
#include <QStringList>

namespace Clinical {

// What every place that shows the figures heads them with.
inline constexpr char kHeading[] = "Computed by Kel from the plotted thresholds";

namespace Text {

// Up to two decimals, no trailing zeros: "38.75", "20", "56.67".
QString Number(double value);
// A range as a figure: "38.75", "≥ 46.25" (a lower bound), "≤ 15" (an upper bound).
QString Figure(Range range);
// "500/1000/2000 Hz".
QString Frequencies(const std::vector<int>& hz);
QString Frequencies(std::span<const int> hz);

QString EarName(Ear ear);          // "Right", "Left"
QString EarLabel(Ear ear);         // "Right ear", "Left ear"
QString ConductionName(Conduction conduction); // "Air conduction", "Bone conduction"
QString Grade(const GradeFigure& grade);      // "Moderate", "≥ Moderate", "Unilateral"
QString TypeName(LossType type);              // "Sensorineural"
QString LeftOutReason(Clinical::LeftOutReason reason);
// "Right ear, 500 Hz, 40 dB, symbol S: sound field, not one ear's threshold".
QString LeftOut(const LeftOutPoint& point);
// The same for many points, one line for each ear, symbol and reason:
// "Left out, right ear, symbol Δ at 500 Hz 100 dB, 1000 Hz 105 dB: the third series, ...".
QStringList LeftOutLines(const std::vector<LeftOutPoint>& points);

// "Pure-tone average 500/1000/2000 Hz", "High-frequency average 2000/3000/4000 Hz".
QString AverageName(const std::vector<int>& frequencies);
// The name without the frequencies: "Pure-tone average".
QString AverageKind(const std::vector<int>& frequencies);
// Why an average has no value: "no air-conduction threshold at 4000 Hz".
QString Missing(const Average& average, Conduction conduction);
// "28.75 dB", or "none: no air conduction threshold at 4000 Hz".
QString AverageValue(const Average& average, Conduction conduction = Conduction::Air);
// The type of loss, or why there is none.
QString Type(const TypeFigure& type);
// How the type of loss is decided, with the settings' limits.
QString TypeRule(const ClinicalSettings& settings);
// What the marks and the "both ears" figures mean.
QStringList Legend();
// The whole summary as lines of text: the heading, each ear, both ears,
// the points left out and how the type of loss is decided.
QStringList Lines(const ClinicalSummary& summary);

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
