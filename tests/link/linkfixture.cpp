/*
 * Gives each LinkTest a new simulated instrument and an open link to it, either directly in the
 * process or through a pseudo-terminal and the serial transport. SetUp installs the transport for
 * the test's parameter and opens the link through CUSBComm, as the program's callers do. TearDown
 * takes the link down before the pseudo-terminal's server it talks to.
 */
#include "linkfixture.h"

#include "link/linkhandle.h"
#include "link/ptyinstrument.h"
#include "link/serialtransport.h"
#include "link/simtransport.h"
#include "link/usbcomm.h"
#include "platform/messagebox.h"

std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::InProcess ? "InProcess" : "SerialPty";
}

// Constructor and destructor are defined here because the header only declares PtyInstrument, and
// destroying the unique_ptr to it needs the whole type.
LinkTest::LinkTest() = default;

LinkTest::~LinkTest() = default;

void LinkTest::SetUp()
{
    m_instrument = std::make_shared<SimInstrument>();
    if (GetParam() == Backend::InProcess) {
        Link().Install(std::make_unique<SimTransport>(m_instrument, false), false);
    } else {
        // Skipping returns from SetUp with no transport and no server. TearDown still runs and
        // copes with both.
        if (!PtyInstrument::Available())
            GTEST_SKIP() << "the pseudo-terminal instrument: this system has no pseudo-terminals";
        m_pty = std::make_unique<PtyInstrument>(m_instrument, false);
        QString error;
        ASSERT_TRUE(m_pty->Start(&error)) << error.toStdString();
        Link().Install(std::make_unique<SerialTransport>(m_pty->DevicePath()), false);
    }
    ASSERT_EQ(CUSBComm(Link()).TryOpenLink(), QStringList());
    // Forgets anything received while opening, so tests can compare the received bytes from the
    // first one.
    m_instrument->ClearReceived();
}

void LinkTest::TearDown()
{
    Link().Install(nullptr, false);
    m_pty.reset();
}
