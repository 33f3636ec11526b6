#include "acquisition/acquisition.h"

#include "acquisition/answerlayout.h"
#include "link/protocol.h"
#include "link/usbcomm.h"
#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "platform/messagebox.h"
#include "platform/ticks.h"

#include <QStringList>

#include <memory>
#include <type_traits>
#include <utility>

namespace {

const char kPacketError[] = QT_TRANSLATE_NOOP("CAcquisition", "USB receive packet error: %x,%x,%x,%x,");
// A test's one message, above the technical lines.
const char kTestTimedOut[] =
    QT_TRANSLATE_NOOP("CAcquisition", "The ZR70 did not answer in time while Kel was reading %1.");
const char kTestDamaged[] = QT_TRANSLATE_NOOP("CAcquisition",
                                              "The ZR70's answer for %1 came with a wrong checksum: Kel took its "
                                              "values as they came. Check them on the page, or read again.");

// Puts the step's page in its place and empties the place again however the step ends.
template <class Page>
class SlotLoan {
public:
    SlotLoan(Page*& slot, Page* page)
        : m_slot(slot)
    {
        m_slot = page;
    }
    ~SlotLoan() { m_slot = nullptr; }
    SlotLoan(const SlotLoan&) = delete;
    SlotLoan& operator=(const SlotLoan&) = delete;

private:
    Page*& m_slot;
};

// "A", "A and B", "A, B and C".
QString NameList(const QStringList& names)
{
    if (names.size() < 2)
        return names.join(QString());
    const QString leading = names.mid(0, names.size() - 1).join(CAcquisition::tr(", "));
    return CAcquisition::tr("%1 and %2").arg(leading, names.last());
}

QString PacketErrorText(const PacketRecord& rx)
{
    return QString::asprintf(CAcquisition::tr(kPacketError).toUtf8().constData(), unsigned{rx.cmd}, unsigned{rx.len},
                             unsigned{rx.data[0]}, unsigned{rx.chk});
}

}

// The tests in the order they are read.
const CAcquisition::Step CAcquisition::kSteps[CAcquisition::kTests] = {
    {QT_TRANSLATE_NOOP("CAcquisition", "pure-tone audiometry"),
     QT_TRANSLATE_NOOP("CAcquisition", "Reading pure-tone audiometry..."),
     &CAcquisition::OnSlot<CPTA2, &AcquisitionPages::pta, &CAcquisition::ReadPTA>},
    {QT_TRANSLATE_NOOP("CAcquisition", "speech audiometry"),
     QT_TRANSLATE_NOOP("CAcquisition", "Reading speech audiometry..."),
     &CAcquisition::OnSlot<CSpeech3, &AcquisitionPages::speech, &CAcquisition::ReadSpeech>},
    {QT_TRANSLATE_NOOP("CAcquisition", "tone decay"), QT_TRANSLATE_NOOP("CAcquisition", "Reading tone decay..."),
     &CAcquisition::OnSlot<CToneDecay1, &AcquisitionPages::toneDecay, &CAcquisition::ReadToneDecay>},
    {QT_TRANSLATE_NOOP("CAcquisition", "SISI"), QT_TRANSLATE_NOOP("CAcquisition", "Reading SISI..."),
     &CAcquisition::OnSlot<CSISI3, &AcquisitionPages::sisi, &CAcquisition::ReadSISI>},
    {QT_TRANSLATE_NOOP("CAcquisition", "ABLB"), QT_TRANSLATE_NOOP("CAcquisition", "Reading ABLB..."),
     &CAcquisition::OnSlot<CABLB2, &AcquisitionPages::ablb, &CAcquisition::ReadABLB>},
};

CAcquisition::CAcquisition(CAcquisitionTarget& target, LinkHandle& link)
    : m_target(target)
    , m_link(link)
{
    for (int i = 0; i < kTests; ++i)
        m_outcomes[i] = {kSteps[i].name, Outcome::NotRead};
}

void CAcquisition::Run()
{
    for (m_nCurrent = 0; m_nCurrent < kTests && !m_bStopped; ++m_nCurrent) {
        if (m_nCurrent > 0)
            SleepMs(kPauseMs);
        const Step& step = kSteps[m_nCurrent];
        m_target.SetMessageText(tr(step.status));
        m_bTestFailed = false;
        m_bTestTimedOut = false;
        m_failures.clear();
        (this->*step.run)();
        m_outcomes[m_nCurrent].outcome = m_bTestFailed || m_bStopped ? Outcome::Failed : Outcome::Read;
        if (!m_bStopped)
            ReportTest();
    }
}

void CAcquisition::ReportTest()
{
    if (m_failures.isEmpty())
        return;
    const QString test = tr(kSteps[m_nCurrent].name);
    const QString what = tr(m_bTestTimedOut ? kTestTimedOut : kTestDamaged).arg(test);
    ShowMessageBox(what + QStringLiteral("\n\n") + m_failures.join(u'\n'));
}

QString CAcquisition::Summary(std::span<const TestOutcome> outcomes)
{
    struct Heading {
        Outcome outcome;
        const char* text;
    };
    static constexpr Heading kHeadings[] = {
        {Outcome::Read, QT_TRANSLATE_NOOP("CAcquisition", "Read: %1.")},
        {Outcome::Failed, QT_TRANSLATE_NOOP("CAcquisition", "Failed: %1.")},
        {Outcome::NotRead, QT_TRANSLATE_NOOP("CAcquisition", "Not read (stopped): %1.")},
    };
    QStringList parts;
    for (const Heading& heading : kHeadings) {
        QStringList names;
        for (const TestOutcome& test : outcomes) {
            if (test.outcome == heading.outcome)
                names << tr(test.name);
        }
        if (!names.isEmpty())
            parts << tr(heading.text).arg(NameList(names));
    }
    return parts.join(' ');
}

template <class Page, Page* AcquisitionPages::*Slot, void (CAcquisition::*Step)()>
void CAcquisition::OnSlot()
{
    if (Page* shown = m_target.ShownPages().*Slot) {
        SlotLoan<Page> loan(m_pages.*Slot, shown);
        (this->*Step)();
        // The page reloads its state file when it repaints.
        shown->Invalidate();
        return;
    }
    // The ABLB page reads its file as it is made; the speech page does not,
    // and its step writes the file whatever the instrument answers.
    auto page = std::make_unique<Page>(nullptr, m_target.AcquisitionFolder());
    if constexpr (std::is_same_v<Page, CSpeech3>)
        page->LoadState();
    SlotLoan<Page> loan(m_pages.*Slot, page.get());
    (this->*Step)();
}

CAcquisition::Exchanged CAcquisition::Exchange(CUSBComm& comm, std::uint8_t request)
{
    comm.m_tx.cmd = request;
    comm.m_tx.len = 0;
    comm.SendPacket();
    const bool failed = comm.ReceivePacketUnreported() < 0;
    const bool lastTimedOut = std::exchange(m_bLastTimedOut, comm.TimedOut());
    if (failed) {
        m_bTestFailed = true;
        QString failure = PacketErrorText(comm.m_rx);
        if (comm.TimedOut()) {
            m_bTimedOut = true;
            m_bTestTimedOut = true;
            // One text for the time-out and the packet it cut short.
            failure.prepend(comm.TimeoutText() + '\n');
            if (m_bAsked && lastTimedOut) {
                // Gone silent: the question was asked once, and the reading ends here.
                m_bStopped = true;
                return Exchanged::Stop;
            }
            if (!m_bAsked && m_nCurrent + 1 < kTests) {
                m_bAsked = true;
                // The question is this test's message: it tells what failed so far.
                m_failures << failure;
                const bool goOn = AskToGoOn(m_failures.join(u'\n'));
                m_failures.clear();
                if (!goOn) {
                    m_bStopped = true;
                    return Exchanged::Stop;
                }
                return Exchanged::NoAnswer;
            }
            m_bAsked = true;
        }
        m_failures << failure;
    }
    // A bad checksum does not stop the answer from being used; an answer the
    // time-out cut short would put zeros (-10 dB) where its missing bytes are.
    return comm.m_rx.cmd == request && !comm.TimedOut() ? Exchanged::Answer : Exchanged::NoAnswer;
}

bool CAcquisition::AskToGoOn(const QString& strFailure) const
{
    QStringList remaining;
    for (int i = m_nCurrent + 1; i < kTests; ++i)
        remaining << tr(kSteps[i].name);
    const QString question = tr("The ZR70 stopped answering while Kel was reading %1.\n\n"
                                "Go on with the remaining tests (%2)? Yes goes on; No stops here and "
                                "keeps the tests already read.\n\n%3")
                                 .arg(tr(kSteps[m_nCurrent].name), NameList(remaining), strFailure);
    return ShowMessageBox(question, Mb::YesNo | Mb::IconQuestion | Mb::DefButton2) == Mb::IdYes;
}

void CAcquisition::ReadPTA()
{
    CPTA2& page = *m_pages.pta;
    CUSBComm comm(m_link);
    if (Exchange(comm, Protocol::kPureTone) == Exchanged::Answer && ConvertPureTone(comm.m_rx.data, page))
        page.SaveState();
}

void CAcquisition::ReadSpeech()
{
    CSpeech3& page = *m_pages.speech;
    CUSBComm comm(m_link);
    Exchanged exchanged = Exchange(comm, Protocol::kSpeechCurves);
    if (exchanged == Exchanged::Stop)
        return;
    if (exchanged == Exchanged::Answer)
        ConvertSpeechCurves(comm.m_rx.data, page);
    SleepMs(kPauseMs);
    // One CUSBComm for both: a 0xB1 exchange that fails before its command
    // byte leaves 0xA1 in the record, and nothing is converted.
    exchanged = Exchange(comm, Protocol::kSpeechResults);
    if (exchanged == Exchanged::Stop) {
        // The curves taken a moment ago go with the unfinished test: the file keeps what it held.
        page.LoadState();
        return;
    }
    if (exchanged == Exchanged::Answer)
        ConvertSpeechResults(comm.m_rx.data, page);
    page.SaveState();
}

void CAcquisition::ReadToneDecay()
{
    CToneDecay1& page = *m_pages.toneDecay;
    CUSBComm comm(m_link);
    if (Exchange(comm, Protocol::kToneDecay) == Exchanged::Answer && ConvertToneDecay(comm.m_rx.data, page))
        page.SaveState();
}

void CAcquisition::ReadSISI()
{
    CSISI3& page = *m_pages.sisi;
    CUSBComm comm(m_link);
    if (Exchange(comm, Protocol::kSisi) == Exchanged::Answer && ConvertSisi(comm.m_rx.data, page))
        page.SaveState();
}

void CAcquisition::ReadABLB()
{
    CABLB2& page = *m_pages.ablb;
    CUSBComm comm(m_link);
    const Exchanged exchanged = Exchange(comm, Protocol::kAblb);
    // Only an instrument gone silent stops the last test: its file keeps what it held.
    if (exchanged == Exchanged::Stop)
        return;
    if (exchanged == Exchanged::Answer)
        ConvertAblb(comm.m_rx.data, page);
    page.SaveState();
}
