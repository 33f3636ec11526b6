// Fuzz target: any byte stream from the instrument, through the packet receiver into the test pages, saved and painted.
#include "fuzzsupport.h"

#include "acquisition/answerlayout.h"
#include "link/packetreceiver.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <optional>

namespace {

// A page converted from the answer as the acquisition converts it, written
// to its state file when the answer fits, and painted from that file.
template <class Page>
void ConvertSaveAndPaint(const AnswerBytes& answer, bool (*convert)(AnswerBytes, Page&))
{
    Page page(nullptr, Fuzz::WorkDir());
    page.ResetState();
    if (!convert(answer, page))
        return;
    page.SaveState();
    Page shown(nullptr, Fuzz::WorkDir());
    Fuzz::NullDC screen;
    shown.OnPaint(screen);
}

// Every packet whose end byte arrives goes into the page of its command, as
// the acquisition converts an answer (a bad checksum included).
void Convert(const PacketRecord& record)
{
    // The whole data area, whatever the length byte says, as the acquisition takes it.
    const AnswerBytes answer(record.data);
    switch (record.cmd) {
    case 0xA0: ConvertSaveAndPaint<CPTA2>(answer, ConvertPureTone); break;
    case 0xA1: ConvertSaveAndPaint<CSpeech3>(answer, ConvertSpeechCurves); break;
    case 0xB1: ConvertSaveAndPaint<CSpeech3>(answer, ConvertSpeechResults); break;
    case 0xA2: ConvertSaveAndPaint<CToneDecay1>(answer, ConvertToneDecay); break;
    case 0xA3: ConvertSaveAndPaint<CSISI3>(answer, ConvertSisi); break;
    case 0xA4: ConvertSaveAndPaint<CABLB2>(answer, ConvertAblb); break;
    default: break;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    PacketRecord record{};
    std::optional<PacketReceiver> receiver(std::in_place, record);
    for (std::size_t i = 0; i < size; ++i) {
        if (receiver->Feed(data[i]) != PacketReceiver::Result::Pending) {
            Convert(record);
            receiver.emplace(record); // the next receive starts afresh on the same record
        }
    }
    Fuzz::ForgetMessages();
    return 0;
}
