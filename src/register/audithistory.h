// What the audit trail tells the windows: one examination's history (its versions and the events about it) and when the register was last backed up.
#pragma once

#include "register/auditrecord.h"
#include "register/registerfault.h"

#include <QDateTime>
#include <QString>

#include <vector>

class RegisterConnection;

// One line of an examination's history: a version saved, or an event.
struct HistoryEntry {
    QDateTime at; // UTC
    QString who;  // user@host
    AuditEvent::Kind kind = AuditEvent::Kind::Registered;
    int version = 0;
    QString target; // the file, the form, the receiver
    QString detail;
};

// The newest backup the trail records, and the newest one checked.
struct BackupTimes {
    QDateTime lastBackup;   // invalid: none recorded
    QDateTime lastVerified; // invalid: none recorded
};

namespace AuditHistory {

// The examination's versions and events, oldest first. A version saved
// before the register kept an audit trail is read from the versions' own
// table, so that no version is missing.
std::vector<HistoryEntry> Read(RegisterConnection& connection, const QString& examinationId, RegisterFault& fault);
BackupTimes LastBackups(RegisterConnection& connection, RegisterFault& fault);

}
