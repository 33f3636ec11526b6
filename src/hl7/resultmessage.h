// One examination as an HL7 v2.5.1 ORU^R01 result message: the patient, the order it answers, every threshold, the computed figures and the printed form.
#pragma once

#include "clinical/clinicalsummary.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class CCaseHistory;

namespace Hl7 {

// Who sends and who receives, as MSH and PID name them.
struct Parties {
    QString sendingFacility; // the clinic
    QString receivingApp;    // the hospital's interface engine
    QString receivingFacility;
    QString assigningAuthority; // whose numbers the patients' numbers are
};

// The hospital's order an examination answers; all empty when there was none.
struct OrderNumbers {
    QString placer;
    QString filler;
    QStringList referrer; // the ordering provider's components (XCN) as the order gave them
    QString birthDate;    // YYYYMMDD, from the order's PID-7
    bool IsEmpty() const { return placer.isEmpty() && filler.isEmpty(); }
};

struct ResultInput {
    const Clinical::ClinicalSummary& summary;
    const CCaseHistory& history;
    Parties parties;
    OrderNumbers order;
    QString controlId;
    QDateTime created;
    // The printed Hearing Evaluation form (PDF); no ED segment when empty.
    QByteArray formPdf;
    // A result of the order sent before, corrected: OBR-25 and OBX-11 "C".
    bool correction = false;
};

inline constexpr char kSendingApp[] = "Kel";
inline constexpr char kFormCode[] = "KELFORM";
inline constexpr char kFormTitle[] = "Hearing Evaluation Form";

// The message as UTF-8, its segments ended by CR. The thresholds carry the
// FHIR export's LOINC codes: the code says the ear and the frequency, OBX-4
// ("AC" or "BC") and OBX-17 the conduction and masking, a no response is SN
// ">^level"; OBX-6 is UCUM "dB".
QByteArray BuildResult(const ResultInput& input);

// A new control id: 20 characters, unique for every message.
QString NewControlId();

}
