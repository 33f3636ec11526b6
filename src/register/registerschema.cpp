#include "register/registerschema.h"

#include <cstring>

// The same statements run on SQLite and on PostgreSQL: only types and forms
// both understand (TEXT, INTEGER, BYTEA; keys made by Kel,
// never by the engine). Times are UTC texts "yyyy-MM-ddTHH:mm:ss.zzzZ", which
// sort as times do.

namespace {

// 1: patients, their examinations with the whole documents, and every
// version's SHA-256, by which a file opened anywhere is known again.
const char* const kVersion1[] = {
    "CREATE TABLE kel_patient ("
    " id TEXT PRIMARY KEY,"
    " patient_key TEXT NOT NULL UNIQUE,"
    " search_text TEXT NOT NULL,"
    " family TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " number TEXT NOT NULL)",
    "CREATE TABLE kel_examination ("
    " id TEXT PRIMARY KEY,"
    " patient_id TEXT NOT NULL REFERENCES kel_patient (id),"
    " version INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " family TEXT NOT NULL,"
    " number TEXT NOT NULL,"
    " sex TEXT NOT NULL,"
    " age TEXT NOT NULL,"
    " exam_date TEXT NOT NULL,"
    " audiologist TEXT NOT NULL,"
    " referral TEXT NOT NULL,"
    " path TEXT NOT NULL,"
    " path_name BYTEA NOT NULL,"
    " host TEXT NOT NULL,"
    " document BYTEA NOT NULL,"
    " sha256 TEXT NOT NULL,"
    " created_at TEXT NOT NULL,"
    " saved_at TEXT NOT NULL,"
    " saved_by TEXT NOT NULL)",
    "CREATE INDEX kel_examination_patient ON kel_examination (patient_id, created_at)",
    "CREATE TABLE kel_revision ("
    " examination_id TEXT NOT NULL REFERENCES kel_examination (id),"
    " version INTEGER NOT NULL,"
    " sha256 TEXT NOT NULL,"
    " saved_at TEXT NOT NULL,"
    " saved_by TEXT NOT NULL,"
    " host TEXT NOT NULL,"
    " path TEXT NOT NULL,"
    " PRIMARY KEY (examination_id, version))",
    "CREATE INDEX kel_revision_sha ON kel_revision (sha256)",
};

// 2: the figures computed from the thresholds, as texts since a figure may
// be a bound: the pure-tone averages, the grades of each ear and of both, the
// type of loss.
const char* const kVersion2[] = {
    "ALTER TABLE kel_examination ADD COLUMN average_right TEXT",
    "ALTER TABLE kel_examination ADD COLUMN average_left TEXT",
    "ALTER TABLE kel_examination ADD COLUMN grade_right TEXT",
    "ALTER TABLE kel_examination ADD COLUMN grade_left TEXT",
    "ALTER TABLE kel_examination ADD COLUMN grade_better TEXT",
    "ALTER TABLE kel_examination ADD COLUMN loss_right TEXT",
    "ALTER TABLE kel_examination ADD COLUMN loss_left TEXT",
};

// 3: what the Patients window lists kept with each patient, so that a search
// reads the patients alone; the search scans one index, in the list's order,
// that holds all it reads.
const char* const kVersion3[] = {
    "ALTER TABLE kel_patient ADD COLUMN examinations INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE kel_patient ADD COLUMN last_created_at TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE kel_patient ADD COLUMN last_date TEXT NOT NULL DEFAULT ''",
    RegisterSchema::kRefreshPatients,
    "CREATE INDEX kel_patient_list ON kel_patient (patient_key, search_text, id, name, family, number,"
    " examinations, last_date, last_created_at)",
};

// 4: the audit trail: one row per event in an examination's life, each
// with the SHA-256 of its content and of the row before it, and a head row
// that every writer updates first, so that appends queue one behind the other
// and the chain's end is known. Rows are only ever added: the engines refuse
// to change or remove them.
const char* const kVersion4[] = {
    "CREATE TABLE kel_audit ("
    " seq INTEGER PRIMARY KEY,"
    " at TEXT NOT NULL,"
    " os_user TEXT NOT NULL,"
    " host TEXT NOT NULL,"
    " db_role TEXT NOT NULL,"
    " event TEXT NOT NULL,"
    " examination_id TEXT NOT NULL,"
    " version INTEGER NOT NULL,"
    " sha256 TEXT NOT NULL,"
    " target TEXT NOT NULL,"
    " detail TEXT NOT NULL,"
    " kel_version TEXT NOT NULL,"
    " prev_hash TEXT NOT NULL,"
    " hash TEXT NOT NULL)",
    "CREATE INDEX kel_audit_examination ON kel_audit (examination_id, seq)",
    "CREATE TABLE kel_audit_head (id INTEGER PRIMARY KEY, seq INTEGER NOT NULL, hash TEXT NOT NULL)",
    "INSERT INTO kel_audit_head (id, seq, hash) VALUES (1, 0, '')",
};
const char* const kVersion4File[] = {
    "CREATE TRIGGER kel_audit_no_update BEFORE UPDATE ON kel_audit"
    " BEGIN SELECT RAISE(ABORT, 'the audit trail is kept as written'); END",
    "CREATE TRIGGER kel_audit_no_delete BEFORE DELETE ON kel_audit"
    " BEGIN SELECT RAISE(ABORT, 'the audit trail is kept as written'); END",
};
const char* const kVersion4Server[] = {
    "CREATE OR REPLACE FUNCTION kel_audit_refuse() RETURNS trigger LANGUAGE plpgsql AS"
    " $$ BEGIN RAISE EXCEPTION 'the audit trail is kept as written'; END $$",
    "CREATE TRIGGER kel_audit_append_only BEFORE UPDATE OR DELETE ON kel_audit"
    " FOR EACH ROW EXECUTE FUNCTION kel_audit_refuse()",
    "CREATE TRIGGER kel_audit_no_truncate BEFORE TRUNCATE ON kel_audit"
    " FOR EACH STATEMENT EXECUTE FUNCTION kel_audit_refuse()",
    // The PCs' roles may add and read rows; changing them is for nobody.
    "REVOKE UPDATE, DELETE, TRUNCATE ON kel_audit FROM PUBLIC",
};

// 5: the search's trigram index, so that a word of three letters or more is
// found among a million examinations without reading the patients in order.
// The file's is a full-text table of trigrams over a narrow table of each
// patient's key and search text, numbered by a key of its own (a rowid of
// kel_patient's may change at a VACUUM) and kept by triggers; the server's is
// pg_trgm's GIN index, when the extension can be made. Both index the text
// exactly as it is kept: the search still compares each match as it always
// did, so what is found does not change.
const char* const kVersion5File[] = {
    "CREATE TABLE kel_patient_row (row INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, patient_key TEXT NOT NULL,"
    " search_text TEXT NOT NULL)",
    "CREATE VIRTUAL TABLE kel_patient_trigram USING fts5 (search_text, content = 'kel_patient_row',"
    " content_rowid = 'row', tokenize = 'trigram', detail = none)",
    "INSERT INTO kel_patient_row (id, patient_key, search_text) SELECT id, patient_key, search_text FROM kel_patient",
    "INSERT INTO kel_patient_trigram (kel_patient_trigram) VALUES ('rebuild')",
    "CREATE TRIGGER kel_patient_trigram_insert AFTER INSERT ON kel_patient BEGIN"
    " INSERT INTO kel_patient_row (id, patient_key, search_text) VALUES (new.id, new.patient_key, new.search_text);"
    " INSERT INTO kel_patient_trigram (rowid, search_text) SELECT row, search_text FROM kel_patient_row"
    " WHERE id = new.id; END",
    "CREATE TRIGGER kel_patient_trigram_delete AFTER DELETE ON kel_patient BEGIN"
    " INSERT INTO kel_patient_trigram (kel_patient_trigram, rowid, search_text)"
    " SELECT 'delete', row, search_text FROM kel_patient_row WHERE id = old.id;"
    " DELETE FROM kel_patient_row WHERE id = old.id; END",
    "CREATE TRIGGER kel_patient_trigram_update AFTER UPDATE OF id, patient_key, search_text ON kel_patient"
    " WHEN old.id IS NOT new.id OR old.patient_key IS NOT new.patient_key OR old.search_text IS NOT new.search_text"
    " BEGIN"
    " INSERT INTO kel_patient_trigram (kel_patient_trigram, rowid, search_text)"
    " SELECT 'delete', row, search_text FROM kel_patient_row WHERE id = old.id;"
    " UPDATE kel_patient_row SET id = new.id, patient_key = new.patient_key, search_text = new.search_text"
    " WHERE id = old.id;"
    " INSERT INTO kel_patient_trigram (rowid, search_text) SELECT row, search_text FROM kel_patient_row"
    " WHERE id = new.id; END",
};
// Made once at the step (no statement time-out: the index of a large register
// takes longer), it locks the patients against writes while it is built.
const char* const kVersion5Server[] = {
    "SET LOCAL statement_timeout = 0",
    "CREATE EXTENSION IF NOT EXISTS pg_trgm",
    "CREATE INDEX IF NOT EXISTS kel_patient_trigram ON kel_patient USING gin (search_text gin_trgm_ops)",
};

// 6: the report kept with the examination, as the file beside the document
// holds it (NULL: registered without one), so that a restored examination
// comes back with its report.
const char* const kVersion6[] = {
    "ALTER TABLE kel_examination ADD COLUMN report BYTEA",
};

// 7: the hospital link's outbox and worklist, shared by the clinic's PCs.
// An entry is sent by one PC at a time: the one whose claim (its name and
// until when, by the register's clock) stands. Orders are named by Kel's own
// row id, as the hospital may give an order's filler number only later.
const char* const kVersion7[] = {
    "CREATE TABLE kel_hl7_outbox ("
    " control_id TEXT PRIMARY KEY,"
    " examination TEXT NOT NULL UNIQUE,"
    " label TEXT NOT NULL,"
    " order_key TEXT NOT NULL,"
    " created_at TEXT NOT NULL,"
    " state TEXT NOT NULL,"
    " reason TEXT NOT NULL,"
    " attempts INTEGER NOT NULL,"
    " last_try TEXT NOT NULL,"
    " message BYTEA NOT NULL,"
    " claimed_by TEXT NOT NULL,"
    " claimed_until TEXT NOT NULL)",
    "CREATE INDEX kel_hl7_outbox_created ON kel_hl7_outbox (created_at, control_id)",
    "CREATE TABLE kel_hl7_worklist ("
    " id TEXT PRIMARY KEY,"
    " placer TEXT NOT NULL,"
    " filler TEXT NOT NULL,"
    " ordered TEXT NOT NULL,"
    " service TEXT NOT NULL,"
    " referrer TEXT NOT NULL,"
    " number TEXT NOT NULL,"
    " authority TEXT NOT NULL,"
    " family TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " sex TEXT NOT NULL,"
    " birth_date TEXT NOT NULL,"
    " received_at TEXT NOT NULL,"
    " started INTEGER NOT NULL,"
    " started_on TEXT NOT NULL,"
    " finished INTEGER NOT NULL)",
    "CREATE INDEX kel_hl7_worklist_received ON kel_hl7_worklist (received_at, id)",
};

const RegisterSchema::Step kSteps[] = {
    {1, kVersion1},
    {2, kVersion2},
    {3, kVersion3},
    {4, kVersion4, kVersion4File, kVersion4Server},
    {5, {}, kVersion5File, kVersion5Server, true},
    {6, kVersion6},
    {7, kVersion7},
};

}

namespace RegisterSchema {

const char* const kCreateVersionTable = "CREATE TABLE IF NOT EXISTS kel_schema ("
                                        " version INTEGER PRIMARY KEY,"
                                        " applied_at TEXT NOT NULL,"
                                        " applied_by TEXT NOT NULL)";

bool IsSearchIndexTable(const char* table)
{
    return std::strcmp(table, kSearchIndexRows) == 0
        || std::strncmp(table, kFileSearchIndex, std::strlen(kFileSearchIndex)) == 0;
}

std::span<const Step> Steps()
{
    return kSteps;
}

int CurrentVersion()
{
    return kSteps[std::size(kSteps) - 1].version;
}

}
