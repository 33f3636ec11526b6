// Runs a modal dialog so that tests can answer it and an automated run never waits for one.
#pragma once

#include <functional>

class QDialog;

// Runs the dialog modally and returns its result (QDialog::Accepted or
// Rejected). While a ModalDriver exists, the dialog is shown without a loop
// of its own and the driver answers it; a dialog the driver leaves open is
// rejected. With KEL_MESSAGES=stderr in the environment (automated runs),
// nobody could answer it: one line "Kel: <caption>: closed without an
// answer" goes to standard error and the dialog is rejected at once.
int RunModal(QDialog& dialog);

// Answers the modal dialogs run while it exists, in tests: the action gets
// each shown dialog and may fill its controls and press its buttons.
class ModalDriver {
public:
    using Action = std::function<void(QDialog& dialog)>;

    explicit ModalDriver(Action action);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // How many dialogs it answered.
    int Runs() const { return m_runs; }

private:
    friend int RunModal(QDialog&);
    Action m_action;
    int m_runs = 0;
    ModalDriver* m_previous;
};
