/*
 * Default behaviour built on Entries and Put alone, for stores where a whole round is claimed at
 * once; one that claims entry by entry has to override the virtual ones.
 */
#include "hl7/outbox.h"

std::optional<Hl7::OutboxEntry> Hl7::Outbox::Of(const QString& examination, QString& why) const
{
    for (const OutboxEntry& entry : Entries(why)) {
        if (entry.examination == examination)
            return entry;
    }
    return std::nullopt;
}

Hl7::Outbox::Take Hl7::Outbox::TakeForSending(const QString& controlId, OutboxEntry& entry, QString& why)
{
    // One round at a time holds the store (Claim): the entry only has to be read again.
    const std::vector<OutboxEntry> entries = Entries(why);
    for (const OutboxEntry& e : entries) {
        if (e.controlId != controlId)
            continue;
        if (e.state == OutboxEntry::State::Sent)
            return Take::Done;
        entry = e;
        return Take::Taken;
    }
    return Take::Done;
}

bool Hl7::Outbox::NoteOutcome(const OutboxEntry& entry, QString& why)
{
    return Put(entry, why);
}

std::optional<Hl7::OutboxEntry> Hl7::Outbox::AddOnce(const OutboxEntry& entry, bool& added, QString& why)
{
    added = false;
    QString readWhy;
    // An earlier entry counts in any state, Failed and Sent included: a second call for the same
    // examination leaves added false and returns the first entry with its control id.
    if (std::optional<OutboxEntry> earlier = Of(entry.examination, readWhy))
        return earlier;
    if (!Put(entry, why))
        return std::nullopt;
    added = true;
    return entry;
}
