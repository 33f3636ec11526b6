// Option > Instrument... against the simulated instrument and a pseudo-terminal where nothing answers; the link it leaves, the settings it keeps, the start-up it gives.
#include "appfixture.h"

#include "app/instrumentdlg.h"
#include "app/linkpane.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "link/linkhandle.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QStatusBar>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Id = CInstrumentDlg;
const char kSettingKey[] = "Instrument/Link";

// A pseudo-terminal with nothing behind it: a serial port whose instrument is switched off.
class SilentPort {
public:
    SilentPort()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_path = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~SilentPort()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    const QString& Path() const { return m_path; }

private:
    int m_master = -1;
    QString m_path;
};

class InstrumentDlgTest : public AppTest {
protected:
    void TearDown() override
    {
        unsetenv("KEL_LINK");
        AppTest::TearDown();
    }
    QString PaneText() { return Frame().findChild<CLinkPane*>()->text(); }
    // The settings file as the next start reads it.
    void Remember(const QString& setting)
    {
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        settings.setValue(QLatin1String(kSettingKey), setting);
    }
    QString Remembered() { return App().Settings().value(QLatin1String(kSettingKey)).toString(); }
    // Opens Option > Instrument..., chooses the link (and the port), presses
    // Connect, then the closing button; what Connect reported.
    QString Choose(int radio, const QString& port, int closing)
    {
        QString result;
        ModalScript script;
        script.Then([&](QDialog& dialog) {
            Click(dialog, radio);
            if (!port.isEmpty())
                SetDlgItemText(&dialog, Id::IDC_PORT, port);
            Click(dialog, Id::IDC_CONNECT);
            result = GetDlgItemText(&dialog, Id::IDC_RESULT);
            Click(dialog, closing);
        });
        Frame().OnCommand(ID_OPTION_INSTRUMENT);
        EXPECT_EQ(script.Runs(), 1);
        return result;
    }
    static void Click(QDialog& dialog, int id) { qobject_cast<QAbstractButton*>(FindControl(&dialog, id))->click(); }
};

TEST_F(InstrumentDlgTest, ConnectGreetsTheSimulatedInstrumentAndOkKeepsItForTheNextStart)
{
    Start();
    EXPECT_EQ(Choose(Id::IDC_LINK_SIM, QString(), 1), "Connected: simulated ZR70 answered.");
    EXPECT_EQ(Remembered(), "sim");
    EXPECT_EQ(PaneText(), "simulated ZR70");
    Quit();

    Link().Install(nullptr, false); // no stand-in: the start opens what the settings name
    Start();
    EXPECT_EQ(PaneText(), "simulated ZR70");
}

// One message for a whole reading from a port where nothing answers: the
// question at the first time-out; going on, the next silence ends the reading.
TEST_F(InstrumentDlgTest, ASilentPortSaysSoAndItsReadingIsOneMessage)
{
    SilentPort port;
    ASSERT_FALSE(port.Path().isEmpty());
    Start();
    EXPECT_EQ(Choose(Id::IDC_LINK_SERIAL, port.Path(), 1),
              "ZR70 on " + port.Path()
                  + " is open, but nothing answered. Check that the ZR70 is switched on and that this is its port.");
    EXPECT_EQ(Remembered(), "serial:" + port.Path());
    EXPECT_EQ(PaneText(), "ZR70 on " + port.Path() + ", not answering");

    MessageCapture messages;
    messages.SetAnswer(Mb::IdYes); // go on
    Frame().ToolbarButton(ID_CONNECT_AND_READ)->trigger();
    ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join("\n---\n").toStdString();
    EXPECT_TRUE(messages.Texts()[0].startsWith("The ZR70 stopped answering while Kel was reading pure-tone "
                                               "audiometry.\n\nGo on with the remaining tests"));
    EXPECT_EQ(Frame().StatusBar()->currentMessage(),
              "Failed: pure-tone audiometry and speech audiometry. Not read (stopped): tone decay, SISI and ABLB.");
    for (const char* name : {"/pta_test.tmp", "/speech_test.tmp", "/ablb_test.tmp"})
        EXPECT_FALSE(QFile::exists(PathOf(name))) << name;
}

TEST_F(InstrumentDlgTest, CancelGivesBackTheLinkInUseAndKeepsTheChoice)
{
    SilentPort port;
    Remember(QStringLiteral("sim"));
    Link().Install(nullptr, false);
    Start();
    ASSERT_EQ(PaneText(), "simulated ZR70");
    Choose(Id::IDC_LINK_SERIAL, port.Path(), 2);
    EXPECT_EQ(PaneText(), "simulated ZR70");
    EXPECT_EQ(Remembered(), "sim");
    EXPECT_EQ(Link().Setting(), "sim");
}

// The start-up boxes keep their texts and say which port failed and where to choose another.
TEST_F(InstrumentDlgTest, AStartOnAMissingPortNamesItAndWhereToChooseAnother)
{
    struct Case {
        const char* environment; // KEL_LINK, or null
        const char* expected;
    };
    const Case cases[] = {
        {nullptr,
         "USB Port Error\nKel could not open the serial port /dev/kel-no-such-port. Choose the instrument's "
         "port under Option > Instrument..."},
        {"serial:/dev/kel-other",
         "USB Port Error\nKel could not open the serial port /dev/kel-other (KEL_LINK="
         "serial:/dev/kel-other chooses the link for this run; Kel uses the menu's choice "
         "when it is not set). Choose the instrument's port under Option > Instrument..."},
        {"sim", nullptr}, // KEL_LINK wins over the settings
    };
    Remember(QStringLiteral("serial:/dev/kel-no-such-port"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment ? c.environment : "unset");
        if (c.environment)
            setenv("KEL_LINK", c.environment, 1);
        Link().Install(nullptr, false);
        MessageCapture messages;
        Start();
        QApplication::processEvents();
        if (c.expected) {
            // One message: the open's failure, then the baud rate's.
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts()[0].startsWith(QString(c.expected) + "\n\nSet baud rate Error\n"))
                << messages.Texts()[0].toStdString();
            EXPECT_EQ(PaneText(), "no instrument");
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty());
            EXPECT_EQ(PaneText(), "simulated ZR70");
        }
        Quit();
    }
}

}
