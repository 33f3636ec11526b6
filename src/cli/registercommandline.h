// `kel --register FOLDER...` and `kel --patients TEXT`: the register from the command line, without a window.
#pragma once

#include "app/commandline.h"
#include "clinical/clinicalsettings.h"
#include "register/registerconfig.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class RegisterConnection;

namespace RegisterCommandLine {

// The exit codes.
inline constexpr int kDone = 0;
inline constexpr int kSomeRefused = 1; // --register: files not registered; --patients: nobody found
inline constexpr int kCannot = 2;      // the register cannot be used, or the command line is wrong

// Opens the register for a command, asking for a password on the terminal
// once when the server wants one; the fault, if any, is said on err. A
// register of a newer schema is enough for reading (bWriting false).
bool Open(RegisterConnection& connection, RegisterConfig& config, std::FILE* err, bool bWriting);

// Runs --register, --patients or one of the audit trail's and backups'
// commands (the first argument, as the command line's table found it) with
// the register KEL_REGISTER or the settings name, and gives its exit code.
// Makes its own core application; needs no display.
int Run(int argc, char** argv, CCommandLineInfo::Program command);

// Registers every ".kel" below the folders: a progress line and each refused
// file with its reason on err, then how many were registered, already there
// and refused. The figures are computed under the clinic's settings.
int Import(const QStringList& folders, RegisterConfig config, const Clinical::ClinicalSettings& clinical,
           std::FILE* err);
// One line per examination of every patient matching, as the Patients
// window's search finds them: family, name, number, the examination's date
// and its file, separated by tabs.
int Patients(const QString& typed, RegisterConfig config, std::FILE* out, std::FILE* err);

}
