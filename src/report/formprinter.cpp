#include "report/formprinter.h"

#include "pages/asehistory.h"
#include "platform/painterdc.h"
#include "report/audiologyst.h"
#include "report/printform.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;

}

namespace FormPrinter {

void SetUpPdf(QPrinter& printer, const QString& strPath)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    printer.setResolution(kPdfResolution);
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kPdfMarginLeftMm, kPdfMarginTopMm, kPdfMarginRightMm,
                                                kPdfMarginBottomMm),
                                      QPageLayout::Millimeter));
}

PrintedPage Paint(QPainter& painter, const QPrinter& printer, const QString& strWorkDir)
{
    const int number = PrintStatus::Read(strWorkDir);
    const bool bDefaultForm = !PrintStatus::IsForm(number);
    PrintedPage page = Paint(painter, printer, strWorkDir, bDefaultForm ? PrintForm::EvaluationLarge : PrintForm(number));
    page.bDefaultForm = bDefaultForm;
    return page;
}

PrintedPage Paint(QPainter& painter, const QPrinter& printer, const QString& strWorkDir, PrintForm form)
{
    PrintedPage page;
    page.form = form;

    const int dpi = std::max(1, printer.resolution());
    const QRect rcDraw(0, 0, painter.device()->width(), painter.device()->height());
    const QSize extent = PrintForms::Extent(page.form);
    const double fitX = rcDraw.width() * kTwipsPerInch / dpi / extent.width();
    const double fitY = rcDraw.height() * kTwipsPerInch / dpi / extent.height();
    page.dScale = extent.isEmpty() ? 1.0 : std::min({1.0, fitX, fitY});
    // A smaller resolution draws everything smaller by the same factor: texts, lines and pictures.
    const int drawDpi = std::max(1, int(std::floor(dpi * page.dScale)));
    page.dScale = double(drawDpi) / dpi;

    PainterDC dc(painter, drawDpi);
    PrintForms::Render(page.form, dc, strWorkDir, rcDraw);
    return page;
}

bool Print(QPrinter& printer, const QString& strWorkDir, PrintedPage& page, QString& strError,
           std::optional<PrintForm> form)
{
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        strError = printer.outputFormat() == QPrinter::PdfFormat
            ? QStringLiteral("The PDF file \"%1\" cannot be written.").arg(printer.outputFileName())
            : QStringLiteral("The printer \"%1\" cannot be used.").arg(printer.printerName());
        return false;
    }
    page = form ? Paint(painter, printer, strWorkDir, *form) : Paint(painter, printer, strWorkDir);
    if (!painter.end()) {
        strError = QStringLiteral("The page could not be finished on \"%1\".")
                       .arg(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                          : printer.printerName());
        return false;
    }
    return true;
}

QString DocumentTitle(const QString& strWorkDir, const QString& strNoName)
{
    CCaseHistory history(nullptr, strWorkDir);
    history.LoadState();
    QString patient = QStringLiteral("%1 %2").arg(history.m_strFamily.trimmed(), history.m_strName.trimmed()).trimmed();
    if (patient.isEmpty())
        patient = strNoName;
    return QStringLiteral("%1 - %2").arg(patient, PrintForms::Name(PrintStatus::Chosen(strWorkDir)));
}

QString Author(const QString& strWorkDir)
{
    CAudiologist clinic(nullptr, strWorkDir);
    clinic.Load();
    return clinic.m_strAudiologist.trimmed();
}

QString FileNameOf(const QString& strTitle)
{
    QString name = strTitle;
    for (QChar& c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return name.trimmed();
}

QString Note(const PrintedPage& page)
{
    QStringList notes;
    if (page.bDefaultForm)
        notes << QStringLiteral("No form is chosen under Option > Print: the form \"%1\" is printed.")
                     .arg(PrintForms::Name(page.form));
    if (page.dScale < 1.0)
        notes << QStringLiteral("The form is printed at %1% of its size to fit the printable area.")
                     .arg(int(std::floor(page.dScale * 100)));
    return notes.join(u' ');
}

}
