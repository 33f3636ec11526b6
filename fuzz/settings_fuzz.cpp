// Fuzz target: any bytes as one of the report settings' files, the print form number or the report text, read by its owner.
#include "fuzzsupport.h"

#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/printstatus.h"
#include "report/report.h"

namespace {

struct SettingsFile {
    const char* name;
    void (*load)();
};

const SettingsFile kFiles[] = {
    {CAudiologist::kFile, [] { CAudiologist(nullptr, Fuzz::WorkDir()).Load(); }},
    {CPictureSize::kFile, [] { CPictureSize(nullptr, Fuzz::WorkDir()).Load(); }},
    {CReport::kFile, [] { CReport(nullptr, Fuzz::WorkDir()).Load(); }},
    {PrintStatus::kFile, [] { (void)PrintStatus::Chosen(Fuzz::WorkDir()); }},
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    if (size == 0)
        return 0;
    // The first byte chooses the file; the rest is its content.
    const SettingsFile& file = kFiles[data[0] % std::size(kFiles)];
    Fuzz::WriteFile(QString::fromLatin1(file.name), data + 1, size - 1);
    file.load();
    Fuzz::ForgetMessages();
    return 0;
}
