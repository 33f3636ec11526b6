/*
 * Prints a document's clinical report by first building a folder that looks like a working folder.
 * Run checks the arguments, has PrepareFolder fill a temporary folder, prints from there into a
 * PDF in the same folder, and only then puts the bytes at the wanted path. Reasons for a failure
 * travel up in a string, which Run words for err.
 */
#include "cli/clinicalreportcommand.h"

#include "archive/archive.h"
#include "archive/workingfile.h"
#include "clinical/clinicalsettings.h"
#include "document/examrecord.h"
#include "document/keldoc.h"
#include "pages/exampage.h"
#include "pages/otopictures.h"
#include "pages/otoscopy.h"
#include "platform/nativefile.h"
#include "platform/workdir.h"
#include "report/clinicalreport.h"
#include "report/printform.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

constexpr int kWritten = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

// Looks up texts that the callers mark with QT_TRANSLATE_NOOP; the context named there must be the
// same as here, or the translation is not found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicalReportCommand", text);
}

void Say(std::FILE* err, const QString& text)
{
    std::fprintf(err, "kel: %s\n", text.toLocal8Bit().constData());
}

// A missing source counts as success; false means that a file is there but was not copied.
// QFile::copy does not overwrite, so a target that already exists gives false too.
bool CopyIfThere(const QString& from, const QString& to)
{
    return !QFileInfo(from).isFile() || QFile::copy(from, to);
}

}

bool ClinicalReportCommand::PrepareFolder(const QString& strDocPath, const QString& strWorkDir, const QString& strDir,
                                          QString& strWhy)
{
    const std::optional<ExamRecord> record = ExamRecord::FromDocument(strDocPath, strWhy);
    if (!record)
        return false;
    // The report is laid out from a folder's state files, as the pages read theirs.
    std::vector<std::pair<QString, QByteArray>> files;
    for (const std::unique_ptr<CExamPage>& page : record->Pages()) {
        ArchiveWriter state;
        page->WriteFields(state);
        files.emplace_back(WorkingPath(strDir, QString::fromLatin1(page->StateFileName())), state.Bytes());
    }
    QString why;
    // The result is the index of the file that failed, negative when all were written. The files
    // live in a folder made for one report, so they are not waited on to the disk.
    const int failed = NativeFile::ReplaceAll(files, &why, NativeFile::Durable::No);
    if (failed >= 0) {
        strWhy = Tr(QT_TRANSLATE_NOOP("ClinicalReportCommand", "\"%1\" cannot be written (%2)"))
                     .arg(QDir::toNativeSeparators(files[size_t(failed)].first), why);
        return false;
    }
    QStringList names;
    for (const char* file : PrintForms::ClinicFiles())
        names << QString::fromLatin1(file);
    // Only the file name is kept, with a slash in front as in the "/report.pdf" that Run gives
    // WorkingPath. If both ears name one picture, the second copy fails on the first, which does
    // no harm as that result is not used.
    for (const QString& stored : {record->Otoscopy().m_strPictureRight, record->Otoscopy().m_strPictureLeft}) {
        const QString picture = OtoPictures::FindFile(strWorkDir, stored);
        if (!picture.isEmpty())
            names << u'/' + QFileInfo(picture).fileName();
    }
    // Had the working folder's report been copied first, the copy of the document's own would find
    // its target taken and fail.
    names.removeAll(QString::fromLatin1(CReport::kFile));
    for (const QString& name : names)
        CopyIfThere(WorkingPath(strWorkDir, name), WorkingPath(strDir, name));
    // The document's own report, not the one the working folder holds.
    if (!CopyIfThere(CKelDoc::ReportPathOf(strDocPath), WorkingPath(strDir, QString::fromLatin1(CReport::kFile)))) {
        strWhy = Tr(QT_TRANSLATE_NOOP("ClinicalReportCommand", "its report \"%1\" cannot be read"))
                     .arg(QDir::toNativeSeparators(CKelDoc::ReportPathOf(strDocPath)));
        return false;
    }
    return true;
}

std::optional<int> ClinicalReportCommand::Run(const QStringList& args, const QString& strWorkDir, QSettings& settings,
                                              std::FILE* err)
{
    const qsizetype at = args.indexOf(QLatin1String(kSwitch));
    if (at < 0)
        return std::nullopt;
    // Exactly two arguments must follow the switch: with it at 0 the size is 3. The size is tested
    // first, so args[at + 2] exists when its ending is looked at.
    if (args.size() != at + 3 || !args[at + 2].endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        Say(err, Tr(QT_TRANSLATE_NOOP("ClinicalReportCommand", "usage: kel --clinical-report DOCUMENT OUT.pdf")));
        return kUsageError;
    }
    const QString document = args[at + 1];
    const QString out = args[at + 2];
    QTemporaryDir scratch;
    QString why;
    if (!scratch.isValid() || !PrepareFolder(document, strWorkDir, scratch.path(), why)) {
        // An empty why means that PrepareFolder never ran because the scratch folder could not be
        // made, so that folder's error is shown.
        Say(err,
            Tr(QT_TRANSLATE_NOOP("ClinicalReportCommand", "the document \"%1\" cannot be read: %2"))
                .arg(QDir::toNativeSeparators(document), why.isEmpty() ? scratch.errorString() : why));
        return kFailed;
    }
    // Made whole beside the other files first, then put in place: a failure leaves the old file.
    const QString made = WorkingPath(scratch.path(), QStringLiteral("/report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    ClinicalReport::SetUpPdf(printer, made);
    QByteArray bytes;
    // Each step needs the one before and runs only if it succeeded. Print and ReadWhole can give
    // their reason in why; ReplaceFile only returns false, so the message falls back to a general
    // text when why is empty.
    if (!ClinicalReport::Print(printer, scratch.path(), Clinical::ClinicalSettings::Load(settings), why)
        || NativeFile::ReadWhole(made, bytes, &why) != NativeFile::ReadResult::Read
        || !ReplaceFile(QFileInfo(out).absoluteFilePath(), bytes)) {
        Say(err,
            Tr(QT_TRANSLATE_NOOP("ClinicalReportCommand", "the clinical report \"%1\" cannot be written: %2"))
                .arg(QDir::toNativeSeparators(out),
                     why.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ClinicalReportCommand", "the folder takes no file")) : why));
        return kFailed;
    }
    return kWritten;
}
