// The window that shows two examinations of one patient side by side, and prints it or saves it as PDF.
#pragma once

#include "registerui/historydrawing.h"

#include <QString>
#include <QWidget>

#include <functional>

class QPrinter;

class CHistoryView : public QWidget {
    Q_OBJECT
public:
    // A window of its own beside pParent; nothing when a document holds no
    // examination (the user is told).
    static CHistoryView* Show(const ExamRow& earlier, const QByteArray& earlierBytes, const ExamRow& later,
                              const QByteArray& laterBytes, QWidget* pParent);

    CHistoryView(HistoryDrawing::Examination earlier, HistoryDrawing::Examination later, QWidget* pParent);

    // The print dialog, then the page. False when cancelled or failed.
    bool OnPrint();
    // A PDF file chosen in a file dialog (or by m_pdfPrompt), A4 as the forms are.
    bool OnSavePdf();
    // Draws the page on a printer whose painting starts now: shrunk, whole, to fit its printable area.
    bool PrintOn(QPrinter& printer);

    // Replaces the PDF file dialog (tests answer it themselves): the proposal in, the name out.
    std::function<QString(const QString&)> m_pdfPrompt;

private:
    // "<family> <name> history.pdf" in the later examination's folder (the home folder when it is gone).
    QString ProposedPdf() const;
    QString AskPdfName(const QString& proposal);

    HistoryDrawing::Examination m_earlier;
    HistoryDrawing::Examination m_later;
};
