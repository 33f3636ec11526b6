// Which transport the link runs on: as the environment variable KEL_LINK names it, else as the settings remember it.
#pragma once

#include "link/transport.h"

#include <QString>

#include <memory>

struct LinkChoice {
    enum Kind { Auto, D2xx, Serial, Sim, None, Unknown };
    Kind kind = Auto;
    QString port; // the serial port, for Serial
};

// The environment variable that chooses the link for one run, over the choice the settings remember.
inline constexpr char kLinkVariable[] = "KEL_LINK";

// "" or "auto", "d2xx", "serial:PATH" (serial:/dev/ttyUSB0, serial:COM3), "sim",
// "none" (Kel is used without an instrument: nothing is opened or asked).
LinkChoice ParseLinkChoice(const QString& value);
// The choice as KEL_LINK and the settings write it: "auto", "d2xx", "serial:/dev/ttyUSB0", "sim".
QString FormatLinkChoice(const LinkChoice& choice);
// The choice for the user, before anything is open: "the serial port /dev/ttyUSB0", ...
QString DescribeLinkChoice(const LinkChoice& choice);

std::unique_ptr<Transport> MakeTransport(const LinkChoice& choice);

// The transport a setting names. An unknown setting is told on standard
// error and gets a transport whose device is never there.
std::unique_ptr<Transport> TransportFor(const QString& setting);

// Whether KEL_LINK is set (and not empty) for this run.
bool LinkChosenByEnvironment();

// The link this run uses, for the user and for TransportFor: KEL_LINK's
// value when it is set, else the remembered choice, else "auto".
QString LinkSetting(const QString& strRemembered = QString());

// A transport whose device is never there: what an unknown choice gets.
class AbsentTransport : public Transport {
public:
    int Open() override { return LinkStatus::DeviceNotFound; }
    int SetBaudRate(std::uint32_t) override { return LinkStatus::InvalidHandle; }
    void WriteByte(std::uint8_t) override { }
    bool ReadByte(std::uint8_t&) override;
};
