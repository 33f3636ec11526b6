// Option > Hospital Link...'s "Test connection" off the window's thread: the receiver reached or not, and how, told back to the window.
#pragma once

#include "hl7/mllpconnection.h"

#include <QObject>

#include <thread>

class CConnectionTest : public QObject {
    Q_OBJECT
public:
    explicit CConnectionTest(QObject* pParent = nullptr);
    // Only when no test is under way (see Abandon).
    ~CConnectionTest() override;

    bool Running() const { return m_bRunning; }
    // Tries the endpoint within deadlineMs; Finished says how it went.
    void Start(const Mllp::Endpoint& endpoint, int deadlineMs);
    // The window goes while a test is under way: the test ends on its own
    // (within its deadline) and this object with it; nothing is told.
    void Abandon();

signals:
    void Finished(bool reached, const QString& text);

private:
    void Done(bool reached, const QString& text);

    std::thread m_thread;
    bool m_bRunning = false;
    bool m_bAbandoned = false;
};
