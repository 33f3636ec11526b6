/*
 * Puts a transport to a fresh simulated instrument on the link; the transport and this object
 * share the instrument's ownership.
 */
#include "link/simulatedlink.h"

#include "link/linkhandle.h"
#include "link/simtransport.h"

SimulatedLink::SimulatedLink(LinkHandle& link, Pacing pacing)
    : m_link(link)
    , m_instrument(std::make_shared<SimInstrument>())
{
    m_link.Install(std::make_unique<SimTransport>(m_instrument, pacing == Pacing::RealTime), true);
}

SimulatedLink::~SimulatedLink()
{
    m_link.Install(nullptr, false);
}
