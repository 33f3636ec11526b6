// Modal dialogs run through one function, so that tests and automated runs can answer them.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

class QDialog;

// Runs the dialog modally and returns Mb::IdOk when it ended with OK
// (accepted), Mb::IdCancel otherwise. While a ModalScript exists, the script
// answers instead of the user. Where the MessagePolicy is not a window (an
// automated run, where nobody could answer) the dialog is not shown: it ends
// with Cancel, after one line "Kel: <caption>: Cancel" on standard error when
// messages go there.
int RunModalDialog(QDialog& dialog);

// Answers the modal dialogs run while it exists, in tests, one step per
// dialog in the order they come. A dialog that finds no step left is
// cancelled. Each dialog is shown while its step runs, so that focus and tab
// order are as the user finds them. Scripts nest like scopes.
class ModalScript {
public:
    using Step = std::function<void(QDialog&)>;

    ModalScript();
    // Every dialog, however many, goes to the step.
    explicit ModalScript(Step everyDialog);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // The next dialog: its radio button at nRadioIndex (counted in the order
    // of its controls; -1 clicks none) is clicked, then its OK button
    // (nButton Mb::IdOk) or its Cancel button (Mb::IdCancel).
    void Answer(int nRadioIndex, int nButton);
    // The next dialog goes to the step, which may look at it and ends it with
    // accept() or reject(); a dialog the step leaves open counts as cancelled.
    void Then(Step step);

    // The captions of the dialogs run so far.
    const QStringList& Captions() const { return m_captions; }
    // Steps not used yet.
    int Pending() const { return int(m_steps.size()); }
    // How many dialogs it answered.
    int Runs() const { return int(m_captions.size()); }

private:
    friend int RunModalDialog(QDialog&);
    int Run(QDialog& dialog);

    std::deque<Step> m_steps;
    Step m_every;
    QStringList m_captions;
    ModalScript* m_previous;
};
