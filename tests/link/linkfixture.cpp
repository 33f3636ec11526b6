#include "linkfixture.h"

#include "link/linkhandle.h"
#include "link/simulatedlink.h"
#include "link/usbcomm.h"

struct LinkTest::Connection {
    std::unique_ptr<SimulatedLink> simulated;
};

std::string BackendName(const ::testing::TestParamInfo<Backend>& info)
{
    switch (info.param) {
    case Backend::InProcess: return "InProcess";
    }
    return "Unknown";
}

LinkTest::LinkTest() = default;

LinkTest::~LinkTest() = default;

void LinkTest::SetUp()
{
    m_connection = std::make_unique<Connection>();
    switch (GetParam()) {
    case Backend::InProcess:
        m_connection->simulated = std::make_unique<SimulatedLink>(Pacing::Unpaced);
        m_instrument = &m_connection->simulated->Instrument();
        break;
    }
}

void LinkTest::TearDown()
{
    m_connection.reset();
    TheLink().Install(nullptr, false);
}
