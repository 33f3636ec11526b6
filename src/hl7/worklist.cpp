/*
 * Holds the rules of the worklist that do not depend on how a store keeps it: searching, picking
 * orders and merging an incoming event into the list.
 */
#include "hl7/worklist.h"

#include <algorithm>

bool Hl7::WorklistOrder::Matches(const QString& text) const
{
    const QString t = text.trimmed();
    // An empty search shows every order.
    if (t.isEmpty())
        return true;
    const PatientFacts& p = order.patient;
    for (const QString& field : {p.family, p.name, p.number, order.placer, order.filler, order.ReferrerName()}) {
        if (field.contains(t, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::vector<Hl7::WorklistOrder> Hl7::Worklist::OpenOrders(QString& why) const
{
    std::vector<WorklistOrder> open = Orders(why);
    std::erase_if(open, [](const WorklistOrder& o) { return o.finished; });
    return open;
}

// An unfinished order wins at once, whatever its date. Among finished ones the date must match,
// and the last match is kept, which is the newest as the orders come oldest first.
std::optional<Hl7::WorklistOrder> Hl7::Worklist::StartedFor(const QString& patientNumber,
                                                            const QString& examinationDate, QString& why) const
{
    if (patientNumber.trimmed().isEmpty())
        return std::nullopt;
    std::optional<WorklistOrder> found;
    for (const WorklistOrder& o : Orders(why)) {
        if (!o.started || o.order.patient.number != patientNumber.trimmed())
            continue;
        if (!o.finished)
            return o;
        if (o.startedOn == examinationDate.trimmed())
            found = o;
    }
    return found;
}

void Hl7::ApplyEvent(std::vector<WorklistOrder>& orders, const IncomingEvent& event, const QDateTime& now)
{
    using Kind = IncomingEvent::Kind;
    // Either number is enough for a match, but empty ones never match each other.
    const auto sameOrder = [](const WorkOrder& a, const WorkOrder& b) {
        return (!a.placer.isEmpty() && a.placer == b.placer) || (!a.filler.isEmpty() && a.filler == b.filler);
    };
    if (event.kind == Kind::Demographics) {
        for (WorklistOrder& o : orders) {
            PatientFacts& p = o.order.patient;
            // A missing authority on either side does not prevent a match; two different ones do,
            // as they may give the same number to different patients.
            if (p.number == event.patient.number
                && (p.authority.isEmpty() || event.patient.authority.isEmpty()
                    || p.authority == event.patient.authority))
                p = event.patient;
        }
        return;
    }
    for (const WorkOrder& order : event.orders) {
        const auto it = std::find_if(orders.begin(), orders.end(),
                                     [&](const WorklistOrder& o) { return sameOrder(o.order, order); });
        if (event.kind == Kind::CancelledOrders) {
            if (it != orders.end())
                orders.erase(it);
        } else if (it != orders.end()) {
            // Only the order's content is replaced; when it was received and whether it was
            // started or finished stay.
            it->order = order;
        } else {
            // Added to the list being searched, so a repeat within the same event updates this
            // entry.
            orders.push_back({order, now, false});
        }
    }
}
