// Keeps the user's input away from a window while a command that blocks the interface runs.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// While it exists, keyboard and mouse input to the window and its children is
// dropped and the wait cursor shows; other windows (the command's own message
// boxes) take input as usual. Input that arrived meanwhile is dropped too when
// it ends, so that clicks made while the command ran do not start it again.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* pWindow);
    ~InputBlocker() override;

    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

    // Whether any blocker exists: a window must not be closed from code meanwhile.
    static bool AnyActive();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QPointer<QWidget> m_pWindow;
};
