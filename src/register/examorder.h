// The order of a patient's examinations in time: the day typed on the case history, read in either calendar, then when each came into being.
#pragma once

#include <QDateTime>
#include <QString>

namespace ExamOrder {

// A text that sorts as the examinations happened: the day typed on the case
// history (a Solar Hijri date read as the day it is), or where the typed
// text is no date, the local day the examination came into being; then the
// moment it came into being, which orders two examinations of one day.
QString Key(const QString& typedDate, const QDateTime& createdAt);

}
