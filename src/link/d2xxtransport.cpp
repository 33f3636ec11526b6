#include "link/d2xxtransport.h"

#include "platform/libraryfolder.h"
#include "platform/ticks.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>

namespace {

// The library's published interface: statuses and byte counts are 32-bit
// (ULONG and DWORD), the handle an opaque pointer; on Windows the calls use
// the system's calling convention.
#ifdef _WIN32
#define KEL_FTAPI __stdcall
#else
#define KEL_FTAPI
#endif
using FtStatus = std::uint32_t;
using FtWord = std::uint32_t;
using FtHandle = void*;
using FtOpen = FtStatus(KEL_FTAPI*)(int device, FtHandle* handle);
using FtSetBaudRate = FtStatus(KEL_FTAPI*)(FtHandle handle, FtWord baud);
using FtWrite = FtStatus(KEL_FTAPI*)(FtHandle handle, void* buffer, FtWord count, FtWord* written);
using FtRead = FtStatus(KEL_FTAPI*)(FtHandle handle, void* buffer, FtWord count, FtWord* read);
using FtSetTimeouts = FtStatus(KEL_FTAPI*)(FtHandle handle, FtWord readMs, FtWord writeMs);

constexpr int kDeviceNumber = 0;
// The driver waits forever on a read or write unless told otherwise. A read
// must come back for the receive deadline to hold; a write never stalls on a
// line without flow control, so its limit only guards against a sick driver.
constexpr FtWord kWriteTimeoutMs = 1000;

// Where setup puts the vendor's library besides the loader's own places: the
// program's folder and the user's library folder, which the loader does not
// search (the library is loaded from Qt's code, so the program's run path
// does not apply either). On Windows those are the program's folder and the
// system folder, where LoadLibrary looks too; looking again costs nothing.
QStringList InstalledLibraryFolders()
{
    QStringList folders;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << UserLibraryFolder();
    return folders;
}

}

struct D2xxTransport::Api {
    FtOpen open;
    FtSetBaudRate setBaudRate;
    FtWrite write;
    FtRead read;
    FtSetTimeouts setTimeouts;
};

D2xxTransport::D2xxTransport(const QString& library)
    : m_library(library)
{
}

D2xxTransport::~D2xxTransport() = default;

bool D2xxTransport::Load()
{
    if (m_api)
        return true;
    if (!LoadVendorLibrary())
        return false;
    auto api = std::make_unique<Api>(Api{
        reinterpret_cast<FtOpen>(m_library.resolve("FT_Open")),
        reinterpret_cast<FtSetBaudRate>(m_library.resolve("FT_SetBaudRate")),
        reinterpret_cast<FtWrite>(m_library.resolve("FT_Write")),
        reinterpret_cast<FtRead>(m_library.resolve("FT_Read")),
        reinterpret_cast<FtSetTimeouts>(m_library.resolve("FT_SetTimeouts")),
    });
    if (!api->open || !api->setBaudRate || !api->write || !api->read || !api->setTimeouts)
        return false;
    m_api = std::move(api);
    return true;
}

bool D2xxTransport::LoadVendorLibrary()
{
    if (m_library.load())
        return true;
    // A path names one file; only a bare name is looked up further.
    const QString name = m_library.fileName();
    if (name.contains(u'/') || name.contains(u'\\'))
        return false;
    for (const QString& folder : InstalledLibraryFolders()) {
        m_library.setFileName(folder + u'/' + LibraryFileName(name));
        if (m_library.load())
            return true;
    }
    m_library.setFileName(name);
    return false;
}

int D2xxTransport::Open()
{
    if (m_handle)
        return LinkStatus::Ok;
    if (!Load())
        return LinkStatus::DeviceNotFound;
    FtHandle handle = nullptr;
    const FtStatus status = m_api->open(kDeviceNumber, &handle);
    if (status != LinkStatus::Ok)
        return int(status);
    // Without bounded reads the link is no use: such an open counts as failed.
    const FtStatus timeouts = m_api->setTimeouts(handle, kReadTimeoutMs, kWriteTimeoutMs);
    if (timeouts == LinkStatus::Ok)
        m_handle = handle;
    return int(timeouts);
}

int D2xxTransport::SetBaudRate(std::uint32_t baud)
{
    if (!m_handle)
        return LinkStatus::InvalidHandle;
    return int(m_api->setBaudRate(m_handle, baud));
}

void D2xxTransport::WriteByte(std::uint8_t byte)
{
    FtWord written = 0;
    if (m_handle)
        m_api->write(m_handle, &byte, 1, &written);
}

bool D2xxTransport::ReadByte(std::uint8_t& byte)
{
    FtWord count = 0;
    if (m_handle && m_api->read(m_handle, &byte, 1, &count) == LinkStatus::Ok)
        return count == 1;
    // A read the driver refuses (the device was unplugged) comes back at
    // once; it still takes its time-out, so a caller's deadline loop waits.
    SleepMs(kReadTimeoutMs);
    return false;
}
