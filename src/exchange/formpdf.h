// The printed Hearing Evaluation form of an examination as PDF bytes, for the FHIR export's report.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ExamRecord;

namespace FormPdf {

// The Large Hearing Evaluation form, made by the print path exactly as File >
// Print makes it, with the clinic's settings, logo and otoscopy pictures of
// the working directory. The pages' values are the examination's, in memory:
// nothing is written for the print, and the working directory's state files
// stay as they are. The same examination gives the same bytes: the PDF is dated with the
// examination's date (the case history's, when it reads as yyyy-mm-dd; else
// 1970-01-01), not with the moment it was made. Nothing, with the reason,
// when the PDF cannot be made.
std::optional<QByteArray> Print(const ExamRecord& record, const QString& strWorkDir, QString& strWhy);

}
