// A link to a simulated instrument for each test, over each backend that can reach one.
#pragma once

#include "link/linkhandle.h"
#include "link/siminstrument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

enum class Backend {
    InProcess, // KEL_LINK=sim: the instrument in this process
    SerialPty, // KEL_LINK=serial:PATH: the serial backend to the instrument on a pseudo-terminal
};

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

class PtyInstrument;

// The link opened, unpaced, to a fresh instrument on the backend.
class LinkTest : public ::testing::TestWithParam<Backend> {
protected:
    LinkTest();
    ~LinkTest() override;
    void SetUp() override;
    void TearDown() override;

    SimInstrument& Instrument() { return *m_instrument; }
    LinkHandle& Link() { return m_link; }
    // The pseudo-terminal's server, on the SerialPty backend only.
    PtyInstrument* Pty() { return m_pty.get(); }

private:
    LinkHandle m_link;
    std::shared_ptr<SimInstrument> m_instrument;
    std::unique_ptr<PtyInstrument> m_pty;
};
