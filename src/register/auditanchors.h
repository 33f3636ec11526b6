// Marks of the audit trail kept on this PC, outside the register: where the chain stood when this PC last wrote to it, so that a chain rewritten since shows.
#pragma once

#include "register/auditchain.h"
#include "register/registerconfig.h"

#include <QString>

#include <vector>

namespace AuditAnchors {

// The user's data folder's "kel/audit-anchors" (beside the register file
// when nothing else is said).
QString DefaultFile();
// The marks kept for this register, oldest first.
std::vector<AuditChain::Mark> Read(const QString& file, const RegisterConfig& config);
// Adds a mark for this register, keeping the most recent few; written
// crash-safely, readable by the user only. False when it cannot be written.
bool Remember(const QString& file, const RegisterConfig& config, const AuditChain::Mark& mark);

}
