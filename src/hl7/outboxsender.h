// Works the outbox: adds an examination's result once, and sends every entry not yet acknowledged with its own control id until the receiver acknowledges it.
#pragma once

#include "hl7/mllpconnection.h"
#include "hl7/outbox.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

namespace Hl7 {

// Adds the entry unless the outbox already holds one of the same
// examination; gives the entry that is kept (the new one or the earlier).
std::optional<OutboxEntry> Enqueue(Outbox& outbox, const OutboxEntry& entry, bool& added, QString& why);

struct SendReport {
    int sent = 0;
    std::vector<OutboxEntry> kept; // each with its reason
    QString why;                   // why nothing could be tried (the outbox unreadable, another sender)
    bool AllSent() const { return kept.empty() && why.isEmpty(); }
};

using ConnectionMaker = std::function<std::unique_ptr<Mllp::Connection>()>;

// Sends every waiting and failed entry, oldest first; each outcome is on
// the disk before the next is sent. onEntry hears of each entry tried;
// keepGoing, asked before each, stops the round when it says no (the program ends).
SendReport SendPending(Outbox& outbox, const ConnectionMaker& connect, int deadlineMs,
                       const std::function<void(const OutboxEntry&)>& onEntry = {},
                       const std::function<bool()>& keepGoing = {});

}
