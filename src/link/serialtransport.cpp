/*
 * Carries the link's bytes over a QSerialPort and maps Qt's errors to LinkStatus codes. Open sets
 * the line format but not the rate, which SetBaudRate sets on the open port. Reads and writes
 * clear the port's recorded error before they return, so a failure in one call is not mistaken for
 * one in the next.
 */
#include "link/serialtransport.h"

#include "platform/ticks.h"

#include <QElapsedTimer>

namespace {

int StatusOf(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError: return LinkStatus::Ok;
    case QSerialPort::DeviceNotFoundError: return LinkStatus::DeviceNotFound;
    case QSerialPort::PermissionError:
    case QSerialPort::OpenError: return LinkStatus::DeviceNotOpened;
    default: return LinkStatus::IoError;
    }
}

}

SerialTransport::SerialTransport(const QString& port)
    : m_strName(port)
{
    m_port.setPortName(port);
}

QString SerialTransport::Describe() const
{
    QString location = m_strName;
#ifndef Q_OS_WIN
    // A short name such as "ttyUSB0" is a device under /dev.
    if (!location.contains('/'))
        location.prepend(QStringLiteral("/dev/"));
#endif
    return tr("ZR70 on %1").arg(location);
}

int SerialTransport::Open()
{
    // Opening twice is harmless to the caller: QSerialPort would refuse the second open, so the
    // open port is kept and reported as Ok.
    if (m_port.isOpen())
        return LinkStatus::Ok;
    if (!m_port.open(QIODevice::ReadWrite))
        return StatusOf(m_port.error());
    const bool raw = m_port.setDataBits(QSerialPort::Data8) && m_port.setParity(QSerialPort::NoParity)
        && m_port.setStopBits(QSerialPort::OneStop) && m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!raw) {
        // A port that refuses the line format is closed again; otherwise the next Open would find
        // it open and report Ok without the settings.
        m_port.close();
        return LinkStatus::IoError;
    }
    return LinkStatus::Ok;
}

int SerialTransport::SetBaudRate(std::uint32_t baud)
{
    if (!m_port.isOpen())
        return LinkStatus::InvalidHandle;
    return m_port.setBaudRate(qint32(baud)) ? int(LinkStatus::Ok) : int(LinkStatus::InvalidBaudRate);
}

void SerialTransport::WriteByte(std::uint8_t byte)
{
    const char c = static_cast<char>(byte);
    // write only fills Qt's buffer; flush pushes the byte towards the driver without waiting for
    // an event loop.
    if (m_port.write(&c, 1) == 1)
        m_port.flush();
    if (m_port.error() != QSerialPort::NoError) {
        // A port that went away keeps nothing queued for later.
        m_port.clear(QSerialPort::Output);
        m_port.clearError();
    }
}

bool SerialTransport::ReadByte(std::uint8_t& byte)
{
    QElapsedTimer timer;
    timer.start();
    // Bytes already buffered are returned without waiting.
    if (m_port.bytesAvailable() == 0) {
        m_port.waitForReadyRead(int(kReadTimeoutMs));
        // A time-out stays recorded as an error until cleared.
        m_port.clearError();
    }
    char c = 0;
    if (m_port.bytesAvailable() > 0 && m_port.getChar(&c)) {
        byte = static_cast<std::uint8_t>(c);
        return true;
    }
    // A port that went away answers at once; a read still takes its time-out.
    const qint64 left = qint64(kReadTimeoutMs) - timer.elapsed();
    // Sleeps only for the remainder: if the wait broke off after 3 ms, those 3 ms are taken off
    // kReadTimeoutMs.
    if (left > 0)
        SleepMs(std::uint32_t(left));
    return false;
}
