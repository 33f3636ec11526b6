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
    std::sort(names.begin(), names.end());
    return names.isEmpty() ? QString() : names.front();
}

int AutoTransport::Open()
{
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
    SleepMs(kReadTimeoutMs);
    return false;
}
