// An event for the audit trail that the register has not taken yet, as it is kept among the pending work until it is written.
#pragma once

#include "register/auditrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct PendingAudit {
    AuditEvent event;
    // The SHA-256 of the document the event is about, when the event does
    // not name its examination yet: the register finds the examination by it.
    QString documentSha;

    QByteArray Payload() const;
    // Nothing for bytes that are not a payload of this kind.
    static std::optional<PendingAudit> FromPayload(const QByteArray& payload);
};
