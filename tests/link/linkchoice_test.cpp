// Choosing the link's transport by KEL_LINK.
#include "link/d2xxtransport.h"
#include "link/linkchoice.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/siminstrument.h"
#include "link/usbcomm.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A value of KEL_LINK with the kind and port expected from it. The port is empty for all kinds but
// Serial.
struct ChoiceCase {
    const char* value;
    LinkChoice::Kind kind;
    const char* port;
};

TEST(LinkChoice, ReadsEveryFormOfTheVariable)
{
    // Case and surrounding blanks do not matter for the keyword, as " AUTO " shows, while the port
    // after "serial:" keeps its case. A prefix with no port behind it is Unknown, the same as a
    // word that is not recognised.
    const ChoiceCase cases[] = {
        {"", LinkChoice::Auto, ""},
        {"auto", LinkChoice::Auto, ""},
        {" AUTO ", LinkChoice::Auto, ""},
        {"d2xx", LinkChoice::D2xx, ""},
        {"sim", LinkChoice::Sim, ""},
        {"serial:/dev/ttyUSB0", LinkChoice::Serial, "/dev/ttyUSB0"},
        {"serial:COM3", LinkChoice::Serial, "COM3"},
        {"serial:", LinkChoice::Unknown, ""},
        {"usb", LinkChoice::Unknown, ""},
    };
    for (const ChoiceCase& c : cases) {
        const LinkChoice choice = ParseLinkChoice(QString::fromLatin1(c.value));
        EXPECT_EQ(choice.kind, c.kind) << c.value;
        EXPECT_EQ(choice.port, QString::fromLatin1(c.port)) << c.value;
    }
}

TEST(LinkChoice, SimInTheEnvironmentOpensTheSimulatedInstrument)
{
    LinkHandle link;
    qputenv("KEL_LINK", "sim");
    // With no transport installed, TryOpenLink has to get one from the environment. The variable
    // is removed before the first check, so it cannot leak into other tests, and the queries below
    // show that the link keeps the transport it chose.
    link.Install(nullptr, false);
    const QStringList failures = CUSBComm(link).TryOpenLink();
    qunsetenv("KEL_LINK");
    EXPECT_TRUE(failures.isEmpty());
    EXPECT_EQ(QueryByte(link, Protocol::kStatusQuery), SimInstrument::kQueryAnswer);
    CUSBComm comm(link);
    comm.m_tx.cmd = Protocol::kAblb;
    comm.SendPacket();
    EXPECT_EQ(comm.ReceivePacketUnreported(), 1);
    EXPECT_EQ(comm.m_rx.len, Protocol::AnswerLength(Protocol::kAblb));
    link.Install(nullptr, false);
}

TEST(LinkChoice, WithoutTheVendorLibraryD2xxFailsAsWithNoInstrument)
{
    D2xxTransport d2xx(QStringLiteral("kel-no-such-library"));
    // A library that cannot be loaded gives the same status as an absent device, so callers need
    // no separate case for it. Setting the baud rate then fails for want of an open handle.
    EXPECT_EQ(d2xx.Open(), LinkStatus::DeviceNotFound);
    EXPECT_EQ(d2xx.SetBaudRate(Protocol::kBaudRate), LinkStatus::InvalidHandle);
}

}
