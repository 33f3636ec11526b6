// Answers from a register thread to the window's thread, dropped once the receiver is gone.
#pragma once

#include <QObject>

#include <functional>

// Connected queued to the receiver: an answer posted after the receiver was
// deleted is never run, as a bare pointer to it would be.
class CRegisterAnswers : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Runs answers on the receiver's thread while the receiver lives.
    void ConnectTo(QObject* pReceiver)
    {
        connect(
            this, &CRegisterAnswers::Answer, pReceiver, [](const std::function<void()>& answer) { answer(); },
            Qt::QueuedConnection);
    }

signals:
    void Answer(const std::function<void()>& answer);
};
