// An examination made into the hospital link's result and put in the outbox, with the order it answers; the places of the link's files in the user's data folder.
#pragma once

#include "clinical/clinicalsettings.h"
#include "hl7/linksettings.h"
#include "hl7/outbox.h"
#include "hl7/worklist.h"

#include <QString>

#include <optional>

class ExamRecord;

namespace HospitalResult {

// The user's data folder Kel keeps its own files in ("kel" under the generic data folder).
QString DefaultDataFolder();
// The outbox's folder and the worklist's file in a data folder.
QString OutboxFolder(const QString& dataFolder);
QString WorklistFile(const QString& dataFolder);

struct Context {
    Hl7::LinkSettings link;
    Clinical::ClinicalSettings clinical;
    // The clinic's settings, logo and pictures (the printed form; the clinic's name as the sending facility).
    QString workDir;
};

// The outbox entry of one examination: its ORU^R01 with a new control id,
// the printed form when the settings ask for it, and the numbers of the
// order it was begun from. Nothing, with the reason, when the form cannot be made.
std::optional<Hl7::OutboxEntry> Make(const ExamRecord& record, const QString& strDocument, const Context& context,
                                     const std::optional<Hl7::WorklistOrder>& order, QString& strWhy);

// Puts the examination's result in the outbox, once: a second call for the
// same examination keeps the first entry. The order it answers then leaves
// the worklist. bAdded says whether a new entry was made.
bool Queue(const ExamRecord& record, const QString& strDocument, const Context& context, Hl7::Outbox& outbox,
           Hl7::Worklist& worklist, bool& bAdded, QString& strWhy);

}
