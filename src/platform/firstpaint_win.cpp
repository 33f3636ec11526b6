/*
 * Watches the window through an event filter until its first paint event, then queues a zero-delay
 * timer, so the times are taken and printed once that paint has been handled.
 */
#include "platform/firstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <windows.h>

namespace {

double Ms(const FILETIME& t) // a FILETIME counts 100 ns
{
    // Ten thousand units make a millisecond: a count of 25,000 gives 2.5.
    return double((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
}

// The process's CPU time and the time since it started, as Windows keeps them.
void ProcessTimes(double& cpuMs, double& wallMs)
{
    FILETIME created{}, exited{}, kernel{}, user{}, now{};
    // If the query fails, both figures are printed as -1.00.
    cpuMs = wallMs = -1;
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return;
    ::GetSystemTimeAsFileTime(&now);
    cpuMs = Ms(kernel) + Ms(user);
    wallMs = Ms(now) - Ms(created);
}

class FirstPaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && !m_bSeen) {
            // Set before the timer fires, so that a second paint arriving first queues no second
            // report.
            m_bSeen = true;
            QTimer::singleShot(0, this, [this] {
                double cpu = 0, wall = 0;
                ProcessTimes(cpu, wall);
                std::printf("painted cpu_ms=%.2f wall_ms=%.2f\n", cpu, wall);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    bool m_bSeen = false;
};

}

void ReportFirstPaint(QWidget* pWindow)
{
    // The window owns the filter, which goes with it if it is destroyed unpainted.
    pWindow->installEventFilter(new FirstPaintFilter(pWindow));
}
