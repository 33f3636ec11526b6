// The link to the instrument: the transport it runs on and the status of its last open or baud-rate call.
#pragma once

#include "link/transport.h"

#include <QCoreApplication>

#include <memory>

// The program makes one at start and hands it to what talks to the instrument
// (CUSBComm, SendCommand, QueryByte, the view's link status); a test makes its own.
class LinkHandle {
    Q_DECLARE_TR_FUNCTIONS(LinkHandle)

public:
    LinkHandle() = default;
    LinkHandle(const LinkHandle&) = delete;
    LinkHandle& operator=(const LinkHandle&) = delete;

    // Opens the installed transport, or first installs the one the run's
    // setting names (KEL_LINK, else the remembered choice).
    int Open();
    // Fails with LinkStatus::InvalidHandle while the link is not open.
    int SetBaudRate(std::uint32_t baud);
    // Ignored while the link is not open.
    void WriteByte(std::uint8_t byte);
    // While the link is not open, waits kReadTimeoutMs and returns false.
    bool ReadByte(std::uint8_t& byte);

    // Makes `transport` the link, counted as open when `opened`; null leaves no
    // transport, so the next Open chooses by KEL_LINK again.
    void Install(std::unique_ptr<Transport> transport, bool opened);
    // Closes the transport in use and installs, not yet open, the one the
    // setting ("serial:/dev/ttyUSB0", "sim", ...) names.
    void Choose(const QString& setting);
    // The choice the user made in the settings, taken when KEL_LINK is not
    // set by the next Open that finds no transport installed.
    void SetRemembered(const QString& setting) { m_strRemembered = setting; }
    // The setting of the link in use, or of the one the next Open makes.
    QString Setting() const;

    bool IsOpen() const { return m_open; }
    // What the open link reaches ("ZR70 on /dev/ttyUSB0", "simulated ZR70"), or kNoInstrument.
    QString Describe() const;
    int Status() const { return m_status; }

private:
    std::unique_ptr<Transport> m_transport;
    QString m_strSetting; // what m_transport was made from; empty for one installed as it is
    QString m_strRemembered;
    bool m_open = false;
    int m_status = LinkStatus::Ok;
};

// What the user is told while the link is not open (shown as LinkHandle::tr of it).
inline constexpr char kNoInstrument[] = QT_TRANSLATE_NOOP("LinkHandle", "no instrument");
