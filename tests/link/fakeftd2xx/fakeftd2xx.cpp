/*
 * Answers the driver calls from one global state: arguments are recorded in it, and the open
 * status and the bytes to read come out of it. FT_Open hands out the address of a private variable
 * as the handle, or null when a failure is scripted, and the later calls compare their handle with
 * that address to pick a status. They record before they compare, so a call on a bad handle still
 * leaves its trace.
 */
#include "fakeftd2xx.h"

#include <algorithm>

// C linkage keeps the names unmangled and default visibility exports them, so that they can be
// resolved by name at run time.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

FakeFtd2xx g_state;
int g_handle;
constexpr std::uint32_t kOk = 0, kInvalidHandle = 1;

}

EXPORT FakeFtd2xx* FakeFtd2xxState()
{
    return &g_state;
}

EXPORT std::uint32_t FT_Open(int device, void** handle)
{
    g_state.openedDevice = device;
    *handle = g_state.openStatus == kOk ? &g_handle : nullptr;
    return g_state.openStatus;
}

EXPORT std::uint32_t FT_SetTimeouts(void* handle, std::uint32_t readMs, std::uint32_t writeMs)
{
    g_state.readTimeout = readMs;
    g_state.writeTimeout = writeMs;
    return handle == &g_handle ? kOk : kInvalidHandle;
}

EXPORT std::uint32_t FT_SetBaudRate(void* handle, std::uint32_t baud)
{
    g_state.baud = baud;
    return handle == &g_handle ? kOk : kInvalidHandle;
}

EXPORT std::uint32_t FT_Write(void* handle, void* buffer, std::uint32_t count, std::uint32_t* written)
{
    ++g_state.writeCalls;
    g_state.bytesPerWrite = std::max(g_state.bytesPerWrite, int(count));
    // Bytes beyond the 64 the record holds are dropped, though the caller is still told that all
    // were written.
    for (std::uint32_t i = 0; i < count && g_state.writtenCount < int(sizeof g_state.written); ++i)
        g_state.written[g_state.writtenCount++] = static_cast<std::uint8_t*>(buffer)[i];
    *written = count;
    return handle == &g_handle ? kOk : kInvalidHandle;
}

EXPORT std::uint32_t FT_Read(void* handle, void* buffer, std::uint32_t count, std::uint32_t* read)
{
    *read = 0;
    // At most one byte is given whatever the count. When the script runs out, the call returns at
    // once with none and does not sit out the read timeout.
    if (count > 0 && g_state.readPosition < g_state.toReadCount) {
        *static_cast<std::uint8_t*>(buffer) = g_state.toRead[g_state.readPosition++];
        *read = 1;
    }
    return handle == &g_handle ? kOk : kInvalidHandle;
}
