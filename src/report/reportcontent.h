// The clinical report's text: the patient, the case history, otoscopy, tuning forks, the five tests' drawings, the clinical summary and the report, as one document.
#pragma once

#include <QString>

#include <memory>

namespace Clinical {
struct ClinicalSettings;
}
class QTextDocument;

namespace ReportContent {

// The report of the examination in strDir as a document laid out for a
// text width (in the units of the document's paint device, set before). The
// texts are in the interface's language; each paragraph of a free text runs
// in the direction of its first strong letter.
void Fill(QTextDocument& doc, const QString& strDir, const Clinical::ClinicalSettings& settings);

// The patient as the report's pages name it: "Family Name (Number)".
QString PatientLine(const QString& strDir);

}
