// The bound on one register call: a watcher that abandons a connection whose server stops answering, from outside the blocked call.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QSqlDatabase;

// A server whose backend is frozen answers neither the statement nor a
// cancel request, and the kernel still answers its keep-alives: the call
// waits in the client library for ever. The watcher shuts the connection's
// socket down when the call outlives its deadline, so that the call returns
// with a broken connection; Expired() then says why it broke.
class RegisterDeadline {
public:
    explicit RegisterDeadline(std::chrono::milliseconds limit);
    ~RegisterDeadline();
    RegisterDeadline(const RegisterDeadline&) = delete;
    RegisterDeadline& operator=(const RegisterDeadline&) = delete;

    std::chrono::milliseconds Limit() const { return m_limit; }
    // For the calls from now on (one known to take long is given more).
    void SetLimit(std::chrono::milliseconds limit);

    // The socket of an open server connection; -1 for a file or a closed one.
    static int SocketOf(const QSqlDatabase& db);

    // Watches the socket from now until Disarm; a socket below 0 is not watched.
    void Arm(int socket);
    // Ends the watch; true when the deadline passed and the socket was shut down.
    bool Disarm();
    // Whether the last watch ended with the socket shut down.
    bool Expired() const;

private:
    void Watch();

    std::chrono::milliseconds m_limit;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    int m_nSocket = -1;
    std::chrono::steady_clock::time_point m_until;
    bool m_bExpired = false;
    bool m_bEnding = false;
};
