// Fuzz target: any bytes opened as a patient document, through the program's own open.
#include "fuzzsupport.h"

#include "document/keldoc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    Fuzz::WriteFile(QStringLiteral("/input.kel"), data, size);
    CKelDoc doc(Fuzz::WorkDir());
    // Either every block is read and every state file written, or nothing changes.
    doc.OpenDocument(Fuzz::WorkDir() + QStringLiteral("/input.kel"), nullptr);
    Fuzz::ForgetMessages();
    return 0;
}
