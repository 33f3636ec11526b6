// `kel --clinical-report DOCUMENT OUT.pdf`: the clinical report of a document as a PDF file, without a window, for batches.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

class QSettings;

namespace ClinicalReportCommand {

inline constexpr char kSwitch[] = "--clinical-report";

// Writes the report the arguments (after the program's name) ask for: the
// clinical settings from settings, the clinic's settings, logo and otoscopy
// pictures from the working directory, the document's own report text
// beside it. 0 when the PDF was written, 1 when the document or the PDF
// file cannot be used, 2 for a mistake on the command line; the reason on
// err. Nothing when no report is asked for.
std::optional<int> Run(const QStringList& args, const QString& strWorkDir, QSettings& settings, std::FILE* err);

// The examination of strDocPath, with its report text and the clinic's files
// of strWorkDir, into the folder strDir: what the report is printed from.
bool PrepareFolder(const QString& strDocPath, const QString& strWorkDir, const QString& strDir, QString& strWhy);

}
