// Fuzz target: any bytes as one page's state file, painted by the page's window and printed on a form, with the clinic's pictures, logo and report beside it.
#include "fuzzsupport.h"

#include "document/documentpages.h"
#include "pages/exampage.h"
#include "report/printform.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// One window of each page, made on the first input and kept, as the view
// keeps the shown page: every paint reads the file again, the form pages
// fill their controls from it, a damaged file is told once.
struct Windows {
    QWidget host;
    std::vector<std::unique_ptr<CExamPage>> pages;
};

Windows& TheWindows()
{
    static Windows* windows = [] {
        auto* w = new Windows;
        for (const DocumentPage& page : DocumentPages()) {
            w->pages.push_back(page.make(Fuzz::WorkDir()));
            w->pages.back()->Create(&w->host);
        }
        return w;
    }();
    return *windows;
}

constexpr int kForms = 7;      // none, then the six forms
constexpr int kPrintDpi = 600; // a PDF page's resolution
const QRect kPrintable(0, 0, 4866, 7015);

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    Fuzz::FurnishFolder();
    if (size == 0)
        return 0;
    // The first byte chooses the page (its three low bits) and the form that
    // prints it (the rest); the other bytes are the page's file.
    Windows& windows = TheWindows();
    CExamPage& page = *windows.pages[data[0] % windows.pages.size()];
    Fuzz::WriteFile(QString::fromLatin1(page.StateFileName()), data + 1, size - 1);
    Fuzz::NullDC screen;
    page.OnPaint(screen);
    QCoreApplication::processEvents();
    const auto form = PrintForm((data[0] / windows.pages.size()) % kForms);
    Fuzz::NullDC paper(kPrintDpi);
    PrintForms::Render(form, paper, Fuzz::WorkDir(), kPrintable);
    Fuzz::ForgetMessages();
    return 0;
}
