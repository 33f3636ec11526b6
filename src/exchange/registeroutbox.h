// The hospital link's outbox in the register, so that any PC of the clinic sends a waiting result and each is sent by one PC at a time.
#pragma once

#include "hl7/outbox.h"

class RegisterConnection;

// Each entry is claimed in a short transaction before it is sent (the row
// locked, SKIP LOCKED, on the server; the file locked for writing): the
// claim names this sender and lasts, by the register's clock, the send's
// deadline and a margin. Another PC skips a claimed entry; a claim whose
// sender died runs out and the entry goes again with its control id.
class RegisterOutbox final : public Hl7::Outbox {
public:
    // The connection is the caller's, used on the caller's thread; it is
    // opened when a call needs it. sendMs bounds one send of an entry.
    RegisterOutbox(RegisterConnection& connection, int sendMs);

    std::vector<Hl7::OutboxEntry> Entries(QString& why) const override;
    bool Put(const Hl7::OutboxEntry& entry, QString& why) override;
    bool Remove(const QString& controlId, QString& why) override;
    // Every round may run: entries are claimed one by one.
    bool Claim(QString& why) override;
    void Release() override;
    Take TakeForSending(const QString& controlId, Hl7::OutboxEntry& entry, QString& why) override;
    bool NoteOutcome(const Hl7::OutboxEntry& entry, QString& why) override;
    std::optional<Hl7::OutboxEntry> AddOnce(const Hl7::OutboxEntry& entry, bool& added, QString& why) override;

    // Moves the entries of a store of files into the register, each removed
    // there once the register holds it (or one of the same examination).
    // How many were moved; why names what was not.
    int TakeOver(Hl7::Outbox& files, QString& why);

    // This sender's name in its claims: the user, the PC and a number of this outbox.
    const QString& Sender() const { return m_sender; }

private:
    bool Ready(QString& why) const;
    QString Fault() const;
    std::optional<Take> Claimed(const QString& controlId, Hl7::OutboxEntry& entry);

    RegisterConnection& m_connection;
    int m_claimMs;
    QString m_sender;
};
