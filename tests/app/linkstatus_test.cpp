// The instrument as the user meets it: the status-bar pane, the start-up failures over the window, a reading asked for without an instrument.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/linkpane.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "link/linkhandle.h"
#include "link/simtransport.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStatusBar>

#include <map>

namespace {

// The simulated instrument behind a cable that is unplugged until the test plugs it in.
class CableTransport : public Transport {
public:
    CableTransport(std::shared_ptr<SimInstrument> instrument, const bool& plugged, int& writes)
        : m_sim(std::move(instrument), false)
        , m_plugged(plugged)
        , m_writes(writes)
    {
    }

    int Open() override { return m_plugged ? m_sim.Open() : int(LinkStatus::DeviceNotFound); }
    int SetBaudRate(std::uint32_t baud) override { return m_sim.SetBaudRate(baud); }
    void WriteByte(std::uint8_t byte) override
    {
        ++m_writes;
        m_sim.WriteByte(byte);
    }
    bool ReadByte(std::uint8_t& byte) override { return m_sim.ReadByte(byte); }
    QString Describe() const override { return QStringLiteral("ZR70 on /dev/ttyUSB0"); }

private:
    SimTransport m_sim;
    const bool& m_plugged;
    int& m_writes;
};

class LinkStatusTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_instrument = std::make_shared<SimInstrument>();
    }
    // The link as the start finds it: the cable plugged in or not.
    void InstallCable(bool plugged)
    {
        m_bPlugged = plugged;
        Link().Install(std::make_unique<CableTransport>(m_instrument, m_bPlugged, m_nWrites), false);
    }
    QString PaneText() { return Frame().findChild<CLinkPane*>()->text(); }
    void Read() { Frame().ToolbarButton(ID_CONNECT_AND_READ)->trigger(); }
    // Every file of the working directory: its name, bytes and time.
    std::map<QString, QString> Folder() const
    {
        std::map<QString, QString> files;
        for (const QFileInfo& info : QDir(Dir()).entryInfoList(QDir::Files | QDir::Hidden))
            files[info.fileName()] = QString::fromLatin1(ReadBytes('/' + info.fileName()).toHex())
                + info.lastModified().toString(Qt::ISODateWithMs);
        return files;
    }

    std::shared_ptr<SimInstrument> m_instrument;
    bool m_bPlugged = false;
    int m_nWrites = 0;
};

TEST_F(LinkStatusTest, ThePaneFollowsTheLinkFromStartToReading)
{
    Start(); // the fixture's simulated instrument
    EXPECT_EQ(PaneText(), "simulated ZR70");
    EXPECT_EQ(Frame().findChild<CLinkPane*>()->accessibleName(), "Instrument: simulated ZR70");
    Quit();

    InstallCable(true);
    Start();
    EXPECT_EQ(PaneText(), "ZR70 on /dev/ttyUSB0");
    // The instrument falls silent for one request: the pane says so until it answers a whole reading again.
    m_instrument->SetFault(Fault::NoAnswer, 0xA4);
    MessageCapture messages;
    Read();
    EXPECT_EQ(PaneText(), "ZR70 on /dev/ttyUSB0, not answering");
    m_instrument->ClearFaults();
    Read();
    EXPECT_EQ(PaneText(), "ZR70 on /dev/ttyUSB0");
}

// The failures of the start wait for the window, and show over it.
TEST_F(LinkStatusTest, WithoutAnInstrumentTheStartUpMessagesComeOnceTheWindowShows)
{
    InstallCable(false);
    MessageCapture messages;
    Start();
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(messages.Texts().isEmpty());
    QApplication::processEvents();
    // Each keeps its text and gains a line on what failed and where to choose another port.
    const QString tried = "a ZR70 (looked for: the D2XX driver, then an FTDI serial port)";
    // Both in one message: a start without the instrument asks for one OK, not two.
    EXPECT_EQ(messages.Texts(),
              (QStringList{"USB Port Error\nKel could not open " + tried
                           + ". Choose the instrument's port under Option > Instrument...\n\n"
                             "Set baud rate Error\nKel could not set "
                           + tried + " to 19200 baud. Choose the instrument's port under Option > Instrument..."}));
    EXPECT_EQ(PaneText(), "no instrument");
    EXPECT_EQ(m_nWrites, 0);
}

// Where the settings say this computer has no instrument, the start says nothing but the pane.
TEST_F(LinkStatusTest, WithNoInstrumentChosenTheStartIsSilent)
{
    Link().Choose(QStringLiteral("none"));
    MessageCapture messages;
    Start();
    QApplication::processEvents();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
    EXPECT_EQ(PaneText(), "no instrument");
}

TEST_F(LinkStatusTest, AReadingWithoutAnInstrumentIsOneMessageAndTouchesNothing)
{
    InstallCable(false);
    Start();
    QApplication::processEvents();
    const auto folder = Folder();
    MessageCapture messages;
    Read();
    ASSERT_EQ(messages.Texts().size(), 1);
    const QString& text = messages.Texts()[0];
    EXPECT_TRUE(text.startsWith("No instrument is connected, so nothing was read.")) << text.toStdString();
    for (const char* check : {"USB cable", "switched on", "dialout", "Option > Instrument..."})
        EXPECT_TRUE(text.contains(QLatin1String(check))) << check;
    EXPECT_EQ(m_nWrites, 0);
    EXPECT_TRUE(m_instrument->ReceivedBytes().isEmpty());
    EXPECT_EQ(Folder(), folder);
    EXPECT_EQ(Frame().StatusBar()->currentMessage(), "No instrument: nothing was read.");
}

// The cable plugged in after the start: the reading greets the instrument first, then reads.
TEST_F(LinkStatusTest, AnInstrumentPluggedInAfterTheStartIsGreetedAndRead)
{
    InstallCable(false);
    Start();
    QApplication::processEvents();
    m_bPlugged = true;
    MessageCapture messages;
    Read();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
    const QByteArray wire = m_instrument->ReceivedBytes();
    EXPECT_TRUE(wire.startsWith(StartupFrames())) << wire.toHex(' ').toStdString();
    EXPECT_EQ(wire.mid(StartupFrames().size()).toHex(' ').toUpper(),
              "FE A0 00 00 FF FE A1 00 00 FF FE B1 00 00 FF FE A2 00 00 FF FE A3 00 00 FF FE A4 00 00 FF");
    EXPECT_EQ(m_instrument->BaudRate(), 19200u);
    EXPECT_EQ(PaneText(), "ZR70 on /dev/ttyUSB0");
    EXPECT_TRUE(QFile::exists(PathOf("/pta_test.tmp")));
}

// A print from the command line never shows the window: what failed at the start is still told.
TEST_F(LinkStatusTest, APrintWithoutAWindowStillTellsTheStartUpFailures)
{
    InstallCable(false);
    MessageCapture messages;
    EXPECT_EQ(Start({"/pt", DataFile("golden.kel"), PathOf("/printed.pdf")}), 0);
    ASSERT_FALSE(messages.Texts().isEmpty());
    EXPECT_TRUE(messages.Texts()[0].startsWith("USB Port Error\n")) << messages.Texts().join('\n').toStdString();
}

}
