// Fuzz target: any bytes as one of the report settings' files, the print form number or the report text, read by its owner and printed on a form.
#include "fuzzsupport.h"

#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/printform.h"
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
    // The first byte chooses the file (its two low bits) and the form that
    // prints with it (the rest); the other bytes are the file. The other
    // settings are as a clinic keeps them.
    const SettingsFile& file = kFiles[data[0] % std::size(kFiles)];
    Fuzz::WriteFile(QString::fromLatin1(file.name), data + 1, size - 1);
    file.load();
    const auto form = PrintForm((data[0] / std::size(kFiles)) % kForms);
    if (form != PrintForm::None) {
        Fuzz::NullDC paper(kPrintDpi);
        PrintForms::Render(form, paper, Fuzz::WorkDir(), kPrintable);
    }
    // The others were never changed: only this one is put back.
    Fuzz::FurnishSetting(file.name);
    Fuzz::ForgetMessages();
    return 0;
}
