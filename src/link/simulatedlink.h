// Makes a simulated instrument in this process the link, for tests and demonstrations.
#pragma once

#include "link/siminstrument.h"

#include <memory>

enum class Pacing {
    RealTime, // answers take the time they take at 19200 baud, as on the real line
    Unpaced,  // answers are there the moment they are asked for
};

// While it exists, the process's link is open and runs to a fresh simulated
// instrument; CUSBComm, SendCommand, QueryByte and OpenLink all talk to it.
// Destroying it leaves the link unopened, as at start. One at a time.
//
//     SimulatedLink sim(Pacing::Unpaced);
//     ... run what talks to the instrument ...
//     EXPECT_EQ(sim.Instrument().ReceivedBytes(), Hex("FE 03 80 FF ..."));
//     sim.Instrument().SetFault(Fault::BadChecksum, 0xA3);
class SimulatedLink {
public:
    explicit SimulatedLink(Pacing pacing = Pacing::RealTime);
    ~SimulatedLink();
    SimulatedLink(const SimulatedLink&) = delete;
    SimulatedLink& operator=(const SimulatedLink&) = delete;

    // What it received (bytes and times) and its misbehaviour switches.
    SimInstrument& Instrument() { return *m_instrument; }

private:
    std::shared_ptr<SimInstrument> m_instrument;
};
