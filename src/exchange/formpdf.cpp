#include "exchange/formpdf.h"

#include "document/examrecord.h"
#include "pages/asehistory.h"
#include "platform/pdfinfo.h"
#include "platform/typeddate.h"
#include "report/formprinter.h"
#include "report/printedexamination.h"
#include "report/printform.h"

#include <QCoreApplication>
#include <QDate>
#include <QHashFunctions>

namespace {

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
    // The writer keeps its fonts in hashes and lays them out in hash order:
    // with the process's random seed the same page came out differently each run.
    QHashSeed::setDeterministicGlobalSeed();
    QString error;
    std::optional<QByteArray> bytes =
        FormPrinter::PdfOf(PrintedExamination(record.Pages()), strWorkDir, PrintForm::EvaluationLarge, error);
    QHashSeed::resetRandomGlobalSeed();
    if (!bytes) {
        strWhy = QCoreApplication::translate("FormPdf", "the printed form cannot be made (%1)").arg(error);
        return std::nullopt;
    }
    DateWithExamination(*bytes, record.History().m_strDate);
    return bytes;
}
