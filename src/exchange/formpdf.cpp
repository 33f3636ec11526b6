#include "exchange/formpdf.h"

#include "document/examrecord.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/otopictures.h"
#include "platform/nativefile.h"
#include "platform/pdfinfo.h"
#include "platform/typeddate.h"
#include "platform/workdir.h"
#include "report/formprinter.h"
#include "report/printform.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

constexpr char kPdfName[] = "/form.pdf";

// What the form shows beside the pages' values: the clinic's settings and
// logo, and the otoscopy pictures the examination names.
void CopyClinicFiles(const ExamRecord& record, const QString& strWorkDir, const QString& strFormDir)
{
    QStringList names;
    for (const char* file : PrintForms::ClinicFiles())
        names << QString::fromLatin1(file);
    for (const QString& stored : {record.Otoscopy().m_strPictureRight, record.Otoscopy().m_strPictureLeft}) {
        const QString picture = OtoPictures::FindFile(strWorkDir, stored);
        if (!picture.isEmpty())
            names << u'/' + QFileInfo(picture).fileName();
    }
    for (const QString& name : names) {
        const QString source = WorkingPath(strWorkDir, name);
        if (QFileInfo(source).isFile())
            QFile::copy(source, WorkingPath(strFormDir, name));
    }
}

// The PDF writer dates the file with the clock, in the process's time zone:
// the examination's date, at midnight UTC, takes its place, so the same
// examination gives the same file wherever it is printed.
void DateWithExamination(QByteArray& pdf, const QString& strExamDate)
{
    const QDate date = TypedDate::Read(strExamDate).value_or(QDate(1970, 1, 1));
    const QByteArray stamp = "D:" + date.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "000000Z";
    PdfInfo::SetCreationDate(pdf, stamp);
}

}

std::optional<QByteArray> FormPdf::Print(const ExamRecord& record, const QString& strWorkDir, QString& strWhy)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        strWhy = QCoreApplication::translate("FormPdf", "no temporary folder can be made for the printed form (%1)")
                     .arg(scratch.errorString());
        return std::nullopt;
    }
    QString formDir = record.StateDir();
    if (formDir.isEmpty()) {
        formDir = scratch.path();
        if (!record.WriteStateFiles(formDir, strWhy))
            return std::nullopt;
        CopyClinicFiles(record, strWorkDir, formDir);
    }
    const QString pdf = WorkingPath(scratch.path(), QString::fromLatin1(kPdfName));
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, pdf);
    PrintedPage page;
    // The writer keeps its fonts in hashes and lays them out in hash order:
    // with the process's random seed the same page came out differently each run.
    QHashSeed::setDeterministicGlobalSeed();
    QString error;
    const bool printed = FormPrinter::Print(printer, formDir, page, error, PrintForm::EvaluationLarge);
    QHashSeed::resetRandomGlobalSeed();
    if (!printed) {
        strWhy = QCoreApplication::translate("FormPdf", "the printed form cannot be made (%1)").arg(error);
        return std::nullopt;
    }
    QByteArray bytes;
    QString why;
    if (NativeFile::ReadWhole(pdf, bytes, &why) != NativeFile::ReadResult::Read) {
        strWhy = QCoreApplication::translate("FormPdf", "the printed form cannot be read back (%1)").arg(why);
        return std::nullopt;
    }
    DateWithExamination(bytes, record.History().m_strDate);
    return bytes;
}
