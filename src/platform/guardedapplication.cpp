/*
 * Wraps event delivery in a try block, so that a handler's exception ends in a message box and a
 * result of false instead of unwinding through Qt's event loop.
 */
#include "platform/guardedapplication.h"

#include "platform/messagebox.h"

#include <exception>

bool CallGuarded(const std::function<bool()>& handler)
{
    try {
        return handler();
    } catch (const std::exception& e) {
        ShowMessageBox(QCoreApplication::translate("GuardedApplication", "The last action was stopped: %1.")
                           .arg(QString::fromLocal8Bit(e.what())),
                       Mb::Ok | Mb::IconWarning);
    } catch (...) {
        // What is caught here has no what() to quote, so the text is general.
        ShowMessageBox(
            QCoreApplication::translate("GuardedApplication", "The last action was stopped by an unexpected failure."),
            Mb::Ok | Mb::IconWarning);
    }
    return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* pReceiver, QEvent* pEvent)
{
    return CallGuarded([&] { return QApplication::notify(pReceiver, pEvent); });
}
