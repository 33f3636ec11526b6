// Times printing into a PDF file from working files no person would write: a report of 65,533
// zero-width characters and a clinic name of ten million characters, with the peak memory.
#include "archive/archive.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "report/audiologyst.h"
#include "report/formprinter.h"
#include "report/printform.h"

#include "median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

constexpr int kRuns = 5;
constexpr int kZeroWidth = 65533; // the longest string of the archive's 16-bit length form
constexpr int kClinicName = 10'000'000;

// One print of the form into a fresh PDF file, in milliseconds; -1 on failure.
double PrintOnce(const QString& strWorkDir, PrintForm form)
{
    const QString pdf = strWorkDir + QStringLiteral("/form.pdf");
    QFile::remove(pdf);
    QElapsedTimer timer;
    timer.start();
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, pdf);
    PrintedPage page;
    QString error;
    if (!FormPrinter::Print(printer, strWorkDir, page, error, form)) {
        std::fprintf(stderr, "hostile files: %s\n", qPrintable(error));
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

long PeakMiB()
{
    struct rusage usage { };
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

bool Measure(const char* name, const QString& strWorkDir, PrintForm form)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        const double ms = PrintOnce(strWorkDir, form);
        if (ms < 0)
            return false;
        times.push_back(ms);
    }
    std::printf("  %-52s %8.1f ms, peak %4ld MiB\n", name, Median(times), PeakMiB());
    return true;
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    MessageCapture messages;
    std::printf("hostile files: printed to PDF (A4, %d dpi), medians of %d runs\n", FormPrinter::kPdfResolution, kRuns);

    QTemporaryDir report;
    ArchiveWriter zwnj;
    // 0x9D is ZWNJ in Windows-1256: the whole report is one line of nothing to see.
    zwnj.WriteString(QString(kZeroWidth, QChar(0x200C)));
    if (!report.isValid() || !NativeFile::Replace(report.path() + QStringLiteral("/report.tmp"), zwnj.Bytes())
        || !Measure("report form, 65,533 zero-width characters", report.path(), PrintForm::ReportLarge))
        return 1;

    QTemporaryDir clinic;
    CAudiologist settings(nullptr, clinic.path());
    settings.Load();
    settings.m_strClinic = QString(kClinicName, QLatin1Char('k'));
    if (!clinic.isValid() || !settings.Save()
        || !Measure("evaluation form, a clinic name of 10,000,000 characters", clinic.path(),
                    PrintForm::EvaluationLarge))
        return 1;
    return 0;
}
