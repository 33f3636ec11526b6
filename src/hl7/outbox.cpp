#include "hl7/outbox.h"

std::optional<Hl7::OutboxEntry> Hl7::Outbox::Of(const QString& examination, QString& why) const
{
    for (const OutboxEntry& entry : Entries(why)) {
        if (entry.examination == examination)
            return entry;
    }
    return std::nullopt;
}
