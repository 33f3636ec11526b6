// The four driver operations the link runs on; each way of reaching the instrument is one backend.
#pragma once

#include <QString>

#include <cstdint>

// Driver statuses, numbered as the vendor's D2XX library numbers them so that
// every backend reports failures the same way.
namespace LinkStatus {
enum : int {
    Ok = 0,
    InvalidHandle = 1,
    DeviceNotFound = 2,
    DeviceNotOpened = 3,
    IoError = 4,
    InvalidBaudRate = 7,
};
}

// How long one read waits for a byte. The receive deadline is checked after
// every read, so this bounds how far past 3000 ms a silent instrument keeps us;
// it must also stay well above the USB bridge's 16 ms latency timer (and the
// instrument's reaction time), or the one read of a query misses an answer
// that is on its way.
inline constexpr std::uint32_t kReadTimeoutMs = 100;

class Transport {
public:
    virtual ~Transport() = default;

    // Opens device 0; LinkStatus::Ok or the reason it failed. Opening an open transport keeps it.
    virtual int Open() = 0;
    virtual int SetBaudRate(std::uint32_t baud) = 0;
    // Queues one byte for the instrument; a failure is not reported.
    virtual void WriteByte(std::uint8_t byte) = 0;
    // Returns true with the next byte, or false when none came within kReadTimeoutMs.
    virtual bool ReadByte(std::uint8_t& byte) = 0;
    // What the link reaches once open, for the user: "ZR70 on /dev/ttyUSB0", "simulated ZR70".
    virtual QString Describe() const { return QStringLiteral("ZR70"); }
};
