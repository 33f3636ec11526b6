/*
 * Runs a connection probe on a worker thread and brings its result back through a queued call, so
 * Done, the flags and the signal stay on this object's own thread.
 */
#include "app/connectiontest.h"

#include "hl7/connectionprobe.h"

CConnectionTest::CConnectionTest(QObject* pParent)
    : QObject(pParent)
{
}

CConnectionTest::~CConnectionTest()
{
    if (m_thread.joinable())
        m_thread.join();
}

void CConnectionTest::Start(const Mllp::Endpoint& endpoint, int deadlineMs)
{
    if (m_bRunning)
        return;
    if (m_thread.joinable())
        m_thread.join();
    m_bRunning = true;
    // This object lives until Done has run on its own thread, so the call back always has its target.
    m_thread = std::thread([this, endpoint, deadlineMs] {
        const Hl7::ProbeResult result = Hl7::Probe(*Mllp::TcpConnection(endpoint), deadlineMs);
        QMetaObject::invokeMethod(
            this, [this, result] { Done(result.reached, result.text); }, Qt::QueuedConnection);
    });
}

void CConnectionTest::Abandon()
{
    m_bAbandoned = true;
    // Without a parent, the object outlives the closing window; Done then deletes it.
    setParent(nullptr);
    if (!m_bRunning)
        deleteLater();
}

void CConnectionTest::Done(bool reached, const QString& text)
{
    // The worker has already posted its result, so this wait is short.
    m_thread.join();
    m_bRunning = false;
    if (m_bAbandoned)
        deleteLater();
    else
        emit Finished(reached, text);
}
