/*
 * Shows a comparison of two examinations in a window and sends the same drawing to a printer or a
 * PDF file. Show reads both documents and opens the window only if both are whole. The canvas and
 * PrintOn both call HistoryDrawing::Draw with the window's two examinations, so screen and paper
 * have the same content and differ in resolution. OnPrint and OnSavePdf each set up a printer and
 * then hand it to PrintOn, which starts the painting.
 */
#include "registerui/historyview.h"

#include "document/examdocument.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/painterdc.h"
#include "report/formprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CHistoryView", "Hearing History");
constexpr double kTwipsPerInch = 1440.0;
constexpr int kMargin = 12; // pixels around the drawing on the screen

// The drawing on the screen, at the screen's resolution.
class CHistoryCanvas : public QWidget {
public:
    CHistoryCanvas(const HistoryDrawing::Examination& earlier, const HistoryDrawing::Examination& later,
                   QWidget* pParent)
        : QWidget(pParent)
        , m_earlier(earlier)
        , m_later(later)
    {
        setAccessibleName(QCoreApplication::translate("CHistoryView", "Audiograms and threshold shifts"));
        const QSize twips = HistoryDrawing::Extent();
        // At 96 dpi the drawing is 11400 * 96 / 1440 = 760 by 573 pixels, and the margins make the
        // widget 784 by 597. The size is fixed, so a smaller window scrolls instead of shrinking
        // the drawing.
        setFixedSize(int(twips.width() * logicalDpiX() / kTwipsPerInch) + 2 * kMargin,
                     int(twips.height() * logicalDpiY() / kTwipsPerInch) + 2 * kMargin);
        // Fills the widget with the palette's window colour before painting, here white like paper
        // whatever the desktop's theme.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The margin is added here, so the drawing can keep its own origin at (0, 0).
        painter.translate(kMargin, kMargin);
        PainterDC dc(painter);
        HistoryDrawing::Draw(dc, m_earlier, m_later);
    }

private:
    // References to the window's members, not copies: the canvas must belong to that window and
    // must not be used without it.
    const HistoryDrawing::Examination& m_earlier;
    const HistoryDrawing::Examination& m_later;
};

QString Unsafe(QString name)
{
    // A file name from a patient's name: nothing that would make it a path.
    name.replace(u'/', u'-').replace(u'\\', u'-');
    return name.trimmed();
}

}

CHistoryView* CHistoryView::Show(const ExamRow& earlier, const QByteArray& earlierBytes, const ExamRow& later,
                                 const QByteArray& laterBytes, QWidget* pParent)
{
    const ExamDocument::Reading first = ExamDocument::Read(earlierBytes);
    const ExamDocument::Reading second = ExamDocument::Read(laterBytes);
    // If both documents fail, the message names the earlier one; the path and the reason are
    // picked by the same test, so they belong together.
    if (!first.bWhole || !second.bWhole) {
        ShowMessageBox(tr("The register's copy of \"%1\" cannot be shown: %2.")
                           .arg(QDir::toNativeSeparators(first.bWhole ? later.path : earlier.path),
                                first.bWhole ? second.strFailure : first.strFailure),
                       Mb::Ok | Mb::IconWarning, pParent);
        return nullptr;
    }
    // The window shares ownership of the pure-tone pages, which therefore outlive the two
    // readings. It deletes itself when closed, so the caller must not delete it afterwards or rely
    // on the pointer.
    auto* view = new CHistoryView({earlier, first.pureTone}, {later, second.pureTone}, pParent);
    view->show();
    return view;
}

CHistoryView::CHistoryView(HistoryDrawing::Examination earlier, HistoryDrawing::Examination later, QWidget* pParent)
    : QWidget(pParent, Qt::Window)
    , m_earlier(std::move(earlier))
    , m_later(std::move(later))
{
    setWindowTitle(tr("%1 - %2").arg(
        tr(kCaption), QStringList{m_later.row.identity.name, m_later.row.identity.family}.join(u' ').trimmed()));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* scroll = new QScrollArea(this);
    // Takes the members, not the parameters: those have been moved from and end with the
    // constructor, while the canvas keeps references.
    scroll->setWidget(new CHistoryCanvas(m_earlier, m_later, scroll));
    scroll->setAccessibleName(tr("Hearing history page"));
    auto* print = new QPushButton(tr("&Print..."), this);
    auto* pdf = new QPushButton(tr("Save as P&DF..."), this);
    auto* close = new QPushButton(tr("Close"), this);
    connect(print, &QPushButton::clicked, this, &CHistoryView::OnPrint);
    connect(pdf, &QPushButton::clicked, this, &CHistoryView::OnSavePdf);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    const QSize canvas = scroll->widget()->size();
    // The height stops at 900 pixels; the scroll area gives access to the rest on a screen of high
    // resolution.
    resize(canvas.width() + 40, std::min(canvas.height() + 80, 900));
}

bool CHistoryView::PrintOn(QPrinter& printer)
{
    QPainter painter;
    // Starting the painter opens the print job, so the output file and page setup must be complete
    // before this call.
    if (!printer.isValid() || !painter.begin(&printer)) {
        ShowMessageBox(printer.outputFormat() == QPrinter::PdfFormat
                           ? tr("The PDF file \"%1\" cannot be written.").arg(printer.outputFileName())
                           : tr("The printer \"%1\" cannot be used.").arg(printer.printerName()),
                       Mb::Ok | Mb::IconError, this);
        return false;
    }
    // Drawn at a smaller resolution when the printable area is too small: everything shrinks alike.
    const int dpi = std::max(1, printer.resolution());
    const QSize extent = HistoryDrawing::Extent();
    // The factor is never above 1, so a large page does not enlarge the drawing. Example: 4500
    // printable pixels at 600 dpi are 10800 twips, and 10800 / 11400 is about 0.947; if the height
    // allows it, the drawing is made at 568 dpi. Rounding down keeps it from passing the edge.
    const double fit = std::min({1.0, painter.device()->width() * kTwipsPerInch / dpi / extent.width(),
                                 painter.device()->height() * kTwipsPerInch / dpi / extent.height()});
    PainterDC dc(painter, std::max(1, int(std::floor(dpi * fit))));
    HistoryDrawing::Draw(dc, m_earlier, m_later);
    // The result of ending the painting is the result of the whole method.
    return painter.end();
}

bool CHistoryView::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the dialog prints to a file: it proposes the comparison's own name beside the
    // examination, not ~/print.pdf.
    printer.setDocName(QFileInfo(ProposedPdf()).completeBaseName());
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(ProposedPdf());
    QPrintDialog dialog(&printer, this);
    // The comparison is a single page, so the dialog offers no wider range.
    dialog.setMinMax(1, 1);
    // Cancelling returns before PrintOn, so no job has been started.
    if (RunModalDialog(dialog) != Mb::IdOk)
        return false;
    return PrintOn(printer);
}

QString CHistoryView::AskPdfName(const QString& proposal)
{
    // A prompt that is set takes over completely: no dialog is created, and its answer is returned
    // as it is.
    if (m_pdfPrompt)
        return m_pdfPrompt(proposal);
    QFileDialog dialog(this, tr("Save as PDF"));
    dialog.setNameFilter(tr("PDF Files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QFileInfo(proposal).absolutePath());
    dialog.selectFile(QFileInfo(proposal).fileName());
    // An empty name stands for cancelled, and OnSavePdf turns it into false.
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString CHistoryView::ProposedPdf() const
{
    const PatientIdentity& who = m_later.row.identity;
    // The call to simplified closes the gap an empty name leaves: without a family name, "Ann"
    // gives "Ann history.pdf". Separators are replaced before the name is joined to the folder;
    // afterwards the folder's own would be replaced too.
    const QString name = Unsafe(QStringLiteral("%1 %2 history.pdf").arg(who.family, who.name).simplified());
    const QString folder = QFileInfo(m_later.row.path).absolutePath();
    return QDir(QDir(folder).exists() ? folder : QDir::homePath()).filePath(name);
}

bool CHistoryView::OnSavePdf()
{
    const QString path = AskPdfName(ProposedPdf());
    if (path.isEmpty())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    // Has to come before PrintOn, which begins painting at once with the file and page set here.
    FormPrinter::SetUpPdf(printer, path);
    return PrintOn(printer);
}
