// The audit trail's hash chain as pure functions: the digest of a row and the check of a whole trail.
#pragma once

#include "register/auditrecord.h"

#include <QString>

#include <span>

namespace AuditChain {

// The bytes a row's hash is taken over: every field, each prefixed by its
// length, then the previous row's hash; so no two rows share them.
QByteArray Content(const AuditRow& row);
// SHA-256 of Content, lower-case hexadecimal.
QString HashOf(const AuditRow& row);

// Where the trail ends by the register's own account (its head row), or by
// a PC that wrote it (an anchor kept outside the register).
struct Mark {
    qint64 seq = 0;
    QString hash;
};

struct Verdict {
    bool intact = true;
    qint64 rows = 0;     // rows read
    qint64 firstBad = 0; // the first row found changed, removed or inserted
    QString reason;      // what is wrong there, in the user's language

    explicit operator bool() const { return intact; }
};

// Checks rows (ordered by seq) against each other, against the head the
// register keeps and against anchors written down elsewhere: a changed row no
// longer has its hash, a removed one leaves a gap or moves the head, an
// inserted one breaks the chain or leaves the head behind, and a rewritten
// chain no longer holds an anchor's hash.
Verdict Verify(std::span<const AuditRow> rows, const Mark& head, std::span<const Mark> anchors = {});

}
