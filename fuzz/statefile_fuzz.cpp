// Fuzz target: any bytes as one page's state file, read by the page and drawn as its window paints it.
#include "fuzzsupport.h"

#include "app/documentpages.h"
#include "pages/exampage.h"
#include "platform/recordingdc.h"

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
    // The paint reads the file again and draws what it holds.
    RecordingDC dc;
    page->OnPaint(dc);
    Fuzz::ForgetMessages();
    return 0;
}
