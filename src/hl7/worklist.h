// The hospital's open orders for an audiogram, as they arrived: the worklist's entries and the interface any store of them offers.
#pragma once

#include "hl7/incomingmessage.h"

#include <QDateTime>

#include <optional>
#include <vector>

namespace Hl7 {

struct WorklistOrder {
    WorkOrder order;
    QDateTime received;
    bool started = false;  // an examination was begun from it
    QString startedOn;     // that examination's date, as its case history holds it
    bool finished = false; // its result is in the outbox: kept only so a corrected result carries its numbers
    QString row;           // the store's own name for it, if the store has one

    // What names the order: its placer and filler numbers.
    QString Key() const { return order.placer + u'|' + order.filler; }
    // Whether a case-insensitive text appears in its patient's names, number or order numbers.
    bool Matches(const QString& text) const;
};

class Worklist {
public:
    virtual ~Worklist() = default;
    // Oldest first, the finished ones included.
    virtual std::vector<WorklistOrder> Orders(QString& why) const = 0;
    // New orders added (one already there replaced, its start kept),
    // cancelled ones removed, demographics given to every order of the patient.
    virtual bool Apply(const IncomingEvent& event, const QDateTime& now, QString& why) = 0;
    // An examination of the date given was begun from the order.
    virtual bool Start(const QString& key, const QString& examinationDate, QString& why) = 0;
    // A finished order leaves the open list; it is forgotten a year after it came.
    virtual bool Finish(const QString& key, QString& why) = 0;

    // The orders not yet finished.
    std::vector<WorklistOrder> OpenOrders(QString& why) const;
    // The order an examination of this patient on this date was begun from,
    // if any: an open one, or a finished one of the same examination (whose
    // result then goes again, corrected).
    std::optional<WorklistOrder> StartedFor(const QString& patientNumber, const QString& examinationDate,
                                            QString& why) const;
};

// The change an event makes to a list of orders, as every store makes it.
void ApplyEvent(std::vector<WorklistOrder>& orders, const IncomingEvent& event, const QDateTime& now);

}
