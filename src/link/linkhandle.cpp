#include "link/linkhandle.h"

#include "link/linkchoice.h"
#include "platform/ticks.h"

int LinkHandle::Open()
{
    if (!m_transport)
        Choose(LinkSetting(m_strRemembered));
    m_status = m_transport->Open();
    m_open = m_status == LinkStatus::Ok;
    return m_status;
}

int LinkHandle::SetBaudRate(std::uint32_t baud)
{
    m_status = m_open ? m_transport->SetBaudRate(baud) : int(LinkStatus::InvalidHandle);
    return m_status;
}

void LinkHandle::WriteByte(std::uint8_t byte)
{
    if (m_open)
        m_transport->WriteByte(byte);
}

bool LinkHandle::ReadByte(std::uint8_t& byte)
{
    if (m_open)
        return m_transport->ReadByte(byte);
    // A driver read on a link that never opened fails at once; waiting as a
    // read would keeps a caller's deadline loop from spinning.
    SleepMs(kReadTimeoutMs);
    return false;
}

QString LinkHandle::Describe() const
{
    return m_open ? m_transport->Describe() : tr(kNoInstrument);
}

void LinkHandle::Install(std::unique_ptr<Transport> transport, bool opened)
{
    // The old transport goes first: a port is free again before another opens it.
    m_transport.reset();
    m_transport = std::move(transport);
    m_strSetting.clear();
    m_open = m_transport && opened;
    m_status = LinkStatus::Ok;
}

void LinkHandle::Choose(const QString& setting)
{
    Install(nullptr, false);
    m_transport = TransportFor(setting);
    m_strSetting = setting;
}

QString LinkHandle::Setting() const
{
    return m_strSetting.isEmpty() ? LinkSetting(m_strRemembered) : m_strSetting;
}
