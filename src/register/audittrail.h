// The audit trail in the register: appending an event to the chain inside a change's own transaction, reading it back and checking it.
#pragma once

#include "register/auditchain.h"
#include "register/auditrecord.h"
#include "register/registerfault.h"

#include <QCoreApplication>

#include <vector>

class RegisterConnection;

class AuditTrail {
    Q_DECLARE_TR_FUNCTIONS(AuditTrail)
public:
    explicit AuditTrail(RegisterConnection& connection);

    // Appends the event at the chain's end. Runs inside the caller's
    // transaction, so that the event is written with the change it records or
    // not at all; the chain's head row is updated first, which makes every
    // other writer wait for this transaction (a row lock on the server, the
    // file's write lock). The row written is returned through written.
    bool Append(const AuditEvent& event, AuditRow* written = nullptr);
    // Appends in a transaction of its own: for reads (opened, printed, ...).
    bool Record(const AuditEvent& event, AuditRow* written = nullptr);

    // Every row in order, and the head the register keeps.
    bool ReadAll(std::vector<AuditRow>& rows, AuditChain::Mark& head);
    // The rows of these examinations, in order.
    bool ReadFor(const QStringList& examinationIds, std::vector<AuditRow>& rows);

    // The whole chain checked (fault set when it could not be read).
    AuditChain::Verdict Verify(std::span<const AuditChain::Mark> anchors, RegisterFault& fault);

    const RegisterFault& LastFault() const;

private:
    QString Role();

    RegisterConnection& m_connection;
    QString m_strRole;
    bool m_bRoleKnown = false;
};
