// One printed page on a QPrinter: the chosen form, shrunk to fit a printable area too small for it; the PDF set-up.
#pragma once

#include "report/printstatus.h"

#include <QByteArray>
#include <QString>

#include <optional>

class PrintedExamination;
class QPainter;
class QPrinter;

// What was put on a page, for what the user is told beside the page itself.
struct PrintedPage {
    PrintForm form = PrintForm::None;
    bool bDefaultForm = false;  // none of the six was chosen: the Large evaluation form
    double dScale = 1.0;        // below 1 when the form was shrunk to fit the printable area
    QString strPictureSizeFile; // the picture size's file, when it holds no factor and the default was used
};

namespace FormPrinter {

// PDF pages: A4 portrait at 600 dots per inch, the printable area 2 mm from
// the paper's left edge and 3 mm from its top and reaching its right and
// bottom edges, so that the Large forms (about 8.15 x 11.4 inches from that
// corner) fit whole.
inline constexpr int kPdfResolution = 600;
inline constexpr double kPdfMarginLeftMm = 2.0;
inline constexpr double kPdfMarginTopMm = 3.0;
inline constexpr double kPdfMarginRightMm = 0.0;
inline constexpr double kPdfMarginBottomMm = 0.0;

// Makes the printer write PDF pages as above into the file.
void SetUpPdf(QPrinter& printer, const QString& strPath);

// The form of the examination, with the clinic's files of the working
// directory, as the bytes of the PDF page Print writes on a printer set up as
// above, kept in memory. Nothing, with the reason, when it cannot be made.
std::optional<QByteArray> PdfOf(const PrintedExamination& exam, const QString& strWorkDir, PrintForm form,
                                QString& strWhy);

// Draws the form chosen in the working directory on the painter, which is
// open on the printer (a print or a preview page). The page's origin is the
// corner of the printable area; a form larger than that area is drawn
// smaller, whole, rather than cut.
PrintedPage Paint(QPainter& painter, const QPrinter& printer, const QString& strWorkDir);
// The same with the form given, whatever the Option menu chose.
PrintedPage Paint(QPainter& painter, const QPrinter& printer, const QString& strWorkDir, PrintForm form);

// Prints one page on the printer. False, with the reason in strError, when
// the printer cannot be written to (no such printer, a PDF file that cannot
// be written whole). A PDF file replaces the one there only once it is
// complete on the disk; on failure the old one is left as it was. A form
// given is printed instead of the one chosen. A PDF file names strAuthor,
// when given, as its author (a file is written once, the author in it).
bool Print(QPrinter& printer, const QString& strWorkDir, PrintedPage& page, QString& strError,
           std::optional<PrintForm> form = std::nullopt, const QString& strAuthor = QString());

// The printed document's title: "<family> <name> - <form>", with the
// patient of the case history and the form as Option > Print names it;
// strNoName stands for a patient without a name (the document's title).
QString DocumentTitle(const QString& strWorkDir, const QString& strNoName);
// The audiologist the forms name (Option > Clinic), as the document's author.
QString Author(const QString& strWorkDir);
// The title as a file name: the characters a file name cannot hold on any
// disk the file may go to become "-".
QString FileNameOf(const QString& strTitle);

// What the user should know beyond the page: that the default form was
// printed, that the form was shrunk to fit, that the picture size's file
// holds no number. Empty when there is nothing to say.
QString Note(const PrintedPage& page);

}
