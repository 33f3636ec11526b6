#include "platform/modaldialog.h"

#include "platform/messagebox.h"

#include <QCoreApplication>
#include <QDialog>

#include <cstdio>

namespace {

// The innermost driver; drivers nest like scopes.
ModalDriver* g_driver = nullptr;

bool IsAutomatedRun()
{
    return qEnvironmentVariable("KEL_MESSAGES") == QLatin1String("stderr");
}

}

ModalDriver::ModalDriver(Action action)
    : m_action(std::move(action))
    , m_previous(g_driver)
{
    g_driver = this;
}

ModalDriver::~ModalDriver()
{
    g_driver = m_previous;
}

int RunModal(QDialog& dialog)
{
    if (ModalDriver* driver = g_driver) {
        ++driver->m_runs;
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        QCoreApplication::processEvents();
        driver->m_action(dialog);
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }
    if (IsAutomatedRun()) {
        std::fprintf(stderr, "%s: %s: closed without an answer\n", kApplicationTitle,
                     dialog.windowTitle().toLocal8Bit().constData());
        std::fflush(stderr);
        return QDialog::Rejected;
    }
    return dialog.exec();
}
