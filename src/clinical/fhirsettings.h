// The FHIR export's settings: the namespace of the clinic's patient numbers.
#pragma once

#include <QString>

class QSettings;

namespace Clinical {

struct FhirSettings {
    // Patient.identifier.system: the URI under which the clinic's patient
    // numbers are unique ("urn:oid:1.2.364.…", a hospital's own URL).
    QString patientSystem;

    // The settings kept under the group "FHIR". Without a
    // "PatientIdentifierSystem" the installation's own name stands for it,
    // "urn:uuid:…", made once and kept under "Installation", so the same
    // patient keeps one identifier in every export of this installation.
    static FhirSettings Load(QSettings& settings);
};

}
