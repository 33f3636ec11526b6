/*
 * Prints and previews the chosen form. The print dialog, Print Setup and the preview share one
 * printer, built on first use, while direct printing builds its own for each call. Both printing
 * routes end in PrintOn, which titles and renders the page, keeps it as the last page and then
 * tells the callbacks. The preview renders through PaintPreview when Qt asks for it and keeps its
 * page in the same member. Working directory and document name are asked for again at each print,
 * so a print follows the document open at that moment.
 */
#include "app/printjob.h"

#include "app/formchoice.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "report/printform.h"
#include "report/printstatus.h"

#include <QAction>
#include <QDir>
#include <QSettings>

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char kPdfSuffix[] = ".pdf";
const char kCreator[] = "Kel";
const char kPdfFolderKey[] = "Print/PdfFolder";
// The preview's own Print button, found by its text in the interface's language.
const char kPreviewPrintText[] = "Print";

QString PreviewPrintText()
{
    return QCoreApplication::translate("QPrintPreviewDialog", kPreviewPrintText);
}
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

// The preview deletes itself when closed and may also go with its owner; the QPointer is null by
// then and the delete does nothing.
CPrintJob::~CPrintJob()
{
    // The preview draws on the printer: it goes first.
    delete m_pPreview.data();
}

// Returns the same object on every call, so choices made in one dialog are there in the next. In
// PDF format each later call proposes the file name anew, replacing the one a previous dialog set;
// a real printer is returned untouched.
QPrinter& CPrintJob::Printer()
{
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a printer on the system the page goes to a PDF file.
        if (QPrinterInfo::defaultPrinter().isNull())
            FormPrinter::SetUpPdf(*m_pPrinter, ProposedPdf());
    } else if (m_pPrinter->outputFormat() == QPrinter::PdfFormat) {
        // The patient, the form or the document may have changed since the last print.
        m_pPrinter->setOutputFileName(ProposedPdf());
    }
    return *m_pPrinter;
}

QString CPrintJob::Title() const
{
    return FormPrinter::DocumentTitle(m_workDir(), QFileInfo(m_pdfName()).completeBaseName());
}

// With settings attached only the stored folder counts, otherwise the one remembered for this run.
// A folder that is empty or no longer exists gives way to the document's own: with "/data/a.pdf"
// from m_pdfName the proposal lies in "/data".
QString CPrintJob::ProposedPdf() const
{
    QString folder = m_pSettings ? m_pSettings->value(QLatin1String(kPdfFolderKey)).toString() : m_strPdfFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QFileInfo(m_pdfName()).absolutePath();
    return QDir(folder).filePath(FormPrinter::FileNameOf(Title()) + QLatin1String(kPdfSuffix));
}

// On failure the user is told here, and the last page and both callbacks are left alone, so
// callers need only pass the result on.
bool CPrintJob::PrintOn(QPrinter& printer)
{
    printer.setDocName(Title());
    printer.setCreator(QString::fromLatin1(kCreator));
    PrintedPage page;
    QString error;
    if (!FormPrinter::Print(printer, m_workDir(), page, error, std::nullopt, FormPrinter::Author(m_workDir()))) {
        ShowMessageBox(error, Mb::Ok | Mb::IconError, m_pOwner);
        return false;
    }
    // Set before the callbacks, because LastNote() builds its text from this member.
    m_lastPage = page;
    if (m_showNote)
        m_showNote(LastNote());
    if (m_printed)
        m_printed(page, printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString());
    return true;
}

bool CPrintJob::OnFilePrint()
{
    return PrintWithDialog(m_pOwner);
}

// pParent is the main window or the preview, whichever the command came from. The dialog lives on
// the stack, and the form choice's callback refers to it, which holds because the choice belongs
// to the dialog's own tab.
bool CPrintJob::PrintWithDialog(QWidget* pParent)
{
    QPrinter& printer = Printer();
    printer.setDocName(Title());
    QPrintDialog dialog(&printer, pParent);
    // The dialog names the form it prints and lets another be chosen there.
    const auto title = [this] { return tr("Print: %1").arg(PrintForms::ShownName(PrintStatus::Chosen(m_workDir()))); };
    dialog.setWindowTitle(title());
    auto* formTab = new QWidget;
    // The print dialog labels an option tab with the widget's window title.
    formTab->setWindowTitle(tr("Form"));
    auto* formLabel = new QLabel(tr("&Form to print:"), formTab);
    // A new choice here retitles the dialog and renders an open preview again, so both name the
    // same form before anything is printed.
    auto* choice = new CFormChoice(
        m_workDir(),
        [&dialog, title, this] {
            dialog.setWindowTitle(title());
            RefreshPreview();
        },
        formTab);
    formLabel->setBuddy(choice);
    auto* formLayout = new QVBoxLayout(formTab);
    formLayout->addWidget(formLabel);
    formLayout->addWidget(choice);
    formLayout->addStretch();
    dialog.setOptionTabs({formTab});
    if (RunModalDialog(dialog) != Mb::IdOk)
        return false;
    // Remembered before rendering, so the folder is kept even if the print then fails. Printing to
    // "/out/x.pdf" keeps "/out".
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        m_strPdfFolder = QFileInfo(printer.outputFileName()).absolutePath();
        if (m_pSettings)
            m_pSettings->setValue(QLatin1String(kPdfFolderKey), m_strPdfFolder);
    }
    return PrintOn(printer);
}

// Uses a printer of its own, so the one chosen in the dialogs stays as it is. The suffix test
// ignores case: "Report.PDF" is a file, made absolute against the current directory.
bool CPrintJob::OnFilePrintDirect(const QString& strPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    if (strPrinter.endsWith(QLatin1String(kPdfSuffix), Qt::CaseInsensitive)) {
        FormPrinter::SetUpPdf(printer, QFileInfo(strPrinter).absoluteFilePath());
        return PrintOn(printer);
    }
    const QPrinterInfo info =
        strPrinter.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(strPrinter);
    // Covers both cases: no default printer for an empty name, and a name the system doesn't know.
    if (info.isNull()) {
        ShowMessageBox(strPrinter.isEmpty() ? tr("There is no default printer.")
                                            : tr("There is no printer named \"%1\".").arg(strPrinter),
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
    // Closing destroys the window and clears m_pPreview, so the next call builds a new one instead
    // of raising a hidden one.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowModality(Qt::NonModal);
    // Tall enough to read a whole page.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Multiplied before dividing, as these are integers: 1040 available pixels give a height
        // of 1040 * 85 / 100 = 884 and a width of 884 * 80 / 100 = 707.
        const int height = screen->availableGeometry().height() * kPreviewScreenShare / 100;
        preview->resize(height * kPreviewAspect / 100, height);
    }
    // The form it shows, first on its tool bar, where another may be chosen.
    if (auto* bar = preview->findChild<QToolBar*>()) {
        auto* label = new QLabel(tr("Form:"), bar);
        auto* choice = new CFormChoice(
            m_workDir(), [this] { RefreshPreview(); }, bar);
        label->setBuddy(choice);
        // Null on an empty tool bar, where insertWidget then appends. Inserting each item before
        // this same action keeps them in the order label, choice, separator.
        QAction* first = bar->actions().value(0);
        bar->insertWidget(first, label);
        bar->insertWidget(first, choice);
        bar->insertSeparator(first);
        m_pPreviewChoice = choice;
        // Wide enough for the whole tool bar: its Print button never hides behind "»".
        preview->setMinimumWidth(bar->sizeHint().width() + 2 * preview->layout()->contentsMargins().left());
        if (preview->width() < preview->minimumWidth())
            preview->resize(preview->minimumWidth(), preview->height());
    }
    auto* note = new QLabel(preview);
    note->setAccessibleName(tr("Print preview note"));
    note->setWordWrap(true);
    note->hide();
    preview->layout()->addWidget(note);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [this](QPrinter* pPrinter) { PaintPreview(pPrinter); });
    TakePreviewPrint(preview);
    // Both pointers are set before show(), since showing the preview makes it paint and
    // PaintPreview writes its note through m_pPreviewNote.
    m_pPreview = preview;
    m_pPreviewNote = note;
    preview->show();
}

// Finds the button by its translated text, cuts its link to the dialog's own printing and leads it
// to PrintWithDialog. If no action has that text, a new one is added so that the shortcut still
// works.
void CPrintJob::TakePreviewPrint(QPrintPreviewDialog* pPreview)
{
    QAction* print = nullptr;
    for (QAction* action : pPreview->findChildren<QAction*>()) {
        if (action->text() == PreviewPrintText())
            print = action;
    }
    if (print) {
        // Its own printing would ask for a PDF's name in a dialog of its own, untitled.
        QObject::disconnect(print, nullptr, pPreview, nullptr);
    } else {
        print = new QAction(PreviewPrintText(), pPreview);
        pPreview->addAction(print);
    }
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(print, &QAction::triggered, pPreview, [this, pPreview] { PrintWithDialog(pPreview); });
}

// Draws on the printer Qt passes in and doesn't go through PrintOn, so m_printed isn't told of a
// mere preview. An empty note hides its label.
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

// Does nothing without an open preview. updatePreview() makes the dialog emit paintRequested,
// which leads back to PaintPreview.
void CPrintJob::RefreshPreview()
{
    if (!m_pPreview)
        return;
    if (m_pPreviewChoice)
        m_pPreviewChoice->Refresh();
    if (auto* widget = m_pPreview->findChild<QPrintPreviewWidget*>())
        widget->updatePreview();
}

// The result isn't needed: on OK the dialog writes the page setup into the shared printer itself.
void CPrintJob::OnFilePrintSetup()
{
    QPageSetupDialog dialog(&Printer(), m_pOwner);
    RunModalDialog(dialog);
}
