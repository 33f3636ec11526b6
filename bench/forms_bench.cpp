// Times printing each of the six one-page forms of a full patient into a PDF file,
// as File > Print does into a PDF: every settings and state file read again, the page written.
#include "document/keldoc.h"
#include "platform/messagebox.h"
#include "report/formprinter.h"
#include "report/printform.h"

#include "median.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRuns = 21;
constexpr PrintForm kForms[] = {PrintForm::EvaluationLarge, PrintForm::EvaluationSmall, PrintForm::LesionLarge,
                                PrintForm::LesionSmall,     PrintForm::ReportLarge,     PrintForm::ReportSmall};

// The otoscopy pictures the build drew, where the installer puts them: beside the working files.
int CopyPictures(const QString& strWorkDir)
{
    const QDir pictures(QStringLiteral(KEL_PICTURE_DIR));
    int copied = 0;
    for (const QString& name : pictures.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        copied += QFile::copy(pictures.filePath(name), strWorkDir + '/' + name) ? 1 : 0;
    return copied;
}

// One print into a fresh PDF file; the time from the printer's set-up to the closed file.
double PrintOnce(const QString& strWorkDir, const QString& strPdf, QString& strError)
{
    QFile::remove(strPdf);
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, strPdf);
    PrintedPage page;
    if (!FormPrinter::Print(printer, strWorkDir, page, strError))
        return -1.0;
    return timer.nsecsElapsed() / 1e6;
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return 1;
    MessageCapture messages;
    CKelDoc doc(workDir.path());
    doc.NewDocument();
    if (!doc.OpenDocument(QStringLiteral(KEL_GOLDEN_DOCUMENT), nullptr)) {
        std::fprintf(stderr, "forms: %s\n", qPrintable(messages.Texts().join('\n')));
        return 1;
    }
    const int pictures = CopyPictures(workDir.path());
    const QString pdf = workDir.filePath(QStringLiteral("form.pdf"));
    std::printf("forms: golden.kel printed to PDF (A4, %d dpi, %d otoscopy pictures), medians of %d runs\n",
                FormPrinter::kPdfResolution, pictures, kRuns);
    for (PrintForm form : kForms) {
        if (!PrintStatus::Write(workDir.path(), int(form)))
            return 1;
        std::vector<double> times;
        QString error;
        for (int run = 0; run < kRuns; ++run) {
            const double ms = PrintOnce(workDir.path(), pdf, error);
            if (ms < 0) {
                std::fprintf(stderr, "forms: %s\n", qPrintable(error));
                return 1;
            }
            times.push_back(ms);
        }
        std::printf("  %-32s %8.1f ms, %7lld bytes\n", qPrintable(PrintForms::Name(form)), Median(times),
                    QFileInfo(pdf).size());
    }
    return 0;
}
