#include "app/acquisition.h"

#include "app/answerlayout.h"
#include "app/kelview.h"
#include "link/protocol.h"
#include "link/usbcomm.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "platform/messagebox.h"
#include "platform/ticks.h"

#include <memory>
#include <type_traits>

namespace {

const char kPacketError[] = "USB receive packet error: %x,%x,%x,%x,";

// Puts a window-less page in a view slot and empties the slot again however the step ends.
template <class Page>
class SlotLoan {
public:
    SlotLoan(Page*& slot, Page* page) : m_slot(slot) { m_slot = page; }
    ~SlotLoan() { m_slot = nullptr; }
    SlotLoan(const SlotLoan&) = delete;
    SlotLoan& operator=(const SlotLoan&) = delete;

private:
    Page*& m_slot;
};

// Brings back "Ready" in the status bar however the command ends.
class StatusText {
public:
    explicit StatusText(CKelView& view) : m_view(view) {}
    ~StatusText() { m_view.SetMessageText(QString()); }
    StatusText(const StatusText&) = delete;
    StatusText& operator=(const StatusText&) = delete;

    void Show(const char* text) { m_view.SetMessageText(QString::fromLatin1(text)); }

private:
    CKelView& m_view;
};

}

CAcquisition::CAcquisition(CKelView& view)
    : m_view(view)
{
}

void CAcquisition::Run()
{
    struct Test {
        const char* status;
        void (CAcquisition::*run)();
    };
    static constexpr Test kTests[] = {
        {"Reading pure-tone audiometry...", &CAcquisition::OnSlot<CPTA2, &CKelView::m_pPTA, &CAcquisition::ReadPTA>},
        {"Reading speech audiometry...",
         &CAcquisition::OnSlot<CSpeech3, &CKelView::m_pSpeech, &CAcquisition::ReadSpeech>},
        {"Reading tone decay...",
         &CAcquisition::OnSlot<CToneDecay1, &CKelView::m_pToneDecay, &CAcquisition::ReadToneDecay>},
        {"Reading SISI...", &CAcquisition::OnSlot<CSISI3, &CKelView::m_pSISI, &CAcquisition::ReadSISI>},
        {"Reading ABLB...", &CAcquisition::OnSlot<CABLB2, &CKelView::m_pABLB, &CAcquisition::ReadABLB>},
    };
    StatusText status(m_view);
    bool first = true;
    for (const Test& test : kTests) {
        if (!first)
            SleepMs(kPauseMs);
        first = false;
        status.Show(test.status);
        (this->*test.run)();
    }
}

template <class Page, Page* CKelView::*Slot, void (CAcquisition::*Step)()>
void CAcquisition::OnSlot()
{
    if (Page* shown = m_view.*Slot) {
        (this->*Step)();
        // The page reloads its state file when it repaints.
        shown->Invalidate();
        return;
    }
    // The ABLB page reads its file as it is made; the speech page does not,
    // and its step writes the file whatever the instrument answers.
    auto page = std::make_unique<Page>(nullptr, m_view.m_strWorkDir);
    if constexpr (std::is_same_v<Page, CSpeech3>)
        page->LoadState();
    SlotLoan<Page> loan(m_view.*Slot, page.get());
    (this->*Step)();
}

bool CAcquisition::Exchange(CUSBComm& comm, std::uint8_t request)
{
    comm.m_tx.cmd = request;
    comm.m_tx.len = 0;
    comm.SendPacket();
    if (comm.ReceivePacket() < 0) {
        const PacketRecord& rx = comm.m_rx;
        ShowMessageBox(QString::asprintf(kPacketError, unsigned{rx.cmd}, unsigned{rx.len}, unsigned{rx.data[0]},
                                         unsigned{rx.chk}));
    }
    // A bad checksum does not stop the answer from being used; an answer the
    // time-out cut short would put zeros (-10 dB) where its missing bytes are.
    return comm.m_rx.cmd == request && !comm.TimedOut();
}

void CAcquisition::ReadPTA()
{
    CPTA2& page = *m_view.m_pPTA;
    CUSBComm comm;
    if (Exchange(comm, Protocol::kPureTone) && ConvertPureTone(comm.m_rx.data, page))
        page.SaveState();
}

void CAcquisition::ReadSpeech()
{
    CSpeech3& page = *m_view.m_pSpeech;
    CUSBComm comm;
    if (Exchange(comm, Protocol::kSpeechCurves))
        ConvertSpeechCurves(comm.m_rx.data, page);
    SleepMs(kPauseMs);
    // One CUSBComm for both: a 0xB1 exchange that fails before its command
    // byte leaves 0xA1 in the record, and nothing is converted.
    if (Exchange(comm, Protocol::kSpeechResults))
        ConvertSpeechResults(comm.m_rx.data, page);
    page.SaveState();
}

void CAcquisition::ReadToneDecay()
{
    CToneDecay1& page = *m_view.m_pToneDecay;
    CUSBComm comm;
    if (Exchange(comm, Protocol::kToneDecay) && ConvertToneDecay(comm.m_rx.data, page))
        page.SaveState();
}

void CAcquisition::ReadSISI()
{
    CSISI3& page = *m_view.m_pSISI;
    CUSBComm comm;
    if (Exchange(comm, Protocol::kSisi) && ConvertSisi(comm.m_rx.data, page))
        page.SaveState();
}

void CAcquisition::ReadABLB()
{
    CABLB2& page = *m_view.m_pABLB;
    CUSBComm comm;
    if (Exchange(comm, Protocol::kAblb))
        ConvertAblb(comm.m_rx.data, page);
    page.SaveState();
}
