// The program's application object: a failure inside an event handler is reported, never thrown on.
#pragma once

#include <QApplication>
#include <functional>

// Runs one handler; an exception it throws is shown in a message box (with
// the application's title) and the handler's work is abandoned. Returns the
// handler's result, or false when it failed.
bool CallGuarded(const std::function<bool()>& handler);

// Every event goes through CallGuarded: a handler that fails (a file that
// ends before its values, memory running out) abandons the event it was
// handling and the program goes on, as the desktop platform it was made for does.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* pReceiver, QEvent* pEvent) override;
};
