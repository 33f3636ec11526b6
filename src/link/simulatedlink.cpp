/*
 * Installs a simulated transport as the process's link on construction and takes it out again on
 * destruction.
 */
#include "link/simulatedlink.h"

#include "link/linkhandle.h"
#include "link/simtransport.h"

SimulatedLink::SimulatedLink(Pacing pacing)
    : m_instrument(std::make_shared<SimInstrument>())
{
    TheLink().Install(std::make_unique<SimTransport>(m_instrument, pacing == Pacing::RealTime), true);
}

SimulatedLink::~SimulatedLink()
{
    TheLink().Install(nullptr, false);
}
