// `kel --export fhir|csv SOURCE OUT`: exports a document, or every document below a folder, without a window.
#pragma once

#include "platform/messagepolicy.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class QSettings;

namespace ExportCommand {

// Exit codes: every document exported; some could not be (each listed with
// its reason); nothing could be done (the command line or the output folder).
inline constexpr int kExported = 0;
inline constexpr int kSomeFailed = 1;
inline constexpr int kUsageError = 2;

// Before the application exists: an export runs without a display on a
// machine that has none, and nobody is there to answer a message box, so its
// messages take this route.
MessageRoute PrepareUnattended();

// Runs the export the arguments (after the program's name) ask for: the
// clinical settings from settings, the clinic's files from the working
// directory; progress and failures on err. Nothing when no export is asked for.
std::optional<int> Run(const QStringList& args, const QString& strWorkDir, QSettings& settings, std::FILE* err);

}
