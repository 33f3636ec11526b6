/*
 * Compares audit rows field by field, and turns event kinds into stored words and back through one
 * table, so that both directions agree. The words are also hashed into each row, so altering one
 * would break the rows that already hold it.
 */
#include "register/auditrecord.h"

#include <iterator>

namespace {

struct Word {
    AuditEvent::Kind kind;
    const char* word;
};

// The words the register keeps; a word once written is never changed.
const Word kWords[] = {
    {AuditEvent::Kind::Registered, "registered"},
    {AuditEvent::Kind::Opened, "opened"},
    {AuditEvent::Kind::Printed, "printed"},
    {AuditEvent::Kind::SavedPdf, "saved-pdf"},
    {AuditEvent::Kind::Exported, "exported"},
    {AuditEvent::Kind::Sent, "sent"},
    {AuditEvent::Kind::Restored, "restored"},
    {AuditEvent::Kind::Imported, "imported"},
    {AuditEvent::Kind::ConflictAnswered, "conflict-answered"},
    {AuditEvent::Kind::BackedUp, "backed-up"},
    {AuditEvent::Kind::BackupVerified, "backup-verified"},
    {AuditEvent::Kind::BackupRestored, "backup-restored"},
};

}

bool AuditRow::operator==(const AuditRow& other) const
{
    // The stored hashes are compared as they are, not recomputed: equal rows may both fail a check
    // of the chain.
    const AuditEvent& a = event;
    const AuditEvent& b = other.event;
    return seq == other.seq && a.kind == b.kind && a.examinationId == b.examinationId && a.version == b.version
        && a.sha256 == b.sha256 && a.target == b.target && a.detail == b.detail && a.at == b.at && a.osUser == b.osUser
        && a.host == b.host && a.kelVersion == b.kelVersion && dbRole == other.dbRole && prevHash == other.prevHash
        && hash == other.hash;
}

namespace AuditWords {

const char* KindWord(AuditEvent::Kind kind)
{
    for (const Word& w : kWords)
        if (w.kind == kind)
            return w.word;
    // A kind without an entry in the table gets this word, which KindOf cannot turn back, so a new
    // kind needs its entry there.
    return "unknown";
}

std::optional<AuditEvent::Kind> KindOf(const QString& word)
{
    for (const Word& w : kWords)
        if (word == QLatin1String(w.word))
            return w.kind;
    return std::nullopt;
}

}
