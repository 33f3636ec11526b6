// One examination as a FHIR R4 Bundle: the patient, the audiogram report with its printed form, and the observations of both ears.
#pragma once

#include "clinical/clinicalsummary.h"

#include <QByteArray>

class CCaseHistory;

namespace FhirBundle {

struct Input {
    const Clinical::ClinicalSummary& summary;
    const CCaseHistory& history;
    // The SHA-256 of the document: every resource's id derives from it, so
    // the same examination always gives the same bundle.
    QByteArray documentSha256;
    // The printed Hearing Evaluation form (PDF), attached to the report; none when empty.
    QByteArray formPdf;
    // The namespace of the clinic's patient numbers (Patient.identifier.system).
    QString patientSystem;
};

// A "collection" Bundle: Patient (from the case history), DiagnosticReport
// (audiology; its conclusion the computed summary, its presented form the
// PDF), one Observation per ear, frequency and kind of threshold that counts,
// a panel per ear and conduction whose members they are, and the computed
// WHO grade and type of loss of each ear. Air conduction thresholds carry
// LOINC's codes, bone conduction thresholds Kel's; each one's method is
// coded. Every resource has a generated narrative. Written with a fixed
// member order and no clock: the same input gives the same bytes.
QByteArray Write(const Input& input);

}
