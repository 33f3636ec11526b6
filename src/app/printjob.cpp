#include "app/printjob.h"

#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

const char kPdfSuffix[] = ".pdf";
// The preview window's height in percent of the screen's, its width in percent of its height.
constexpr int kPreviewScreenShare = 85;
constexpr int kPreviewAspect = 80;

}

CPrintJob::CPrintJob(QWidget* pOwner, std::function<QString()> workDir, std::function<QString()> pdfName)
    : m_pOwner(pOwner)
    , m_workDir(std::move(workDir))
    , m_pdfName(std::move(pdfName))
{
}

CPrintJob::~CPrintJob()
{
    // The preview draws on the printer: it goes first.
    delete m_pPreview.data();
}

QPrinter& CPrintJob::Printer()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a printer on the system the page goes to a PDF file.
        if (QPrinterInfo::defaultPrinter().isNull()) {
            m_strProposedPdf = m_pdfName();
            FormPrinter::SetUpPdf(*m_pPrinter, m_strProposedPdf);
        }
    } else if (!m_strProposedPdf.isEmpty() && m_pPrinter->outputFileName() == m_strProposedPdf) {
        // Another document is open now: the file proposed is named after it, unless the user chose another name.
        m_strProposedPdf = m_pdfName();
        m_pPrinter->setOutputFileName(m_strProposedPdf);
    }
    return *m_pPrinter;
}

bool CPrintJob::PrintOn(QPrinter& printer)
{
    PrintedPage page;
    QString error;
    if (!FormPrinter::Print(printer, m_workDir(), page, error)) {
        ShowMessageBox(error, Mb::Ok | Mb::IconError, m_pOwner);
        return false;
    }
    m_lastPage = page;
    if (m_showNote)
        m_showNote(LastNote());
    return true;
}

bool CPrintJob::OnFilePrint()
{
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, m_pOwner);
    dialog.setMinMax(1, 1);
    if (RunModalDialog(dialog) != Mb::IdOk)
        return false;
    return PrintOn(printer);
}

bool CPrintJob::OnFilePrintDirect(const QString& strPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    if (strPrinter.endsWith(QLatin1String(kPdfSuffix), Qt::CaseInsensitive)) {
        FormPrinter::SetUpPdf(printer, QFileInfo(strPrinter).absoluteFilePath());
        return PrintOn(printer);
    }
    const QPrinterInfo info =
        strPrinter.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(strPrinter);
    if (info.isNull()) {
        ShowMessageBox(strPrinter.isEmpty() ? QStringLiteral("There is no default printer.")
                                            : QStringLiteral("There is no printer named \"%1\".").arg(strPrinter),
                       Mb::Ok | Mb::IconError, m_pOwner);
        return false;
    }
    printer.setPrinterName(info.printerName());
    return PrintOn(printer);
}

void CPrintJob::OnFilePrintPreview()
{
    if (m_pPreview) {
        RefreshPreview();
        m_pPreview->raise();
        m_pPreview->activateWindow();
        return;
    }
    // Beside the main window, not over it: the Option menu stays usable and
    // a new choice shows in the preview at once.
    auto* preview = new QPrintPreviewDialog(&Printer(), m_pOwner);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::NonModal);
    // Tall enough to read a whole page.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const int height = screen->availableGeometry().height() * kPreviewScreenShare / 100;
        preview->resize(height * kPreviewAspect / 100, height);
    }
    auto* note = new QLabel(preview);
    note->setAccessibleName(QStringLiteral("Print preview note"));
    note->setWordWrap(true);
    note->hide();
    preview->layout()->addWidget(note);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [this](QPrinter* pPrinter) { PaintPreview(pPrinter); });
    m_pPreview = preview;
    m_pPreviewNote = note;
    preview->show();
}

void CPrintJob::PaintPreview(QPrinter* pPrinter)
{
    QPainter painter(pPrinter);
    m_lastPage = FormPrinter::Paint(painter, *pPrinter, m_workDir());
    if (m_pPreviewNote) {
        const QString note = LastNote();
        m_pPreviewNote->setText(note);
        m_pPreviewNote->setVisible(!note.isEmpty());
    }
}

void CPrintJob::RefreshPreview()
{
    if (!m_pPreview)
        return;
    if (auto* widget = m_pPreview->findChild<QPrintPreviewWidget*>())
        widget->updatePreview();
}

void CPrintJob::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_pOwner);
    RunModalDialog(dialog);
}
