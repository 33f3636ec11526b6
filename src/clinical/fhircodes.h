// The code systems and codes of the FHIR export: LOINC for what is observed, SNOMED CT for the ear, Kel's own where neither has one.
#pragma once

#include "clinical/glyphmeanings.h"

#include <QString>

namespace FhirCodes {

inline constexpr char kLoinc[] = "http://loinc.org";
inline constexpr char kSnomed[] = "http://snomed.info/sct";
inline constexpr char kUcum[] = "http://unitsofmeasure.org";
inline constexpr char kObservationCategory[] = "http://terminology.hl7.org/CodeSystem/observation-category";
inline constexpr char kDiagnosticServiceSection[] = "http://terminology.hl7.org/CodeSystem/v2-0074";

// Kel's code system, for what LOINC and SNOMED CT give no code: bone
// conduction thresholds and their panel, the method (conduction and
// masking), the WHO 2021 grades and the types of loss. A fixed name of
// Kel's, the same in every installation.
inline constexpr char kKelCodes[] = "urn:uuid:6f1c7a52-3d4e-5b8a-9c0d-4b656c436f64";

// The air-conduction hearing threshold of one ear at one frequency, as the
// public implementation guides code it: members of the audiogram panel
// 89015-2. One row per frequency, right ear first. Bone conduction has no
// such codes: its thresholds are coded in kKelCodes.
struct ThresholdCode {
    int hz;
    const char* loinc[2];
};
inline constexpr ThresholdCode kThresholdCodes[] = {
    {250, {"91374-9", "91375-6"}},  {500, {"89025-1", "89024-4"}},  {750, {"91378-0", "91379-8"}},
    {1000, {"89017-8", "89016-0"}}, {1500, {"91372-3", "91373-1"}}, {2000, {"89019-4", "89018-6"}},
    {3000, {"89021-0", "89020-2"}}, {4000, {"89023-6", "89022-8"}}, {5000, {"91376-4", "91377-2"}},
    {6000, {"89027-7", "89026-9"}}, {8000, {"89029-3", "89028-5"}},
};

inline constexpr char kAudiogramPanel[] = "89015-2";
// The panel of an ear's bone conduction thresholds, in kKelCodes.
inline constexpr char kBonePanel[] = "bone-conduction-thresholds";

// The method of a threshold, in kKelCodes: [conduction][masked].
inline constexpr const char* kMethod[2][2] = {{"air-conduction-unmasked", "air-conduction-masked"},
                                              {"bone-conduction-unmasked", "bone-conduction-masked"}};
// The WHO 2021 grades, in the order of Clinical::WhoGrade, and the types of
// loss, in the order of Clinical::LossType, in kKelCodes.
inline constexpr const char* kGrades[] = {
    "who-2021-normal", "who-2021-mild",     "who-2021-moderate", "who-2021-moderately-severe",
    "who-2021-severe", "who-2021-profound", "who-2021-complete", "who-2021-unilateral"};
inline constexpr const char* kLossTypes[] = {"loss-normal", "loss-conductive", "loss-sensorineural", "loss-mixed"};
// The types of loss SNOMED CT has disorders for, in the order of
// Clinical::LossType: conductive hearing loss, sensorineural hearing loss,
// mixed conductive and sensorineural hearing loss; none for normal.
inline constexpr const char* kLossTypeSnomed[] = {nullptr, "44057004", "60700002", "77507001"};
// Right ear, left ear.
inline constexpr const char* kTypeOfLoss[2] = {"98426-0", "98421-1"};
inline constexpr const char* kDegreeOfLoss[2] = {"98427-8", "98422-9"};
inline constexpr const char* kEarSite[2] = {"25577004", "89644007"};

inline constexpr char kExamCategory[] = "exam";
inline constexpr char kAudiologySection[] = "AU";
// Levels in decibels: the guides use UCUM's "dB" with "dB HL" as the unit shown.
inline constexpr char kDecibel[] = "dB";
inline constexpr char kDecibelHl[] = "dB HL";
// A no response: the threshold lies above the level the audiometer reached.
inline constexpr char kAboveComparator[] = ">";

// The LOINC code of an ear's air-conduction threshold at a frequency; null where there is none (125 Hz).
const char* ThresholdLoinc(int hz, Clinical::Ear ear);
// Kel's code of a threshold LOINC has no code for, bone conduction at every
// frequency and air conduction at 125 Hz: "bone-conduction-threshold-right-500".
QString KelThresholdCode(Clinical::Conduction conduction, int hz, Clinical::Ear ear);

}
