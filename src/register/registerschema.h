// The register's tables as data: the schema's steps, each a list of SQL statements, applied in order through a version table.
#pragma once

#include <span>

namespace RegisterSchema {

// One step of the schema: applying its statements takes a register from
// version - 1 to version. Statements only one engine understands follow the
// common ones; when optional, a failure of them (an engine built without
// them, a server where the login may not add an extension) leaves the step
// applied without them, and the register works without what they make.
struct Step {
    int version;
    std::span<const char* const> statements;
    // Statements only the one engine understands, run after the common ones.
    std::span<const char* const> fileStatements = {};
    std::span<const char* const> serverStatements = {};
    bool engineOptional = false;
};

// The search's trigram index: a table of the file register's, an index of the
// server's. A register without it is searched by reading the patients in order.
inline constexpr char kFileSearchIndex[] = "kel_patient_trigram";
inline constexpr char kServerSearchIndex[] = "kel_patient_trigram";
// What the file's index is made of (kel_patient_row, the trigram table and
// the full-text engine's own tables named after it): made from kel_patient by
// its triggers, so no data of the register's; a copy of the register makes
// them anew from the patients it is given.
inline constexpr char kSearchIndexRows[] = "kel_patient_row";
bool IsSearchIndexTable(const char* table);
// The step that makes it, tried again at each opening of a register without it.
inline constexpr int kSearchIndexVersion = 5;

// The version table: one row per step applied, so that the register's
// version is the greatest there. Made before the first step, if missing.
inline constexpr char kVersionTable[] = "kel_schema";
extern const char* const kCreateVersionTable;

// Brings every patient's count of examinations and their most recent one
// (by when it came into being) up to date from the examinations; with
// " WHERE id = ?" added, one patient's. The store then takes the most recent
// by the day typed on it, which SQL cannot read in the Solar Hijri calendar.
inline constexpr char kRefreshPatients[] =
    "UPDATE kel_patient SET"
    " examinations = (SELECT COUNT(*) FROM kel_examination e WHERE e.patient_id = kel_patient.id),"
    " last_created_at = COALESCE((SELECT MAX(e.created_at) FROM kel_examination e"
    " WHERE e.patient_id = kel_patient.id), ''),"
    " last_date = COALESCE((SELECT e.exam_date FROM kel_examination e WHERE e.patient_id = kel_patient.id"
    " ORDER BY e.created_at DESC, e.id DESC LIMIT 1), '')";

// Every step, oldest first; the last one's version is the schema Kel writes.
std::span<const Step> Steps();
int CurrentVersion();

}
