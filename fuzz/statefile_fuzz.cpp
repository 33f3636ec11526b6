// Fuzz target: any bytes as one page's state file, read by the page (the reader alone: fast).
#include "fuzzsupport.h"

#include "document/documentpages.h"
#include "pages/exampage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    if (size == 0)
        return 0;
    // The first byte chooses the page; the rest is its file.
    const auto pages = DocumentPages();
    const DocumentPage& chosen = pages[data[0] % pages.size()];
    std::unique_ptr<CExamPage> page = chosen.make(Fuzz::WorkDir());
    Fuzz::WriteFile(QString::fromLatin1(page->StateFileName()), data + 1, size - 1);
    page->LoadState();
    Fuzz::ForgetMessages();
    return 0;
}
