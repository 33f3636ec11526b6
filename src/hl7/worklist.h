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
    bool started = false; // an examination was begun from it

    // What names the order: its placer and filler numbers.
    QString Key() const { return order.placer + u'|' + order.filler; }
    // Whether a case-insensitive text appears in its patient's names, number or order numbers.
    bool Matches(const QString& text) const;
};

class Worklist {
public:
    virtual ~Worklist() = default;
    // Oldest first.
    virtual std::vector<WorklistOrder> Orders(QString& why) const = 0;
    // New orders added (one already there replaced, its start kept),
    // cancelled ones removed, demographics given to every order of the patient.
    virtual bool Apply(const IncomingEvent& event, const QDateTime& now, QString& why) = 0;
    virtual bool Start(const QString& key, QString& why) = 0;
    // A finished order leaves the list.
    virtual bool Finish(const QString& key, QString& why) = 0;

    // The order an examination of this patient was begun from, if any.
    std::optional<WorklistOrder> StartedFor(const QString& patientNumber, QString& why) const;
};

// The change an event makes to a list of orders, as every store makes it.
void ApplyEvent(std::vector<WorklistOrder>& orders, const IncomingEvent& event, const QDateTime& now);

}
