// `kel --audit`, `--audit-verify`, `--backup`, `--backup-verify` and `--restore`: the audit trail and the register's backups from the command line.
#pragma once

#include "register/registerconfig.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace AuditCommandLine {

inline constexpr char kAuditSwitch[] = "--audit";
inline constexpr char kAuditVerifySwitch[] = "--audit-verify";
inline constexpr char kBackupSwitch[] = "--backup";
inline constexpr char kBackupVerifySwitch[] = "--backup-verify";
inline constexpr char kRestoreSwitch[] = "--restore";

// The exit codes.
inline constexpr int kDone = 0;
inline constexpr int kFault = 1;  // the trail or the backup is not whole, or could not be made
inline constexpr int kCannot = 2; // the register cannot be used, or the command line is wrong

// Whether the first argument is one of these switches.
bool Requested(int argc, char** argv);
// Runs the command with the register KEL_REGISTER or the settings name.
int Run(const QString& command, const QStringList& operands, RegisterConfig config, std::FILE* out, std::FILE* err);

// The events of every patient matching typed (all events when it is empty),
// one a line: time, user@host, event, family, name, number, examination
// version, target; separated by tabs.
int Audit(const QString& typed, RegisterConfig config, std::FILE* out, std::FILE* err);
// Checks the whole chain against itself, its head and this PC's anchors.
int AuditVerify(RegisterConfig config, const QString& anchorsFile, std::FILE* out, std::FILE* err);
int Backup(const QString& file, RegisterConfig config, std::FILE* out, std::FILE* err);
int BackupVerify(const QString& file, RegisterConfig config, std::FILE* out, std::FILE* err);
int Restore(const QString& file, RegisterConfig config, std::FILE* out, std::FILE* err);

}
