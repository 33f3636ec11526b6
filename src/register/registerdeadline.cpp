#include "register/registerdeadline.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#ifdef _WIN32
#include <windows.h>
#include <winsock2.h>
#else
#include <dlfcn.h>
#include <sys/socket.h>
#endif

namespace {

// The client library's own function, asked of the copy the driver loaded
// (never a second copy): Kel does not link the library itself.
using SocketFunction = int (*)(const void*);

SocketFunction ClientLibrarySocket()
{
#ifdef _WIN32
    HMODULE library = GetModuleHandleW(L"libpq.dll");
    return library ? reinterpret_cast<SocketFunction>(GetProcAddress(library, "PQsocket")) : nullptr;
#else
    void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<SocketFunction>(dlsym(library, "PQsocket")) : nullptr;
#endif
}

void ShutDown(int socket)
{
#ifdef _WIN32
    ::shutdown(static_cast<SOCKET>(socket), SD_BOTH);
#else
    // Not closed: the number stays the client library's until it closes it
    // itself, so it cannot be reused under it by another file meanwhile.
    ::shutdown(socket, SHUT_RDWR);
#endif
}

}

int RegisterDeadline::SocketOf(const QSqlDatabase& db)
{
    if (!db.isOpen() || !db.driver())
        return -1;
    const QVariant handle = db.driver()->handle();
    // The client library's PGconn*, which the type system knows by its struct's name.
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return -1;
    static const SocketFunction socketOf = ClientLibrarySocket();
    const void* connection = *static_cast<void* const*>(handle.constData());
    return socketOf && connection ? socketOf(connection) : -1;
}

RegisterDeadline::RegisterDeadline(std::chrono::milliseconds limit)
    : m_limit(limit)
{
}

RegisterDeadline::~RegisterDeadline()
{
    {
        std::lock_guard lock(m_mutex);
        m_bEnding = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void RegisterDeadline::SetLimit(std::chrono::milliseconds limit)
{
    std::lock_guard lock(m_mutex);
    m_limit = limit;
}

void RegisterDeadline::Arm(int socket)
{
    std::lock_guard lock(m_mutex);
    m_bExpired = false;
    if (socket < 0)
        return;
    m_nSocket = socket;
    m_until = std::chrono::steady_clock::now() + m_limit;
    // The watcher starts with the first call that needs it.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Watch(); });
    m_wake.notify_all();
}

bool RegisterDeadline::Disarm()
{
    std::lock_guard lock(m_mutex);
    m_nSocket = -1;
    return m_bExpired;
}

bool RegisterDeadline::Expired() const
{
    std::lock_guard lock(m_mutex);
    return m_bExpired;
}

void RegisterDeadline::Watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_bEnding) {
        if (m_nSocket < 0) {
            m_wake.wait(lock);
            continue;
        }
        if (m_wake.wait_until(lock, m_until) == std::cv_status::timeout && m_nSocket >= 0
            && std::chrono::steady_clock::now() >= m_until) {
            ShutDown(m_nSocket);
            m_nSocket = -1;
            m_bExpired = true;
        }
    }
}
