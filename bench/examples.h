// Examinations made up for the register's benchmarks: whole ".kel" documents of many patients, with names in Latin and Persian letters.
#pragma once

#include "register/registerrecord.h"

#include <QByteArray>
#include <QString>

namespace Examples {

// The patient of examination n: examinations come in threes or so per patient.
PatientIdentity Patient(int n);
// A whole document of examination n: the case history's patient, thresholds
// on both ears, everything else as a new document has it.
QByteArray Document(int n);
// Writes count documents into folder, a hundred to a subfolder; false when a file cannot be written.
bool WriteFolder(const QString& folder, int count);

}
