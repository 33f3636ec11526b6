#include "exchange/examexport.h"

#include "document/examrecord.h"
#include "exchange/formpdf.h"
#include "clinical/clinicalsummary.h"
#include "clinical/csvexport.h"
#include "clinical/fhirbundle.h"
#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr char kDocumentSuffix[] = "kel";

QStringList DocumentsBelow(const QString& strFolder)
{
    QStringList documents;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().suffix().compare(QLatin1String(kDocumentSuffix), Qt::CaseInsensitive) == 0)
            documents << path;
    }
    std::sort(documents.begin(), documents.end());
    return documents;
}

}

bool ExamExport::WriteFile(const QString& strOut, const QByteArray& bytes, QString& strWhy)
{
    QString why;
    if (NativeFile::Replace(strOut, bytes, &why, NativeFile::Durable::No))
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
    if (options.format == ExportFormat::Csv)
        return CsvExport::Write({summary, record.History(), strDocument});
    QByteArray form;
    if (options.withForm) {
        const std::optional<QByteArray> pdf = FormPdf::Print(record, options.workDir, strWhy);
        if (!pdf)
            return std::nullopt;
        form = *pdf;
    }
    return FhirBundle::Write({summary, record.History(), record.Sha256(), form});
}

namespace {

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
    const QStringList documents = DocumentsBelow(folder.path());
    report.documents = int(documents.size());
    for (int i = 0; i < documents.size(); ++i) {
        const QString name = folder.relativeFilePath(documents[i]);
        const QFileInfo relative(name);
        const QString out = QDir(strOutDir).filePath(
            (relative.path() == QLatin1String(".") ? QString() : relative.path() + u'/') + relative.completeBaseName()
            + Extension(options.format));
        QString why;
        const bool made = QDir().mkpath(QFileInfo(out).absolutePath());
        if (!made)
            why = QStringLiteral("the folder of \"%1\" cannot be made").arg(QDir::toNativeSeparators(out));
        const bool exported = made && ExportNamed(documents[i], name, out, options, why);
        const QString counter = QStringLiteral("[%1/%2] ").arg(i + 1).arg(documents.size());
        if (exported) {
            ++report.exported;
            progress(counter + QDir::toNativeSeparators(name));
        } else {
            report.failures << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(name), why);
            progress(counter + QStringLiteral("skipped ") + report.failures.last());
        }
    }
    return report;
}
