// Examinations exported as FHIR R4 JSON or CSV: the open one, one document file, or every document below a folder.
#pragma once

#include "clinical/clinicalsettings.h"
#include "clinical/fhirsettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ExamRecord;

enum class ExportFormat { Fhir, Csv };

namespace ExamExport {

struct Options {
    ExportFormat format = ExportFormat::Fhir;
    // FHIR: the printed Hearing Evaluation form goes into the report.
    bool withForm = true;
    Clinical::ClinicalSettings settings;
    Clinical::FhirSettings fhir;
    // Where the clinic's settings, logo and pictures are, for the printed form.
    QString workDir;
};

// ".json" or ".csv".
QString Extension(ExportFormat format);

// The export of one examination; strDocument names it in the CSV's rows.
// Nothing, with the reason, when the printed form cannot be made.
std::optional<QByteArray> Render(const ExamRecord& record, const QString& strDocument, const Options& options,
                                 QString& strWhy);

// Writes an export: the file is replaced whole or left as it was. An export
// is made again from its document at any time, so it is not waited on to the
// disk. False, with the reason.
bool WriteFile(const QString& strOut, const QByteArray& bytes, QString& strWhy);

// One document file into one output file, which is replaced whole or left
// as it was. False, with the reason.
bool ExportDocument(const QString& strPath, const QString& strOut, const Options& options, QString& strWhy);

struct FolderReport {
    int documents = 0;
    int exported = 0;
    QStringList failures; // "sub/name.kel: the reason", in the order met
};

// Every ".kel" file below the folder, in name order, into the output folder
// under the same relative name with the format's extension; a document that
// cannot be exported (damaged, another kind of file, unreadable) is skipped
// with its reason. progress receives one line per document.
FolderReport ExportFolder(const QString& strFolder, const QString& strOutDir, const Options& options,
                          const std::function<void(const QString&)>& progress);

}
