// The transport through the vendor's D2XX library (ftd2xx.dll, libftd2xx.so), loaded at run time when the link opens.
#pragma once

#include "link/transport.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

#include <memory>

class D2xxTransport : public Transport {
    Q_DECLARE_TR_FUNCTIONS(D2xxTransport)

public:
    // The library's name as the loader looks it up, then in the program's
    // folder and the user's library folder; tests pass a stand-in's path.
    explicit D2xxTransport(const QString& library = QStringLiteral("ftd2xx"));
    ~D2xxTransport() override;

    // Without the library the open fails as with no instrument.
    int Open() override;
    int SetBaudRate(std::uint32_t baud) override;
    void WriteByte(std::uint8_t byte) override;
    bool ReadByte(std::uint8_t& byte) override;
    QString Describe() const override { return tr("ZR70 through the D2XX driver"); }

private:
    struct Api;
    bool Load();
    bool LoadVendorLibrary();

    QLibrary m_library;
    std::unique_ptr<Api> m_api;
    void* m_handle = nullptr;
};
