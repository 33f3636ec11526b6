// Writing examinations into the register: a new one, the next version of one with its version check, and a folder's files.
#pragma once

#include "register/auditrecord.h"

#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

class RegisterConnection;

// What became of one examination given to the register.
struct RegisterOutcome {
    enum class Result {
        Registered,   // added, or its next version written
        Unchanged,    // the register holds these very bytes as this version already
        AlreadyThere, // an import of a document whose SHA-256 the register knows
        Conflict,     // another PC saved the examination since this one knew it
        Failed,       // fault says why; nothing was written
    };
    Result result = Result::Failed;
    ExamVersion exam;  // the examination and the version it is at now
    ExamChange change; // a conflict: the version the register holds, and who saved it
    RegisterFault fault;
};

// Each call is one transaction on an open connection: all of it is written
// or nothing. Bound values only; nothing is written into a register of a
// newer schema.
class RegisterStore {
public:
    explicit RegisterStore(RegisterConnection& connection);

    // A new examination, version 1.
    RegisterOutcome Add(const ExamEntry& record);
    // The next version of the examination this PC knows at version known.
    // When the register holds another version (another PC saved it), nothing
    // is written: a Conflict. An examination that is no longer there is added anew.
    RegisterOutcome Update(const ExamEntry& record, const ExamVersion& known);
    // A document found in a folder: AlreadyThere when any version of any
    // examination has its SHA-256, else added.
    RegisterOutcome Import(const ExamEntry& record);
    // Several imports in one transaction; a fault fails all of them.
    std::vector<RegisterOutcome> ImportAll(std::span<const ExamEntry> records);

    // The examination and version that a document of this SHA-256 is, the
    // current version first; nothing when none is (or fault, when it could not be asked).
    std::optional<ExamVersion> Find(const QString& sha256, RegisterFault& fault);

    // The audit trail's row the last version written added (kept only once
    // its transaction is committed): its writer keeps where the trail stood.
    const std::optional<AuditRow>& LastAuditRow() const { return m_lastAudit; }

private:
    bool Writable(RegisterOutcome& outcome) const;
    bool InsertRows(const ExamEntry& record, RegisterOutcome& outcome);
    bool UpdateRows(const ExamEntry& record, const ExamVersion& known, RegisterOutcome& outcome);
    std::optional<QString> PatientOf(const ExamEntry& record);
    bool AddRevision(const ExamEntry& record, const ExamVersion& version);
    bool RefreshPatient(const QString& patientId);
    bool ReadChange(const QString& id, ExamChange& change, bool& exists);
    bool IsUnchanged(const ExamEntry& record, const ExamVersion& known, RegisterFault& fault);
    RegisterOutcome Failed() const;

    RegisterConnection& m_connection;
    bool m_bImporting = false; // the versions written are imports, for the audit trail
    std::optional<AuditRow> m_lastAudit;
    std::optional<AuditRow> m_writingAudit; // in the transaction under way
};
