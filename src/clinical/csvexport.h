// One examination's thresholds and computed figures as CSV: one row per ear, frequency and kind of threshold, then the figures.
#pragma once

#include "clinical/clinicalsummary.h"

#include <QByteArray>
#include <QString>

class CCaseHistory;

namespace CsvExport {

struct Input {
    const Clinical::ClinicalSummary& summary;
    const CCaseHistory& history;
    QString document; // the document's file name, in the first column of every row
};

// UTF-8, a header line, then: every threshold that counts (right ear first,
// by frequency, air before bone), every plotted point left out and why, each
// ear's averages, WHO grade, handicap, air-bone gaps and type of loss, and
// the figures of both ears. Fields holding a comma, a quote or a line break
// are quoted; lines end with a line feed.
QByteArray Write(const Input& input);

}
