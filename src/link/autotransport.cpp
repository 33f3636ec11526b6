/*
 * Open settles on one transport and keeps it in m_chosen, and the other methods forward to it.
 * Until an open succeeds m_chosen is null, and each method then gives its own fallback. A failed
 * attempt leaves it null, so the next Open searches again.
 */
#include "link/autotransport.h"

#include "link/d2xxtransport.h"
#include "link/serialtransport.h"
#include "platform/ticks.h"

#include <QSerialPortInfo>

#include <algorithm>

namespace {

constexpr quint16 kFtdiVendorId = 0x0403;

}

QString FirstFtdiPort()
{
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
        if (port.hasVendorIdentifier() && port.vendorIdentifier() == kFtdiVendorId)
            names << port.portName();
    }
    // Plain string order, so ttyUSB10 comes before ttyUSB2.
    std::sort(names.begin(), names.end());
    return names.isEmpty() ? QString() : names.front();
}

QList<PresentPort> PresentPorts()
{
    QList<PresentPort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        const QString location = info.portName();
#else
        const QString location = info.systemLocation();
#endif
        const bool ftdi = info.hasVendorIdentifier() && info.vendorIdentifier() == kFtdiVendorId;
        ports.append({location, info.description(), ftdi});
    }
    // If just one of the two is FTDI it goes first, otherwise the location decides: an FTDI COM7
    // precedes a plain COM1.
    std::sort(ports.begin(), ports.end(), [](const PresentPort& a, const PresentPort& b) {
        return a.bFtdi != b.bFtdi ? a.bFtdi : a.location < b.location;
    });
    return ports;
}

int AutoTransport::Open()
{
    // Once chosen, a transport is reopened itself, with no new search.
    if (m_chosen)
        return m_chosen->Open();
    auto d2xx = std::make_unique<D2xxTransport>();
    int status = d2xx->Open();
    if (status == LinkStatus::Ok) {
        m_chosen = std::move(d2xx);
        return status;
    }
    // On Linux the kernel's own driver usually holds the bridge, and the
    // D2XX library cannot open it; its serial port can be.
    const QString port = FirstFtdiPort();
    // With no port to try, the caller gets the D2XX status; otherwise the serial port's status
    // replaces it.
    if (port.isEmpty())
        return status;
    auto serial = std::make_unique<SerialTransport>(port);
    status = serial->Open();
    if (status == LinkStatus::Ok)
        m_chosen = std::move(serial);
    return status;
}

int AutoTransport::SetBaudRate(std::uint32_t baud)
{
    return m_chosen ? m_chosen->SetBaudRate(baud) : int(LinkStatus::InvalidHandle);
}

void AutoTransport::WriteByte(std::uint8_t byte)
{
    if (m_chosen)
        m_chosen->WriteByte(byte);
}

QString AutoTransport::Describe() const
{
    return m_chosen ? m_chosen->Describe() : Transport::Describe();
}

bool AutoTransport::ReadByte(std::uint8_t& byte)
{
    if (m_chosen)
        return m_chosen->ReadByte(byte);
    // Takes a read's time-out, so a caller polling without an open link does not spin.
    SleepMs(kReadTimeoutMs);
    return false;
}
