// Fuzz target: any byte stream from the instrument, through the packet receiver and into the test pages.
#include "fuzzsupport.h"

#include "app/answerlayout.h"
#include "link/packetreceiver.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <optional>

namespace {

// Every packet whose end byte arrives goes into the page of its command, as
// the acquisition converts an answer (a bad checksum included).
void Convert(const PacketRecord& record)
{
    // The whole data area, whatever the length byte says, as the acquisition takes it.
    const AnswerBytes answer(record.data);
    const QString dir = Fuzz::WorkDir();
    switch (record.cmd) {
    case 0xA0: { CPTA2 page(nullptr, dir); ConvertPureTone(answer, page); break; }
    case 0xA1: { CSpeech3 page(nullptr, dir); ConvertSpeechCurves(answer, page); break; }
    case 0xB1: { CSpeech3 page(nullptr, dir); ConvertSpeechResults(answer, page); break; }
    case 0xA2: { CToneDecay1 page(nullptr, dir); ConvertToneDecay(answer, page); break; }
    case 0xA3: { CSISI3 page(nullptr, dir); ConvertSisi(answer, page); break; }
    case 0xA4: { CABLB2 page(nullptr, dir); ConvertAblb(answer, page); break; }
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
