// One event in an examination's life as the audit trail keeps it: what happened, to which examination, by whom and when.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

struct AuditEvent {
    // What happened. Kept in the register by the word of KindWord, never by number.
    enum class Kind {
        Registered,       // a new version of an examination was written
        Opened,           // a document was opened
        Printed,          // a form was printed (target: the form)
        SavedPdf,         // a form was saved as a PDF (target: the file)
        Exported,         // FHIR or CSV written (detail: the format; target: the file)
        Sent,             // sent to the hospital (target: the receiver)
        Restored,         // a version brought back from the register (target: the file)
        Imported,         // found in a folder and registered (target: the file)
        ConflictAnswered, // the answer to a conflicting save (detail: the answer)
        BackedUp,         // the whole register written to a backup (target: the file; sha256: the archive's)
        BackupVerified,   // a backup checked and found whole (target: the file)
        BackupRestored,   // an empty register filled from a backup (target: the file)
    };

    Kind kind = Kind::Opened;
    QString examinationId; // empty when the register does not know the examination
    int version = 0;       // the examination's version; 0 when unknown
    QString sha256;        // of the bytes involved (the document, the PDF, the export)
    QString target;        // a path, a form's name or a receiver
    QString detail;
    QDateTime at;       // UTC
    QString osUser;     // the operating-system user
    QString host;       // the PC
    QString kelVersion; // the program that recorded it
};

// An event as it stands in the trail: its place, the database role that
// wrote it, and the chain's two digests.
struct AuditRow {
    qint64 seq = 0;
    AuditEvent event;
    QString dbRole;   // the server's role; empty on the file register
    QString prevHash; // the previous row's hash; empty for the first row
    QString hash;     // SHA-256 of this row's content and prevHash

    bool operator==(const AuditRow& other) const;
};

namespace AuditWords {

// "registered", "opened", ... : the word the register keeps for a kind.
const char* KindWord(AuditEvent::Kind kind);
std::optional<AuditEvent::Kind> KindOf(const QString& word);

}
