/*
 * Puts one form on one page, on a painter the caller has open, on a printer or as a PDF in memory,
 * and gathers what the user should be told about it. Every route ends in the same drawing step,
 * which measures the painter's device, lowers the resolution until the form fits and fills in a
 * PrintedPage. PDF output is collected in a buffer first, so a file is replaced after its bytes
 * are complete. The other helpers take the document's title and author from the working directory
 * and turn a PrintedPage into notes.
 */
#include "report/formprinter.h"

#include "pages/asehistory.h"
#include "platform/nativefile.h"
#include "platform/painterdc.h"
#include "platform/pdfinfo.h"
#include "platform/workdir.h"
#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/printedexamination.h"
#include "report/printform.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;

// Free functions have no tr() of their own, so the context is spelled out. It must equal the one
// in the QT_TRANSLATE_NOOP marks below, or the texts stay untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("FormPrinter", text);
}

PrintedPage PaintAt(QPainter& painter, int resolution, const QString& strWorkDir, PrintForm form,
                    const PrintedExamination* exam = nullptr)
{
    PrintedPage page;
    page.form = form;

    const int dpi = std::max(1, resolution);
    const QRect rcDraw(0, 0, painter.device()->width(), painter.device()->height());
    const QSize extent = PrintForms::Extent(page.form);
    // Pixels times 1440 / dpi is the printable length in twips; divided by the form's extent it
    // gives the scale at which that side just fits. An area 6600 pixels high at 600 dpi is 15840
    // twips, so a form of 16430 twips fits at 0.964.
    const double fitX = rcDraw.width() * kTwipsPerInch / dpi / extent.width();
    const double fitY = rcDraw.height() * kTwipsPerInch / dpi / extent.height();
    // The 1.0 in the list keeps a form from being enlarged on big paper. A form without a table
    // entry has an empty extent: the quotients are ignored, and Render then draws nothing.
    page.dScale = extent.isEmpty() ? 1.0 : std::min({1.0, fitX, fitY});
    // A smaller resolution draws everything smaller by the same factor: texts, lines and pictures.
    const int drawDpi = std::max(1, int(std::floor(dpi * page.dScale)));
    // Rounding down to whole dots per inch lands a little below the fit, so the scale is taken
    // again from what is really drawn: 600 * 0.964 gives 578, and 578 / 600 is 0.963.
    page.dScale = double(drawDpi) / dpi;

    PainterDC dc(painter, drawDpi);
    if (exam)
        PrintForms::Render(page.form, dc, strWorkDir, *exam, rcDraw);
    else
        PrintForms::Render(page.form, dc, strWorkDir, rcDraw);
    // Render returns nothing about the picture size, so the file is loaded here to learn whether
    // the default stood in for a value that is no factor.
    CPictureSize size(nullptr, strWorkDir);
    size.Load();
    if (size.m_bStoredNotANumber)
        page.strPictureSizeFile = WorkingPath(strWorkDir, QString::fromLatin1(CPictureSize::kFile));
    return page;
}

// The form given, else the one the Option menu chose (the Large evaluation form when none is).
PrintedPage PaintChosen(QPainter& painter, int resolution, const QString& strWorkDir, std::optional<PrintForm> form)
{
    if (form)
        return PaintAt(painter, resolution, strWorkDir, *form);
    const int number = PrintStatus::Read(strWorkDir);
    const bool bDefaultForm = !PrintStatus::IsForm(number);
    PrintedPage page =
        PaintAt(painter, resolution, strWorkDir, bDefaultForm ? PrintForm::EvaluationLarge : PrintForm(number));
    // PaintAt returns a fresh PrintedPage, so the flag is set after it; it stays false when the
    // caller names the form.
    page.bDefaultForm = bDefaultForm;
    return page;
}

// The PDF of the page, made whole in memory with the printer's settings; false, with why, when it cannot be.
bool MakePdf(const QPrinter& printer, const QString& strWorkDir, PrintedPage& page, QString& strWhy,
             std::optional<PrintForm> form, const PrintedExamination* exam, QByteArray& bytes)
{
    const auto fail = [&](const QString& why) {
        strWhy = why;
        return false;
    };
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    // The writer must share the printer's resolution and layout: PaintAt combines the writer's
    // size in pixels with the printer's resolution, and a mismatch would scale the form wrongly.
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(Tr(QT_TRANSLATE_NOOP("FormPrinter", "the page cannot be begun")));
    // The examination counts only together with a form; if one of the two is missing, the pages
    // are read from the working directory.
    page = form && exam ? PaintAt(painter, printer.resolution(), strWorkDir, *form, exam)
                        : PaintChosen(painter, printer.resolution(), strWorkDir, form);
    // Ending the painter makes the writer finish the document, so the buffer is read after this
    // and not before.
    if (!painter.end())
        return fail(Tr(QT_TRANSLATE_NOOP("FormPrinter", "the page cannot be finished")));
    pdf.close();
    bytes = pdf.data();
    return true;
}

// A PDF file is made whole in memory, then written beside the file it
// replaces, every write checked and waited on to the disk, and renamed over
// it: a full disk, a file-size limit or a device in its place (/dev/full)
// fails with the reason and leaves the file that was there. The printer's
// own writer would leave a PDF cut short and report nothing.
bool PrintPdf(const QPrinter& printer, const QString& strWorkDir, PrintedPage& page, QString& strError,
              std::optional<PrintForm> form, const QString& strAuthor)
{
    const QString target = printer.outputFileName();
    QByteArray bytes;
    QString why;
    const bool made = MakePdf(printer, strWorkDir, page, why, form, nullptr, bytes);
    // Qt's PDF writer has no author: it is added to the finished bytes, so
    // that the file is written once. Bytes that cannot take it are still the
    // whole page, only without it.
    if (made && !strAuthor.isEmpty())
        PdfInfo::AddAuthor(bytes, strAuthor);
    // The test stops at the first failure: Replace runs only on a finished page, and why holds the
    // reason of whichever step failed.
    if (!made || !NativeFile::Replace(target, bytes, &why)) {
        // Both values go into a single arg() call, so a path that contains "%2" is not itself
        // substituted.
        strError = Tr(QT_TRANSLATE_NOOP("FormPrinter", "The PDF file \"%1\" cannot be written (%2)."))
                       .arg(QDir::toNativeSeparators(target), why);
        return false;
    }
    return true;
}

}

namespace FormPrinter {

void SetUpPdf(QPrinter& printer, const QString& strPath)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    printer.setResolution(kPdfResolution);
    // With full page off, the device's width and height cover the area inside the margins, which
    // is what PaintAt measures.
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kPdfMarginLeftMm, kPdfMarginTopMm, kPdfMarginRightMm, kPdfMarginBottomMm), QPageLayout::Millimeter));
}

std::optional<QByteArray> PdfOf(const PrintedExamination& exam, const QString& strWorkDir, PrintForm form,
                                QString& strWhy)
{
    // This printer carries settings and prints nothing: MakePdf copies them to its own writer. The
    // PrintedPage is dropped, so the caller gets no word of a shrunk form.
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, QString());
    PrintedPage page;
    QByteArray bytes;
    if (!MakePdf(printer, strWorkDir, page, strWhy, form, &exam, bytes))
        return std::nullopt;
    return bytes;
}

PrintedPage Paint(QPainter& painter, const QPrinter& printer, const QString& strWorkDir)
{
    return PaintChosen(painter, printer.resolution(), strWorkDir, std::nullopt);
}

PrintedPage Paint(QPainter& painter, const QPrinter& printer, const QString& strWorkDir, PrintForm form)
{
    return PaintAt(painter, printer.resolution(), strWorkDir, form);
}

bool Print(QPrinter& printer, const QString& strWorkDir, PrintedPage& page, QString& strError,
           std::optional<PrintForm> form, const QString& strAuthor)
{
    // A PDF file bypasses painting on the printer itself, and strAuthor takes effect on this path
    // alone.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintPdf(printer, strWorkDir, page, strError, form, strAuthor);
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        strError =
            Tr(QT_TRANSLATE_NOOP("FormPrinter", "The printer \"%1\" cannot be used.")).arg(printer.printerName());
        return false;
    }
    page = PaintChosen(painter, printer.resolution(), strWorkDir, form);
    if (!painter.end()) {
        strError = Tr(QT_TRANSLATE_NOOP("FormPrinter", "The page could not be finished on \"%1\"."))
                       .arg(printer.printerName());
        return false;
    }
    return true;
}

QString DocumentTitle(const QString& strWorkDir, const QString& strNoName)
{
    CCaseHistory history(nullptr, strWorkDir);
    history.LoadState();
    // The outer trim removes the joining space when one part is empty, so a family name alone
    // leaves no trailing blank and two empty parts give an empty patient.
    QString patient = QStringLiteral("%1 %2").arg(history.m_strFamily.trimmed(), history.m_strName.trimmed()).trimmed();
    if (patient.isEmpty())
        patient = strNoName;
    return QStringLiteral("%1 - %2").arg(patient, PrintForms::Name(PrintStatus::Chosen(strWorkDir)));
}

QString Author(const QString& strWorkDir)
{
    CAudiologist clinic(nullptr, strWorkDir);
    clinic.Load();
    // Trimming makes a name of blanks empty, and PrintPdf adds no author for an empty string.
    return clinic.m_strAudiologist.trimmed();
}

QString FileNameOf(const QString& strTitle)
{
    QString name = strTitle;
    for (QChar& c : name) {
        // Characters are replaced one for one, control characters included: "A/B: C" becomes "A-B-
        // C".
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'-';
    }
    return name.trimmed();
}

QString Note(const PrintedPage& page)
{
    QStringList notes;
    if (page.bDefaultForm)
        notes << Tr(QT_TRANSLATE_NOOP("FormPrinter",
                                      "No form is chosen under Option > Print: the form \"%1\" is printed."))
                     .arg(PrintForms::ShownName(page.form));
    // Rounding down keeps a shrunk form from being announced as 100%: 599 / 600 reads as 99%.
    if (page.dScale < 1.0)
        notes << Tr(QT_TRANSLATE_NOOP("FormPrinter",
                                      "The form is printed at %1% of its size to fit the printable area."))
                     .arg(QString::number(int(std::floor(page.dScale * 100))));
    if (!page.strPictureSizeFile.isEmpty())
        notes << Tr(QT_TRANSLATE_NOOP("FormPrinter",
                                      "The picture size in \"%1\" is not a number: the pictures are "
                                      "printed at the default size, %2."))
                     .arg(QDir::toNativeSeparators(page.strPictureSizeFile),
                          CPictureSize::FormatFactor(CPictureSize::kDefault));
    return notes.join(u' ');
}

}
