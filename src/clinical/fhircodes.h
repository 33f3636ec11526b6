// The code systems and codes of the FHIR export: LOINC for what is observed, SNOMED CT for the ear.
#pragma once

#include "clinical/glyphmeanings.h"

namespace FhirCodes {

inline constexpr char kLoinc[] = "http://loinc.org";
inline constexpr char kSnomed[] = "http://snomed.info/sct";
inline constexpr char kUcum[] = "http://unitsofmeasure.org";
inline constexpr char kObservationCategory[] = "http://terminology.hl7.org/CodeSystem/observation-category";
inline constexpr char kDiagnosticServiceSection[] = "http://terminology.hl7.org/CodeSystem/v2-0074";

// The hearing threshold of one ear at one frequency, as the public
// implementation guides code it; one row per frequency, right ear first.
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

// The LOINC code of an ear's threshold at a frequency; null where there is none (125 Hz).
const char* ThresholdLoinc(int hz, Clinical::Ear ear);

}
