// "Connect and Read USB device": the five tests' results read from the instrument into their pages and state files.
#pragma once

#include "acquisition/acquisitiontarget.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <span>

class CUSBComm;
class LinkHandle;

// Runs on the user-interface thread and holds it for the whole reading (a
// second or more with an instrument); the caller keeps the user's input away
// meanwhile. Holds nothing between runs.
class CAcquisition {
    Q_DECLARE_TR_FUNCTIONS(CAcquisition)

public:
    // The pause between one request and the next.
    static constexpr std::uint32_t kPauseMs = 100;
    static constexpr int kTests = 5;

    // What became of one test: its answers taken into its page, not taken, or never asked for.
    enum class Outcome { Read, Failed, NotRead };
    struct TestOutcome {
        const char* name;
        Outcome outcome;
    };

    // Reads over link into the target's pages.
    CAcquisition(CAcquisitionTarget& target, LinkHandle& link);

    // Pure-tone audiometry, speech, tone decay, SISI and ABLB in this order,
    // a pause between each, the status bar naming the test being read. Each
    // step works on the target's page of its kind, and repaints it; without
    // one, on a window-less page of its own for the length of the step.
    //
    // The first time the instrument does not answer in time, while tests
    // remain, the user chooses between going on and stopping; stopping ends
    // the reading at once, before the test it stopped in writes its file.
    // A reading that goes on shows at most one message per test, naming it;
    // when the instrument then misses two requests in a row it has gone
    // silent, and the reading ends there without another message (the
    // status bar and the instrument's pane say what became of it).
    void Run();

    // One test each, on the page the current step works on: ask, convert
    // what answers the request into the page, write its state file. Speech
    // and ABLB write their file even when nothing came, with the values the
    // page held.
    void ReadPTA();
    void ReadSpeech();
    void ReadToneDecay();
    void ReadSISI();
    void ReadABLB();

    // What became of each test, in the order they are read.
    std::span<const TestOutcome> Outcomes() const { return m_outcomes; }
    // Whether the instrument answered every request it was sent in time.
    bool Answered() const { return !m_bTimedOut; }

    // For the status bar: "Read: A and B. Failed: C. Not read (stopped): D and E."
    static QString Summary(std::span<const TestOutcome> outcomes);

private:
    enum class Exchanged { Answer, NoAnswer, Stop };
    struct Step {
        const char* name;
        const char* status; // while it is read
        void (CAcquisition::*run)();
    };
    static const Step kSteps[kTests];

    template <class Page, Page* AcquisitionPages::*Slot, void (CAcquisition::*Step)()>
    void OnSlot();

    // Sends the request and waits for its answer. A failed receive is kept
    // for the test's one message ("USB receive packet error: ..."); the first
    // time-out is asked about at once. Answer when comm.m_rx then holds a
    // whole answer to this request, even one whose checksum is wrong.
    Exchanged Exchange(CUSBComm& comm, std::uint8_t request);
    // The first time-out while tests remain: true to go on.
    bool AskToGoOn(const QString& strFailure) const;
    // After a test: its one message, when something went wrong in it that no question told.
    void ReportTest();

    CAcquisitionTarget& m_target;
    LinkHandle& m_link;
    AcquisitionPages m_pages; // the current step's page, in its kind's place
    std::array<TestOutcome, kTests> m_outcomes;
    int m_nCurrent = 0;
    bool m_bTestFailed = false;
    bool m_bAsked = false;
    bool m_bStopped = false;
    bool m_bTimedOut = false;
    bool m_bLastTimedOut = false; // the exchange before this one ran out of time
    bool m_bTestTimedOut = false;
    QStringList m_failures; // the current test's, for its message
};
