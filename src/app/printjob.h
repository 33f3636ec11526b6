// The view's printing: the print dialog, the print preview, Print Setup and printing without a dialog, on one printer.
#pragma once

#include "report/formprinter.h"

#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Every print and preview is one page: the form chosen under Option > Print,
// read with every file it shows at each render. The printer chosen in the
// print dialog or Print Setup stays for the next print. Without any printer
// on the system, prints go to a PDF file (A4, as FormPrinter sets it up).
class CPrintJob {
public:
    // pOwner owns the dialogs; the working directory and the name proposed
    // for a PDF are asked for at each print, as they change with the document.
    CPrintJob(QWidget* pOwner, std::function<QString()> workDir, std::function<QString()> pdfName);
    ~CPrintJob();

    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    // File > Print: the print dialog, then the page. False when cancelled or failed.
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

    // Where the notes about a printed page go (the main window's status bar).
    std::function<void(const QString&)> m_showNote;

private:
    void PaintPreview(QPrinter* pPrinter);
    bool PrintOn(QPrinter& printer);

    QWidget* m_pOwner;
    std::function<QString()> m_workDir;
    std::function<QString()> m_pdfName;
    std::unique_ptr<QPrinter> m_pPrinter;
    QString m_strProposedPdf; // the PDF file the printer writes unless the user named another
    QPointer<QPrintPreviewDialog> m_pPreview;
    QPointer<QLabel> m_pPreviewNote;
    PrintedPage m_lastPage;
};
