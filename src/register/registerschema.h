// The register's tables as data: the schema's steps, each a list of SQL statements, applied in order through a version table.
#pragma once

#include <span>

namespace RegisterSchema {

// One step of the schema: applying its statements takes a register from
// version - 1 to version.
struct Step {
    int version;
    std::span<const char* const> statements;
    // Statements only the one engine understands, run after the common ones.
    std::span<const char* const> fileStatements = {};
    std::span<const char* const> serverStatements = {};
};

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
