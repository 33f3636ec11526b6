// `kel --send hl7 DOC.kel|FOLDER`, `kel --send-pending` and `kel --worklist`: the hospital link from the command line, without a window.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class QSettings;

namespace Hl7Command {

inline constexpr char kSendSwitch[] = "--send";
inline constexpr char kSendPendingSwitch[] = "--send-pending";
inline constexpr char kWorklistSwitch[] = "--worklist";

// Exit codes: every result acknowledged; some kept in the outbox (each with
// its reason); nothing could be done (the command line, no receiver set).
inline constexpr int kAllSent = 0;
inline constexpr int kSomeKept = 1;
inline constexpr int kCannot = 2;

// Whether the arguments (after the program's name) ask for one of the three.
bool Requested(const QStringList& args);

struct Places {
    QString workDir;    // the clinic's settings and pictures, for the printed form
    QString dataFolder; // the outbox and the worklist
};

// Runs the command: the link's settings from settings with KEL_HL7 over
// them; progress and reasons on err, the worklist on out.
std::optional<int> Run(const QStringList& args, const Places& places, QSettings& settings, std::FILE* out,
                       std::FILE* err);

}
