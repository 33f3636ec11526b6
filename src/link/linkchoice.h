// Which transport the link runs on, as the environment variable KEL_LINK names it.
#pragma once

#include "link/transport.h"

#include <QString>

#include <memory>

struct LinkChoice {
    enum Kind { Auto, D2xx, Serial, Sim, Unknown };
    Kind kind = Auto;
    QString port; // the serial port, for Serial
};

// "" or "auto", "d2xx", "serial:PATH" (serial:/dev/ttyUSB0, serial:COM3), "sim".
LinkChoice ParseLinkChoice(const QString& value);

std::unique_ptr<Transport> MakeTransport(const LinkChoice& choice);

// The transport KEL_LINK names.
std::unique_ptr<Transport> TransportFromEnvironment();

// KEL_LINK's value for this run, for the user: "serial:/dev/ttyUSB0"; "auto" when it is not set.
QString LinkSetting();

// A transport whose device is never there: what an unknown choice gets.
class AbsentTransport : public Transport {
public:
    int Open() override { return LinkStatus::DeviceNotFound; }
    int SetBaudRate(std::uint32_t) override { return LinkStatus::InvalidHandle; }
    void WriteByte(std::uint8_t) override {}
    bool ReadByte(std::uint8_t&) override;
};
