/*
 * Turns examinations into FHIR or CSV bytes and writes them to files, for one document or a whole
 * folder. Both ways go through ExportNamed, which reads the document, renders it and writes the
 * result, stopping at the first step that fails. Writing comes last, so a document that cannot be
 * read or rendered leaves its output file untouched. A failure comes back with its reason in
 * strWhy; ExportFolder collects the reasons and goes on with the next document.
 */
#include "exchange/examexport.h"

#include "archive/documentfiles.h"
#include "clinical/clinicalsummary.h"
#include "clinical/csvexport.h"
#include "clinical/fhirbundle.h"
#include "document/examrecord.h"
#include "exchange/formpdf.h"
#include "platform/nativefile.h"
#include "platform/nativefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstring>

namespace {

// Makes the folders of a path named as FileName::Decode names files.
bool MakeFolders(const QString& strFolder)
{
    return NativeFolder::MakePath(strFolder);
}

// The output name of each document, relative to the output folder: its own
// relative name with the format's extension, and where two would meet in any
// case ("a.kel", "a.KEL"), " (2)", " (3)" ... before the extension, in the
// documents' order, so that no export overwrites another.
QStringList OutputNames(const QStringList& relative, const QString& strExtension)
{
    // For ".csv", the documents "a.kel", "a (2).kel" and "a.KEL" give "a.csv", "a (2).csv" and "a
    // (3).csv": the numbered names are checked against the taken ones too. Each name must end in
    // an extension as long as kExtension, since that many characters are cut off without a look at
    // them.
    QStringList names;
    QSet<QString> taken;
    for (const QString& name : relative) {
        const QString stem = name.left(name.size() - qsizetype(std::strlen(DocumentFiles::kExtension)));
        QString out = stem + strExtension;
        for (int n = 2; taken.contains(out.toCaseFolded()); ++n)
            out = QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(strExtension);
        taken.insert(out.toCaseFolded());
        names << out;
    }
    return names;
}

}

bool ExamExport::WriteFile(const QString& strOut, const QByteArray& bytes, QString& strWhy)
{
    QString why;
    // The reason is caught in a local string first, so strWhy changes only on failure and then
    // names the output file as well.
    if (NativeFile::Replace(strOut, bytes, &why, NativeFile::Durable::No, NativeFile::Links::Replace))
        return true;
    strWhy = QCoreApplication::translate("ExamExport", "\"%1\" cannot be written (%2)")
                 .arg(QDir::toNativeSeparators(strOut), why);
    return false;
}

QString ExamExport::Extension(ExportFormat format)
{
    return format == ExportFormat::Fhir ? QStringLiteral(".json") : QStringLiteral(".csv");
}

std::optional<QByteArray> ExamExport::Render(const ExamRecord& record, const QString& strDocument,
                                             const Options& options, QString& strWhy)
{
    const Clinical::ClinicalSummary summary = Clinical::Summarize(record.Pta(), options.settings);
    // CSV leaves here, before the form: withForm and workDir have no effect on it.
    if (options.format == ExportFormat::Csv)
        return CsvExport::Write({summary, record.History(), strDocument});
    // Stays empty when no form is asked for. A form that was asked for but cannot be made fails
    // the whole export instead of being left out silently.
    QByteArray form;
    if (options.withForm) {
        const std::optional<QByteArray> pdf = FormPdf::Print(record, options.workDir, strWhy);
        if (!pdf)
            return std::nullopt;
        form = *pdf;
    }
    return FhirBundle::Write({summary, record.History(), record.Sha256(), form, options.fhir.patientSystem});
}

namespace {

// strName is what the CSV rows call the document: the bare file name for a single export, the path
// relative to the folder for a folder export, where bare names may repeat.
bool ExportNamed(const QString& strPath, const QString& strName, const QString& strOut,
                 const ExamExport::Options& options, QString& strWhy)
{
    const std::optional<ExamRecord> record = ExamRecord::FromDocument(strPath, strWhy);
    if (!record)
        return false;
    const std::optional<QByteArray> bytes = ExamExport::Render(*record, strName, options, strWhy);
    return bytes && ExamExport::WriteFile(strOut, *bytes, strWhy);
}

}

bool ExamExport::ExportDocument(const QString& strPath, const QString& strOut, const Options& options, QString& strWhy)
{
    return ExportNamed(strPath, QFileInfo(strPath).fileName(), strOut, options, strWhy);
}

ExamExport::FolderReport ExamExport::ExportFolder(const QString& strFolder, const QString& strOutDir,
                                                  const Options& options,
                                                  const std::function<void(const QString&)>& progress)
{
    FolderReport report;
    const QDir folder(QFileInfo(strFolder).absoluteFilePath());
    const DocumentFiles::Found found = DocumentFiles::Below({folder.path()});
    QStringList relative;
    for (const QString& document : found.files)
        relative << folder.relativeFilePath(document);
    const QStringList outputs = OutputNames(relative, Extension(options.format));
    // Refused files count too, so at the end exported plus the number of failures equals
    // documents.
    const int total = int(found.files.size() + found.refused.size());
    report.documents = total;
    int done = 0;
    // Serves refused files and failed exports alike. It raises the same counter as a success does,
    // so the lines run from [1/total] to [total/total] without a gap. progress is called unchecked
    // and must hold a function.
    const auto skipped = [&](const QString& name, const QString& why) {
        report.failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), why);
        progress(QStringLiteral("[%1/%2] skipped ").arg(++done).arg(total) + report.failures.last());
    };
    // What cannot be read is listed first: it is refused before any export is made.
    for (const DocumentFiles::Refused& refused : found.refused)
        skipped(folder.relativeFilePath(refused.path), refused.reason);
    for (qsizetype i = 0; i < found.files.size(); ++i) {
        const QString out = QDir(strOutDir).filePath(outputs[i]);
        QString why;
        // A relative name may carry subfolders that the output folder does not have yet.
        const bool made = MakeFolders(QFileInfo(out).absolutePath());
        if (!made)
            why = QStringLiteral("the folder of \"%1\" cannot be made").arg(QDir::toNativeSeparators(out));
        if (!made || !ExportNamed(found.files[i], relative[i], out, options, why)) {
            skipped(relative[i], why);
            continue;
        }
        ++report.exported;
        // "a.kel" written to "a.csv" is reported by its own name alone; "a.KEL" written to "a
        // (2).csv" does not start with "a.csv", so the output name is added.
        QString line = QStringLiteral("[%1/%2] ").arg(++done).arg(total) + QDir::toNativeSeparators(relative[i]);
        // A name another document's output took: say where this one went.
        if (!outputs[i].startsWith(relative[i].chopped(qsizetype(std::strlen(DocumentFiles::kExtension)))
                                   + Extension(options.format)))
            line += QStringLiteral(" -> ") + QDir::toNativeSeparators(outputs[i]);
        progress(line);
    }
    return report;
}
