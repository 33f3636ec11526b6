// The HL7 v2.5.1 segments and field numbers Kel writes and reads, and the message structure's fixed characters: one table of them.
#pragma once

namespace Hl7 {

inline constexpr char kVersion[] = "2.5.1";
inline constexpr char kCharset[] = "UNICODE UTF-8";
inline constexpr char kProcessingProduction[] = "P";
// The separators Kel writes: field, component, repetition, escape, subcomponent.
inline constexpr char kFieldSep = '|';
inline constexpr char kEncodingChars[] = "^~\\&";
inline constexpr char kSegmentEnd = '\r';

// Segment names.
inline constexpr char kMsh[] = "MSH";
inline constexpr char kMsa[] = "MSA";
inline constexpr char kErr[] = "ERR";
inline constexpr char kPid[] = "PID";
inline constexpr char kPv1[] = "PV1";
inline constexpr char kOrc[] = "ORC";
inline constexpr char kObr[] = "OBR";
inline constexpr char kObx[] = "OBX";

// Field numbers, as the standard numbers them (MSH-1 is the field separator itself).
namespace Msh {
inline constexpr int kEncoding = 2, kSendingApp = 3, kSendingFacility = 4, kReceivingApp = 5, kReceivingFacility = 6,
                     kTime = 7, kType = 9, kControlId = 10, kProcessing = 11, kVersion = 12, kAcceptAck = 15,
                     kApplicationAck = 16, kCharset = 18;
}
namespace Msa {
inline constexpr int kCode = 1, kControlId = 2, kText = 3;
}
namespace Err {
inline constexpr int kLocation = 2, kCode = 3, kSeverity = 4, kDiagnostic = 7, kUserMessage = 8;
}
namespace Pid {
inline constexpr int kSetId = 1, kIdentifiers = 3, kName = 5, kBirth = 7, kSex = 8;
}
namespace Pv1 {
inline constexpr int kClass = 2, kReferring = 8;
}
namespace Orc {
inline constexpr int kControl = 1, kPlacer = 2, kFiller = 3, kStatus = 5, kTime = 9, kOrdering = 12;
}
namespace Obr {
inline constexpr int kSetId = 1, kPlacer = 2, kFiller = 3, kService = 4, kRequested = 6, kObserved = 7, kOrdering = 16,
                     kReported = 22, kSection = 24, kStatus = 25;
}
namespace Obx {
inline constexpr int kSetId = 1, kType = 2, kCode = 3, kSubId = 4, kValue = 5, kUnits = 6, kStatus = 11, kObserved = 14,
                     kMethod = 17;
}

// Acknowledgement codes (MSA-1): original mode and enhanced mode.
inline constexpr char kAccept[] = "AA", kError[] = "AE", kReject[] = "AR";
inline constexpr char kCommitAccept[] = "CA", kCommitError[] = "CE", kCommitReject[] = "CR";

// Observation value types.
inline constexpr char kNumeric[] = "NM";
inline constexpr char kStructuredNumeric[] = "SN";
inline constexpr char kString[] = "ST";
inline constexpr char kCoded[] = "CWE";
inline constexpr char kEncapsulated[] = "ED";

// Coding systems (table 0396).
inline constexpr char kLoincSystem[] = "LN";
inline constexpr char kUcumSystem[] = "UCUM";
inline constexpr char kSnomedSystem[] = "SCT";
// Kel's own codes (the FHIR export's code system of Kel's): a local coding system, as HL7 names them 99zzz.
inline constexpr char kLocalSystem[] = "99KEL";
inline constexpr char kMedicalRecord[] = "MR";

}
