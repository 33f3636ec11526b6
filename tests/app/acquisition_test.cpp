// "Connect and Read USB device" against the simulated instrument: requests, pauses, pages, state files and failures.
#include "appfixture.h"
#include "statefiles.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "link/examination.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "pages/pta2.h"
#include "pages/speech3.h"
#include "platform/inputblocker.h"
#include "platform/messagebox.h"
#include "platform/messagepolicy.h"
#include "platform/tabctrl.h"
#include "platform/ticks.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <deque>
#include <optional>

namespace {

using Protocol::Bytes;

const char* const kTestFiles[] = {"/pta_test.tmp", "/speech_test.tmp", "/tonedecay_test.tmp", "/sisi_test.tmp",
                                  "/ablb_test.tmp"};
// The six requests in the order the command sends them.
const char kRequests[] = "FE A0 00 00 FF FE A1 00 00 FF FE B1 00 00 FF FE A2 00 00 FF FE A3 00 00 FF FE A4 00 00 FF";
// What the status bar says after a reading that took every test.
const char kAllRead[] = "Read: pure-tone audiometry, speech audiometry, tone decay, SISI and ABLB.";
// The one message of a time-out: the time-out's text, then the packet error's.
const QRegularExpression
    kTimeoutMessage(QStringLiteral("Receive packet timeout\\.\\d+ ms\nUSB receive packet error: "));

class AcquisitionTest : public AppTest {
protected:
    void ChooseTab(int index) { View().Tab().Bar()->setCurrentIndex(index); }
    // As the user does: the toolbar button.
    void Read() { Frame().ToolbarButton(ID_CONNECT_AND_READ)->trigger(); }
    // The bytes the instrument received, as "FE A0 00 00 FF ...".
    QString WireText() const { return QString::fromLatin1(Wire().toHex(' ')).toUpper(); }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    std::map<QString, QByteArray> TestFiles() const
    {
        std::map<QString, QByteArray> files;
        for (const char* name : kTestFiles)
            files[name] = ReadBytes(name);
        return files;
    }
    void ExpectTheExaminationInTheFiles() const;
};

Bytes Answer(std::uint8_t request)
{
    return Examination::AnswerData(request);
}

void AcquisitionTest::ExpectTheExaminationInTheFiles() const
{
    const QByteArray pta = ReadBytes("/pta_test.tmp");
    EXPECT_TRUE(LevelsInFileOrder(pta, Answer(Protocol::kPureTone), 144));
    EXPECT_EQ(FileStrings(pta, 144 * 4, 4), QStringList({"15", "20", "52.50", "56.67"}));

    const QByteArray speech = ReadBytes("/speech_test.tmp");
    EXPECT_TRUE(LevelsInFileOrder(speech, Answer(Protocol::kSpeechCurves), 200));
    const QStringList results = FileStrings(speech, 200 * 4, 52);
    ASSERT_EQ(results.size(), 52);
    EXPECT_EQ(results[0], "15");
    EXPECT_EQ(results[14], "77.50");
    EXPECT_EQ(results[44], "8");
    EXPECT_EQ(results[45], "");
    // The examination has no negative result: every text reads as it was meant.
    EXPECT_TRUE(results.filter(QRegularExpression(QStringLiteral("^-"))).isEmpty()) << results.join(' ').toStdString();

    EXPECT_TRUE(LevelsInFileOrder(ReadBytes("/tonedecay_test.tmp"), Answer(Protocol::kToneDecay), 108));
    EXPECT_TRUE(LevelsInFileOrder(ReadBytes("/ablb_test.tmp"), Answer(Protocol::kAblb), 76));
    const QByteArray sisi = ReadBytes("/sisi_test.tmp");
    ASSERT_EQ(sisi.size(), 156);
    EXPECT_EQ(sisi.mid(36, 3), "nnq"); // classic, right ear: result codes as sent
    EXPECT_EQ(sisi.mid(75, 3), "ppp"); // classic, left ear
    EXPECT_EQ(FileInt32s(sisi, 0, 3), (std::vector<std::int32_t>{3, 5, 7}));
}

// Paint events that reach a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(AcquisitionTest, WithThePureTonePageShownItRepaintsWithTheNewValues)
{
    Start();
    ChooseTab(3);
    Settle();
    auto* pta = dynamic_cast<CPTA2*>(View().ShownPage());
    ASSERT_TRUE(pta && pta->HasWindow());
    const QImage before = pta->GetWindow()->grab().toImage();
    PaintCounter paints(pta->GetWindow());
    QStringList statuses;
    QList<bool> blocked;
    QObject::connect(Frame().StatusBar(), &QStatusBar::messageChanged, [&](const QString& text) {
        statuses << text;
        blocked << InputBlocker::AnyActive();
    });
    Instrument().ClearReceived();
    MessageCapture messages;

    Read();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
    EXPECT_EQ(WireText(), kRequests);
    EXPECT_EQ(Instrument().SentCount(), 6 * 5 + 152 + 200 + 104 + 108 + 48 + 76u); // six framed answers
    // A pause of 100 ms before each request but the first.
    const std::vector<ReceivedByte> received = Instrument().Received();
    for (std::size_t frame = 1; frame < 6 && received.size() == 30; ++frame)
        EXPECT_GE(received[5 * frame].time - received[5 * frame - 1].time, std::chrono::milliseconds(99)) << frame;
    EXPECT_EQ(statuses,
              QStringList({"Reading pure-tone audiometry...", "Reading speech audiometry...", "Reading tone decay...",
                           "Reading SISI...", "Reading ABLB...", kAllRead}));
    EXPECT_FALSE(blocked.contains(false));
    EXPECT_FALSE(InputBlocker::AnyActive());

    // The shown page took the values and its window was repainted by the time the command returned.
    EXPECT_EQ(View().ShownPage(), pta);
    EXPECT_EQ(View().m_pPTA, pta);
    EXPECT_EQ(View().m_pSpeech, nullptr);
    EXPECT_EQ(View().m_pABLB, nullptr);
    EXPECT_GT(paints.count, 0);
    EXPECT_EQ(pta->m_nRightAC[0][4], 15); // 1000 Hz
    EXPECT_EQ(pta->m_nLeftAC[1][10], 26); // 8000 Hz: the left air-conduction symbol, no response
    EXPECT_EQ(pta->m_strLeftAve3, "56.67");
    EXPECT_NE(pta->GetWindow()->grab().toImage(), before);
    ExpectTheExaminationInTheFiles();
}

TEST_F(AcquisitionTest, WithAnotherPageShownTheStateFilesStillReceiveTheValues)
{
    Start();
    CPage* shown = View().ShownPage();
    MessageCapture messages;
    Read();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
    ExpectTheExaminationInTheFiles();
    // The window-less pages were lent the slots for their step only.
    EXPECT_EQ(View().ShownPage(), shown);
    EXPECT_EQ(View().m_pPTA, nullptr);
    EXPECT_EQ(View().m_pSpeech, nullptr);
    EXPECT_EQ(View().m_pToneDecay, nullptr);
    EXPECT_EQ(View().m_pSISI, nullptr);
    EXPECT_EQ(View().m_pABLB, nullptr);
    EXPECT_EQ(Frame().StatusBar()->currentMessage(), kAllRead);
}

// Stopping at the first time-out, in a test of one request and between the
// two requests of speech: one time-out of a little more than 3 s each.
TEST_F(AcquisitionTest, StoppingAtTheFirstTimeOutKeepsTheFinishedTestsAndChangesNoOtherFile)
{
    struct Case {
        std::uint8_t silent;
        const char* requests; // what reached the instrument
        std::vector<const char*> read;
        const char* question;
        const char* summary;
    };
    const Case cases[] = {
        {Protocol::kToneDecay,
         "FE A0 00 00 FF FE A1 00 00 FF FE B1 00 00 FF FE A2 00 00 FF",
         {"/pta_test.tmp", "/speech_test.tmp"},
         "The ZR70 stopped answering while Kel was reading tone decay.\n\nGo on with the remaining tests "
         "(SISI and ABLB)?",
         "Read: pure-tone audiometry and speech audiometry. Failed: tone decay. Not read (stopped): SISI and ABLB."},
        {Protocol::kSpeechResults,
         "FE A0 00 00 FF FE A1 00 00 FF FE B1 00 00 FF",
         {"/pta_test.tmp"},
         "The ZR70 stopped answering while Kel was reading speech audiometry.\n\nGo on with the remaining tests "
         "(tone decay, SISI and ABLB)?",
         "Read: pure-tone audiometry. Failed: speech audiometry. Not read (stopped): tone decay, SISI and ABLB."},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        // Files of another examination, which only a finished test may replace.
        for (const char* name : kTestFiles)
            QFile::remove(PathOf(name));
        View().Tab().Bar()->setCurrentIndex(4); // speech shown: its window holds the curves it took
        {
            CSpeech3 held(nullptr, Dir());
            held.m_strResult[0] = QStringLiteral("held");
            ASSERT_TRUE(held.SaveState());
        }
        const auto before = TestFiles();
        Instrument().ClearFaults();
        Instrument().SetFault(Fault::NoAnswer, c.silent);
        Instrument().ClearReceived();
        MessageCapture messages; // answered with the default button: No, stop
        Read();
        ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('\n').toStdString();
        EXPECT_TRUE(messages.Texts()[0].startsWith(c.question)) << messages.Texts()[0].toStdString();
        EXPECT_TRUE(kTimeoutMessage.match(messages.Texts()[0]).hasMatch());
        EXPECT_EQ(WireText(), c.requests);
        for (const char* name : kTestFiles) {
            const bool read =
                std::find_if(c.read.begin(), c.read.end(), [&](const char* n) { return qstrcmp(n, name) == 0; })
                != c.read.end();
            EXPECT_EQ(ReadBytes(name) != before.at(name), read) << name;
        }
        EXPECT_EQ(Frame().StatusBar()->currentMessage(), c.summary);
        auto* speech = dynamic_cast<CSpeech3*>(View().ShownPage());
        ASSERT_NE(speech, nullptr);
        speech->GetWindow()->repaint(); // the page shows what its file holds
        EXPECT_EQ(speech->m_strResult[0], c.silent == Protocol::kSpeechResults ? "held" : "15");
    }
}

// One time-out of a little more than 3 s: the last test leaves nothing to ask about.
TEST_F(AcquisitionTest, ATimeOutInTheLastTestIsOneMessageAndNoQuestion)
{
    Start();
    Instrument().SetFault(Fault::NoAnswer, Protocol::kAblb);
    MessageCapture messages;
    Read();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith("The ZR70 did not answer in time while Kel was reading ABLB.\n\n"
                                               "Receive packet timeout."))
        << messages.Texts()[0].toStdString();
    EXPECT_TRUE(messages.Texts()[0].endsWith("\nUSB receive packet error: 0,0,0,0,"));
    EXPECT_EQ(Frame().StatusBar()->currentMessage(),
              "Read: pure-tone audiometry, speech audiometry, tone decay and SISI. Failed: ABLB.");
}

TEST_F(AcquisitionTest, AnswersWithAnotherCommandByteConvertNothing)
{
    Start();
    Instrument().SetFault(Fault::WrongCommand); // 0xB0 for 0xA0 ..., 0xA1 for 0xB1
    MessageCapture messages;
    Read();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
    for (const char* name : {"/pta_test.tmp", "/tonedecay_test.tmp", "/sisi_test.tmp"})
        EXPECT_FALSE(QFile::exists(PathOf(name))) << name;
    // Speech and ABLB write what they held: here, nothing.
    const QByteArray speech = ReadBytes("/speech_test.tmp");
    EXPECT_EQ(FileInt32s(speech, 0, 200), std::vector<std::int32_t>(200, 1000));
    EXPECT_EQ(FileStrings(speech, 800, 53), QStringList(52, QString()));
    const std::vector<std::int32_t> ablb = FileInt32s(ReadBytes("/ablb_test.tmp"), 0, 200);
    ASSERT_EQ(ablb.size(), 151u);
    EXPECT_EQ(std::vector<std::int32_t>(ablb.begin(), ablb.begin() + 4), std::vector<std::int32_t>(4, 0));
    EXPECT_EQ(std::vector<std::int32_t>(ablb.begin() + 4, ablb.begin() + 76), std::vector<std::int32_t>(72, 1000));
}

// Damaged answers to every request: one message a test, naming it (speech
// asks twice and tells once), and every answer still taken.
TEST_F(AcquisitionTest, DamagedAnswersGiveOneMessageATestNamingIt)
{
    Start();
    Instrument().SetFault(Fault::BadChecksum);
    MessageCapture messages;
    Read();
    const char* const tests[] = {"pure-tone audiometry", "speech audiometry", "tone decay", "SISI", "ABLB"};
    ASSERT_EQ(messages.Texts().size(), 5) << messages.Texts().join("\n---\n").toStdString();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(messages.Texts()[i].startsWith(
            QStringLiteral("The ZR70's answer for %1 came with a wrong checksum").arg(QLatin1String(tests[i]))))
            << messages.Texts()[i].toStdString();
    }
    EXPECT_EQ(messages.Texts()[1].count("USB receive packet error"), 2);
    ExpectTheExaminationInTheFiles();
}

// One time-out of a little more than 3 s, and the user goes on.
TEST_F(AcquisitionTest, ASpeechAnswerFollowedBySilenceOnTheResultsKeepsTheTexts)
{
    {
        CSpeech3 held(nullptr, Dir());
        for (int m = 0; m < CSpeech3::kResults; ++m)
            held.m_strResult[m] = QStringLiteral("kept %1").arg(m);
        ASSERT_TRUE(held.SaveState());
    }
    Start();
    Instrument().SetFault(Fault::NoAnswer, Protocol::kSpeechResults);
    MessageCapture messages;
    messages.SetAnswer(Mb::IdYes);
    Read();
    // The record still holds the answer to 0xA1: its command, length, first byte and checksum.
    const Bytes curves = Answer(Protocol::kSpeechCurves);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith("The ZR70 stopped answering while Kel was reading speech audiometry."));
    EXPECT_TRUE(messages.Texts()[0].endsWith(QString::asprintf(
        "\nUSB receive packet error: a1,c8,%x,%x,", unsigned(curves[0]), unsigned(Protocol::Checksum(curves)))));
    const QByteArray speech = ReadBytes("/speech_test.tmp");
    EXPECT_TRUE(LevelsInFileOrder(speech, curves, 200));
    const QStringList texts = FileStrings(speech, 800, 52);
    ASSERT_EQ(texts.size(), 52);
    EXPECT_EQ(texts.first(), "kept 0");
    EXPECT_EQ(texts.last(), "kept 51");
    EXPECT_TRUE(LevelsInFileOrder(ReadBytes("/ablb_test.tmp"), Answer(Protocol::kAblb), 76));
}

// The simulated instrument, except that its answer to one request stops
// after a few data bytes, as when the cable is pulled halfway.
class CutShortTransport : public Transport {
public:
    CutShortTransport(std::uint8_t request, std::size_t dataBytes)
        : m_request(request)
        , m_keep(3 + dataBytes)
    {
    }

    int Open() override { return LinkStatus::Ok; }
    int SetBaudRate(std::uint32_t) override { return LinkStatus::Ok; }
    void WriteByte(std::uint8_t byte) override
    {
        Bytes answer = m_instrument.Receive(byte, Ticks::Now());
        if (answer.size() > m_keep && answer[1] == m_request)
            answer.resize(m_keep);
        m_pending.insert(m_pending.end(), answer.begin(), answer.end());
    }
    bool ReadByte(std::uint8_t& byte) override
    {
        if (m_pending.empty()) {
            SleepMs(kReadTimeoutMs); // a read that waits its time-out, on the program's clock
            return false;
        }
        byte = m_pending.front();
        m_pending.pop_front();
        return true;
    }

private:
    SimInstrument m_instrument;
    std::uint8_t m_request;
    std::size_t m_keep;
    std::deque<std::uint8_t> m_pending;
};

// One time-out of a little more than 3 s. The bytes that never came would
// read as -10 dB at every frequency: the page and its file keep what they had.
TEST_F(AcquisitionTest, AnAnswerCutShortByTheDeadlineConvertsNothing)
{
    Start();
    Link().Install(std::make_unique<CutShortTransport>(Protocol::kPureTone, 40), true);
    MessageCapture messages;
    messages.SetAnswer(Mb::IdYes); // go on with the remaining tests
    Read();
    const Bytes data = Answer(Protocol::kPureTone);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].startsWith(
        "The ZR70 stopped answering while Kel was reading pure-tone audiometry.\n\nGo on with the remaining tests "
        "(speech audiometry, tone decay, SISI and ABLB)?"));
    EXPECT_TRUE(
        messages.Texts()[0].endsWith(QString::asprintf("\nUSB receive packet error: a0,98,%x,0,", unsigned(data[0]))));
    EXPECT_FALSE(QFile::exists(PathOf("/pta_test.tmp")));
    EXPECT_TRUE(LevelsInFileOrder(ReadBytes("/tonedecay_test.tmp"), Answer(Protocol::kToneDecay), 108));
    EXPECT_EQ(Frame().StatusBar()->currentMessage(),
              "Read: speech audiometry, tone decay, SISI and ABLB. Failed: pure-tone audiometry.");
}

// A message box shown while the command runs takes the user's click; the
// main window's toolbar button, clicked meanwhile, starts nothing.
TEST_F(AcquisitionTest, AMessageBoxDuringTheReadingIsAnswerableAndNothingElseRuns)
{
    Start();
    Instrument().ClearReceived();
    Instrument().SetFault(Fault::BadChecksum, Protocol::kSisi);
    std::optional<MessagePolicy> person(MessageRoute::Window);
    QStringList shown;
    QWidget* button = Frame().ToolBar()->widgetForAction(Frame().ToolbarButton(ID_CONNECT_AND_READ));
    ASSERT_NE(button, nullptr);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    poll.start(20);
    QTimer::singleShot(10000, [] { // never hang the suite
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->done(0);
    });
    Read();
    person.reset();
    poll.stop();

    const Bytes sisi = Answer(Protocol::kSisi);
    ASSERT_EQ(shown.size(), 1);
    // One message, naming the test; the checksum on the wire is the right one with its lowest bit flipped.
    EXPECT_TRUE(shown[0].startsWith("The ZR70's answer for SISI came with a wrong checksum")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(QString::asprintf("\n\nUSB receive packet error: a3,30,%x,%x,", unsigned(sisi[0]),
                                                    unsigned(Protocol::Checksum(sisi) ^ 1))));
    Settle();
    EXPECT_EQ(WireText(), kRequests);
    // The answer with the bad checksum is still used.
    ExpectTheExaminationInTheFiles();
}

}
