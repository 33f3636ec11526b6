// Every dialog of the program, each made fresh for a check, with its caption.
#pragma once

#include "dialogchecks.h"

#include <QString>

#include <vector>

class QSettings;

struct NamedDialog {
    const char* caption;
    DialogMaker make;
};

// The result dialogs, the settings dialogs, About and Instrument (which keeps
// its choice in the settings) and Clinic Logo (which works in the folder).
std::vector<NamedDialog> EveryDialog(QSettings& settings, const QString& strWorkDir);
