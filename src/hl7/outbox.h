// The results not yet acknowledged by the hospital, kept until they are: the outbox's entries and the interface any store of them offers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace Hl7 {

struct OutboxEntry {
    enum class State { Waiting, Failed, Sent };

    QString controlId;   // MSH-10, the same at every try
    QString examination; // what the message is of: a second send of it adds nothing
    QString label;       // for the user: the patient and the document
    QString order;       // the worklist order it finishes, if any
    QDateTime created;
    State state = State::Waiting;
    QString reason; // why the last try failed
    int attempts = 0;
    QDateTime lastTry;
    QByteArray message;
};

// A store of entries. Every change is on the disk (or in the register) when
// the call returns true; false with the reason otherwise.
class Outbox {
public:
    virtual ~Outbox() = default;
    // In the order they were added.
    virtual std::vector<OutboxEntry> Entries(QString& why) const = 0;
    virtual bool Put(const OutboxEntry& entry, QString& why) = 0; // adds or replaces by control id
    virtual bool Remove(const QString& controlId, QString& why) = 0;
    // A sender's round begins: false when another Kel's round keeps this one
    // out (a store that claims entry by entry lets every round in).
    virtual bool Claim(QString& why) = 0;
    virtual void Release() = 0;

    // Whether an entry may be sent by this sender now, read afresh from the store.
    enum class Take { Taken, Busy, Done, Fault };
    // Taken: the entry, as the store holds it, is this sender's until its
    // outcome is noted; Busy: another sender has it; Done: acknowledged or
    // discarded meanwhile; Fault: the store cannot say (why).
    virtual Take TakeForSending(const QString& controlId, OutboxEntry& entry, QString& why);
    // Notes a try's outcome and gives the entry up. An acknowledged entry
    // stays acknowledged, and a discarded one does not come back.
    virtual bool NoteOutcome(const OutboxEntry& entry, QString& why);
    // Adds the entry unless the store holds one of the same examination;
    // the entry kept is given (the new one or the earlier), nothing on a fault.
    virtual std::optional<OutboxEntry> AddOnce(const OutboxEntry& entry, bool& added, QString& why);

    // The entry of an examination, if one was added.
    std::optional<OutboxEntry> Of(const QString& examination, QString& why) const;
};

}
