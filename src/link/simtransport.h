// The transport to a simulated instrument in the same process, paced like the real line or not at all.
#pragma once

#include "link/linepacer.h"
#include "link/siminstrument.h"
#include "link/transport.h"

#include <QCoreApplication>

#include <memory>

class SimTransport : public Transport {
    Q_DECLARE_TR_FUNCTIONS(SimTransport)

public:
    SimTransport(std::shared_ptr<SimInstrument> instrument, bool paced);

    int Open() override;
    int SetBaudRate(std::uint32_t baud) override;
    void WriteByte(std::uint8_t byte) override;
    bool ReadByte(std::uint8_t& byte) override;
    QString Describe() const override { return tr("simulated ZR70"); }

private:
    std::shared_ptr<SimInstrument> m_instrument;
    LinePacer m_line;
};
