// Makes a simulated instrument in this process the link, for tests and demonstrations.
#pragma once

#include "link/siminstrument.h"

#include <memory>

class LinkHandle;

enum class Pacing {
    RealTime, // answers take the time they take at 19200 baud, as on the real line
    Unpaced,  // answers are there the moment they are asked for
};

// While it exists, the link it is given is open and runs to a fresh simulated
// instrument; CUSBComm, SendCommand, QueryByte and OpenLink on that link all
// talk to it. Destroying it leaves the link unopened, as at start. One at a
// time on a link.
//
//     LinkHandle link;
//     SimulatedLink sim(link, Pacing::Unpaced);
//     ... run what talks to the instrument ...
//     EXPECT_EQ(sim.Instrument().ReceivedBytes(), Hex("FE 03 80 FF ..."));
//     sim.Instrument().SetFault(Fault::BadChecksum, 0xA3);
class SimulatedLink {
public:
    explicit SimulatedLink(LinkHandle& link, Pacing pacing = Pacing::RealTime);
    ~SimulatedLink();
    SimulatedLink(const SimulatedLink&) = delete;
    SimulatedLink& operator=(const SimulatedLink&) = delete;

    // What it received (bytes and times) and its misbehaviour switches.
    SimInstrument& Instrument() { return *m_instrument; }

private:
    LinkHandle& m_link;
    std::shared_ptr<SimInstrument> m_instrument;
};
