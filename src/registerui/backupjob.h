// A backup of the register made from the windows: written and then checked, on a thread of its own, with a connection of its own.
#pragma once

#include "register/registerbackup.h"
#include "register/registerconfig.h"

#include <QCoreApplication>
#include <QString>

namespace BackupJob {

struct Outcome {
    bool written = false;  // the archive is in place under its name
    bool verified = false; // and it was read back whole and restores
    QString sha256;        // of the archive written
    BackupManifest manifest;
    QString error; // the first fault, in the user's language
};

// Writes the backup (a temporary file renamed into place) from one
// snapshot of the register, then checks every sum and that it restores into
// a scratch register. Runs off the window's thread: it waits on the register.
Outcome Run(const RegisterConfig& config, const QString& file, const QString& connectionName);

}
