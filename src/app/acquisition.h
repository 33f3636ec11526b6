// "Connect and Read USB device": the five tests' results read from the instrument into their pages and state files.
#pragma once

#include <cstdint>

class CKelView;
class CUSBComm;

// Runs on the user-interface thread and holds it for the whole reading (a
// second or more with an instrument, about 20 s without one); the caller
// keeps the user's input away meanwhile. Holds nothing between runs.
class CAcquisition {
public:
    // The pause between one request and the next.
    static constexpr std::uint32_t kPauseMs = 100;

    explicit CAcquisition(CKelView& view);

    // Pure-tone audiometry, speech, tone decay, SISI and ABLB in this order,
    // a pause between each, the status bar naming the test being read. Each
    // step works on the page in the view's slot of its kind, and repaints it
    // when it is the shown page; with an empty slot, on a window-less page
    // put in the slot for the length of the step.
    void Run();

    // One test each, on the page the view's slot designates: ask, convert
    // what answers the request into the page, write its state file. Speech
    // and ABLB write their file even when nothing came, with the values the
    // page held.
    void ReadPTA();
    void ReadSpeech();
    void ReadToneDecay();
    void ReadSISI();
    void ReadABLB();

private:
    template <class Page, Page* CKelView::*Slot, void (CAcquisition::*Step)()>
    void OnSlot();

    // Sends the request and waits for its answer. A failed receive is shown
    // ("USB receive packet error: ..."); true when comm.m_rx then holds a
    // whole answer to this request, even one whose checksum is wrong.
    static bool Exchange(CUSBComm& comm, std::uint8_t request);

    CKelView& m_view;
};
