// The view's printing: the print dialog, the print preview, Print Setup and printing without a dialog, on one printer.
#pragma once

#include "report/formprinter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QString>

#include <functional>
#include <memory>

class CFormChoice;
class QPrinter;
class QSettings;
class QWidget;

// Every print and preview is one page: the form chosen under Option > Print,
// read with every file it shows at each render. The printer chosen in the
// print dialog or Print Setup stays for the next print. Without any printer
// on the system, prints go to a PDF file (A4, as FormPrinter sets it up),
// which the print dialog proposes as "<family> <name> - <form>.pdf" in the
// folder a PDF went to last. Every printed document is titled so (the
// patient, the form); a PDF names Kel as its creator and the audiologist of
// Option > Clinic as its author.
class CPrintJob {
    Q_DECLARE_TR_FUNCTIONS(CPrintJob)

public:
    // pOwner owns the dialogs; the working directory and the document's PDF
    // (the folder for a PDF until one was printed, and with its name the
    // title of a patient without a name) are asked for at each print, as
    // they change with the document.
    CPrintJob(QWidget* pOwner, std::function<QString()> workDir, std::function<QString()> pdfName);

    // Where the folder a PDF went to last is kept between runs; none keeps it for this run only.
    void SetSettings(QSettings* pSettings) { m_pSettings = pSettings; }
    ~CPrintJob();

    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // File > Print (and Print or Ctrl+P in the preview): the print dialog,
    // then the page. False when cancelled or failed.
    bool OnFilePrint();
    // File > Print Preview: a preview window beside the main window; a
    // second call brings the open one forward and renders it again.
    void OnFilePrintPreview();
    // Renders the open preview again (after the Option menu changed the form).
    void RefreshPreview();
    // Prints without a dialog on the named printer, on the default printer
    // when the name is empty, or into the PDF file a name ending in ".pdf" names.
    bool OnFilePrintDirect(const QString& strPrinter);
    // File > Print Setup: paper, orientation and margins of the printer.
    void OnFilePrintSetup();

    // The last page printed or previewed, and what the user was told about it.
    const PrintedPage& LastPage() const { return m_lastPage; }
    QString LastNote() const { return FormPrinter::Note(m_lastPage); }
    QPrintPreviewDialog* Preview() const { return m_pPreview.data(); }
    // The printer of the dialogs and the preview: the system's default one,
    // or a PDF file named after the document when the system has none.
    QPrinter& Printer();
    // The title of the document printed now, and the PDF file the print dialog proposes for it.
    QString Title() const;
    QString ProposedPdf() const;

    // Where the notes about a printed page go (the main window's status bar).
    std::function<void(const QString&)> m_showNote;
    // Told of every page printed: the PDF file it went into (empty: a printer).
    std::function<void(const PrintedPage&, const QString& strPdfFile)> m_printed;

private:
    void PaintPreview(QPrinter* pPrinter);
    bool PrintOn(QPrinter& printer);
    bool PrintWithDialog(QWidget* pParent);
    // The preview's Print button and Ctrl+P print as File > Print does.
    void TakePreviewPrint(QPrintPreviewDialog* pPreview);

    QWidget* m_pOwner;
    std::function<QString()> m_workDir;
    std::function<QString()> m_pdfName;
    QSettings* m_pSettings = nullptr;
    QString m_strPdfFolder; // where the last PDF went, this run
    std::unique_ptr<QPrinter> m_pPrinter;
    QPointer<QPrintPreviewDialog> m_pPreview;
    QPointer<QLabel> m_pPreviewNote;
    QPointer<CFormChoice> m_pPreviewChoice;
    PrintedPage m_lastPage;
};
