// The clinical report: everything one examination holds, on as many pages as it needs, with the clinic's header and page numbers, in the interface's language.
#pragma once

#include <QString>

namespace Clinical {
struct ClinicalSettings;
}
class QPainter;
class QPrinter;

namespace ClinicalReport {

// The report's name, in File > Print Clinical Report... and on its pages.
inline constexpr char kTitle[] = QT_TRANSLATE_NOOP("ClinicalReport", "Clinical Report");

// Paints the report of the examination whose state files, report text and
// clinic's settings are in strDir on the printer (a print, a preview, a PDF
// file), page after page; the painter is not yet open. False, with the
// reason, when the printer cannot be written to.
bool Print(QPrinter& printer, const QString& strDir, const Clinical::ClinicalSettings& settings, QString& strError);

// Makes the printer write a PDF file on the paper of the locale (Letter
// where the locale measures in inches, else A4).
void SetUpPdf(QPrinter& printer, const QString& strPath);

}
