// The transport through a serial port: the USB bridge's virtual serial port (/dev/ttyUSB0, COM3) or a pseudo-terminal.
#pragma once

#include "link/transport.h"

#include <QCoreApplication>
#include <QSerialPort>
#include <QString>

class SerialTransport : public Transport {
    Q_DECLARE_TR_FUNCTIONS(SerialTransport)

public:
    explicit SerialTransport(const QString& port);

    // Opens the port raw, 8 data bits, no parity, one stop bit, no flow control.
    int Open() override;
    int SetBaudRate(std::uint32_t baud) override;
    void WriteByte(std::uint8_t byte) override;
    bool ReadByte(std::uint8_t& byte) override;
    // "ZR70 on " and the port's device path.
    QString Describe() const override;

private:
    QSerialPort m_port;
    QString m_strName; // as given: a short name or a path
};
