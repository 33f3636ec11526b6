/*
 * Runs a dialog through the innermost ModalScript if there is one, else cancels it unshown when
 * the policy is not a window, else calls exec(). A script shows the dialog without a modal loop,
 * lets one step act on it and reads the result the step left behind.
 */
#include "platform/modaldialog.h"

#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/messagepolicy.h"
#include "platform/say.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>

#include <cstdio>

namespace {

// The innermost script; scripts nest like scopes.
ModalScript* g_script = nullptr;

// The buttons of a dialog template that end it.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// Presses the dialog's own button, so that its OK or Cancel handling runs.
void Press(QDialog& dialog, int nButton)
{
    // Anything but IdOk counts as Cancel. A clicked OK button may leave the dialog open, for
    // instance when its handler rejects the input; Run then cancels it.
    const int id = nButton == Mb::IdOk ? kIdOk : kIdCancel;
    if (auto* button = qobject_cast<QAbstractButton*>(FindControl(&dialog, id)))
        button->click();
    else if (nButton == Mb::IdOk)
        dialog.accept();
    else
        dialog.reject();
}

}

ModalScript::ModalScript()
    : m_previous(g_script)
{
    g_script = this;
}

ModalScript::ModalScript(Step everyDialog)
    : ModalScript()
{
    m_every = std::move(everyDialog);
}

ModalScript::~ModalScript()
{
    g_script = m_previous;
}

void ModalScript::Answer(int nRadioIndex, int nButton)
{
    m_steps.push_back([nRadioIndex, nButton](QDialog& dialog) {
        const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        if (nRadioIndex >= 0 && nRadioIndex < radios.size())
            radios[nRadioIndex]->click();
        Press(dialog, nButton);
    });
}

void ModalScript::Then(Step step)
{
    m_steps.push_back(std::move(step));
}

int ModalScript::Run(QDialog& dialog)
{
    m_captions << dialog.windowTitle();
    // show() does not reset the result as exec() does, so an earlier Accepted could otherwise be
    // read below.
    dialog.setResult(QDialog::Rejected);
    Step step = m_every;
    if (!step) {
        if (m_steps.empty())
            return Mb::IdCancel;
        // Taken off the queue before it runs, so a dialog opened from within the step gets the
        // following one.
        step = std::move(m_steps.front());
        m_steps.pop_front();
    }
    dialog.show();
    QCoreApplication::processEvents();
    step(dialog);
    // Still open after its step: rejected, so that the result is Cancel and no window stays
    // behind.
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result() == QDialog::Accepted ? Mb::IdOk : Mb::IdCancel;
}

int RunModalDialog(QDialog& dialog)
{
    if (g_script)
        return g_script->Run(dialog);
    if (const MessageRoute route = MessagePolicy::Current(); route != MessageRoute::Window) {
        if (route == MessageRoute::Silent)
            return Mb::IdCancel;
        Say(stderr, dialog.windowTitle() + QStringLiteral(": Cancel"));
        return Mb::IdCancel;
    }
    return dialog.exec() == QDialog::Accepted ? Mb::IdOk : Mb::IdCancel;
}
