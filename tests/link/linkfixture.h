// A link to a simulated instrument for each test, over each backend that can reach one.
#pragma once

#include "link/siminstrument.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

enum class Backend {
    InProcess, // KEL_LINK=sim: the instrument in this process
};

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

class LinkTest : public ::testing::TestWithParam<Backend> {
protected:
    LinkTest();
    ~LinkTest() override;
    void SetUp() override;
    void TearDown() override;

    SimInstrument& Instrument() { return *m_instrument; }

private:
    struct Connection;
    SimInstrument* m_instrument = nullptr;
    std::unique_ptr<Connection> m_connection;
};
