// Fuzz target: any bytes as one page's state file, painted by the page's window and printed on a form that shows it, with the clinic's pictures, logo and report beside it.
#include "fuzzsupport.h"

#include "document/documentpages.h"
#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/exampage.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "report/printform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using enum PrintForm;

// The forms that print each page: an input prints one of them or none, so
// that every form it prints reads the page it fuzzes.
struct PageForms {
    const char* stateFile;
    std::vector<PrintForm> forms;
};
const PageForms kPageForms[] = {
    {CCaseHistory::kStateFile,
     {EvaluationLarge, EvaluationSmall, LesionLarge, LesionSmall, ReportLarge, ReportSmall}}, // the patient's block
    {COtoscopy::kStateFile, {EvaluationLarge}},
    {CPrimaryTest::kStateFile, {EvaluationLarge}}, // the Weber
    {CPTA2::kStateFile, {EvaluationLarge, EvaluationSmall}},
    {CSpeech3::kStateFile, {EvaluationLarge, EvaluationSmall}},
    {CToneDecay1::kStateFile, {LesionLarge, LesionSmall}},
    {CSISI3::kStateFile, {LesionLarge, LesionSmall}},
    {CABLB2::kStateFile, {LesionLarge}},
};

const std::vector<PrintForm>& FormsOf(const CExamPage& page)
{
    static const std::vector<PrintForm> none;
    for (const PageForms& entry : kPageForms) {
        if (std::strcmp(entry.stateFile, page.StateFileName()) == 0)
            return entry.forms;
    }
    return none;
}

// One window of each page, made on the first input and kept, as the view
// keeps the shown page: every paint reads the file again, the form pages
// fill their controls from it, a damaged file is told once. Beside each, the
// file of one fixed examination (every page's reset values), which the page
// an input fuzzed gets back before the next input: an input's findings never
// depend on files earlier inputs left.
struct Windows {
    QWidget host;
    std::vector<std::unique_ptr<CExamPage>> pages;
    std::vector<QByteArray> fixed;
};

Windows& TheWindows()
{
    static Windows* windows = [] {
        auto* w = new Windows;
        for (const DocumentPage& page : DocumentPages()) {
            std::unique_ptr<CExamPage> fixed = page.make(Fuzz::WorkDir());
            fixed->ResetState();
            fixed->SaveState();
            QFile file(Fuzz::WorkDir() + QLatin1String(fixed->StateFileName()));
            w->fixed.push_back(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            w->pages.push_back(page.make(Fuzz::WorkDir()));
            w->pages.back()->Create(&w->host);
        }
        return w;
    }();
    return *windows;
}

constexpr int kPrintDpi = 600; // a PDF page's resolution
const QRect kPrintable(0, 0, 4866, 7015);

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    Fuzz::FurnishFolder();
    if (size == 0)
        return 0;
    // The first byte chooses the page (its three low bits) and which of the
    // forms that show it prints it, or none (the rest); the other bytes are the page's file.
    Windows& windows = TheWindows();
    const std::size_t chosen = data[0] % windows.pages.size();
    CExamPage& page = *windows.pages[chosen];
    Fuzz::WriteFile(QString::fromLatin1(page.StateFileName()), data + 1, size - 1);
    Fuzz::NullDC screen;
    page.OnPaint(screen);
    QCoreApplication::processEvents();
    const std::vector<PrintForm>& forms = FormsOf(page);
    const std::size_t form = (data[0] / windows.pages.size()) % (forms.size() + 1);
    if (form > 0) {
        Fuzz::NullDC paper(kPrintDpi);
        PrintForms::Render(forms[form - 1], paper, Fuzz::WorkDir(), kPrintable);
    }
    const QByteArray& fixed = windows.fixed[chosen];
    Fuzz::WriteFile(QString::fromLatin1(page.StateFileName()), reinterpret_cast<const std::uint8_t*>(fixed.constData()),
                    std::size_t(fixed.size()));
    Fuzz::ForgetMessages();
    return 0;
}
