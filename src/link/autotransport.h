// The transport chosen when nothing is named: the D2XX library when it opens a device, else the first FTDI serial port.
#pragma once

#include "link/transport.h"

#include <QList>
#include <QString>

#include <memory>

class AutoTransport : public Transport {
public:
    int Open() override;
    int SetBaudRate(std::uint32_t baud) override;
    void WriteByte(std::uint8_t byte) override;
    bool ReadByte(std::uint8_t& byte) override;
    // What it found.
    QString Describe() const override;

private:
    std::unique_ptr<Transport> m_chosen;
};

// The name of the first serial port (by name) whose USB vendor is FTDI, or "" when there is none.
QString FirstFtdiPort();

// A serial port present on this computer, as the user picks one.
struct PresentPort {
    QString location;    // what opens it: /dev/ttyUSB0, COM3
    QString description; // what the system says it is, maybe empty
    bool bFtdi = false;  // behind an FTDI bridge, as the ZR70's is
};
// The serial ports present now: those behind an FTDI bridge first, each kind by location.
QList<PresentPort> PresentPorts();
