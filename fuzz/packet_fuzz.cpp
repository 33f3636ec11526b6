// Fuzz target: any byte stream from the instrument, through the packet receiver into the test pages; the last good answer of each command saved and painted.
#include "fuzzsupport.h"

#include "acquisition/answerlayout.h"
#include "link/packetreceiver.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <map>
#include <optional>
#include <vector>

namespace {

// A page converted from the answer as the acquisition converts it; when it
// fits and bSave, written to its state file and painted from that file. Every
// answer is converted; saving and painting is what a file and a window do
// with whatever fits, so one answer of each command (the last that fits)
// shows all they can do.
template <class Page>
bool Convert(const AnswerBytes& answer, bool (*convert)(AnswerBytes, Page&), bool bSave)
{
    Page page(nullptr, Fuzz::WorkDir());
    page.ResetState();
    if (!convert(answer, page))
        return false;
    if (bSave) {
        page.SaveState();
        Page shown(nullptr, Fuzz::WorkDir());
        Fuzz::NullDC screen;
        shown.OnPaint(screen);
    }
    return true;
}

// The answer into the page of its command, as the acquisition converts one
// (a bad checksum included); false when it does not fit or no page takes it.
bool Convert(unsigned char cmd, const AnswerBytes& answer, bool bSave)
{
    switch (cmd) {
    case 0xA0: return Convert<CPTA2>(answer, ConvertPureTone, bSave);
    case 0xA1: return Convert<CSpeech3>(answer, ConvertSpeechCurves, bSave);
    case 0xB1: return Convert<CSpeech3>(answer, ConvertSpeechResults, bSave);
    case 0xA2: return Convert<CToneDecay1>(answer, ConvertToneDecay, bSave);
    case 0xA3: return Convert<CSISI3>(answer, ConvertSisi, bSave);
    case 0xA4: return Convert<CABLB2>(answer, ConvertAblb, bSave);
    default: return false;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz::Init();
    PacketRecord record{};
    std::optional<PacketReceiver> receiver(std::in_place, record);
    std::map<unsigned char, std::vector<std::uint8_t>> lastGood; // copies: the record is received into again
    for (std::size_t i = 0; i < size; ++i) {
        if (receiver->Feed(data[i]) != PacketReceiver::Result::Pending) {
            // The whole data area, whatever the length byte says, as the acquisition takes it.
            const AnswerBytes answer(record.data);
            if (Convert(record.cmd, answer, false))
                lastGood.insert_or_assign(record.cmd, std::vector<std::uint8_t>(answer.begin(), answer.end()));
            receiver.emplace(record); // the next receive starts afresh on the same record
        }
    }
    for (const auto& [cmd, answer] : lastGood)
        Convert(cmd, AnswerBytes(answer), true);
    Fuzz::ForgetMessages();
    return 0;
}
