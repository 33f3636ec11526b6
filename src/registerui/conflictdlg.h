// The question a save asks when another PC saved the same examination into the register meanwhile: keep both, replace, or cancel.
#pragma once

#include "register/registerrecord.h"
#include "registerui/registerworker.h"

#include <QDialog>

class QPushButton;

// Nothing is replaced unless the user says so: Enter keeps both; closing the
// dialog, and an unattended run, answer Cancel (the register keeps the other
// PC's version).
class CConflictDlg : public QDialog {
    Q_OBJECT
public:
    CConflictDlg(QWidget* pParent, const QString& strFile, const PatientIdentity& identity, const ExamChange& change);

    ConflictChoice Choice() const { return m_choice; }
    QPushButton* Button(ConflictChoice choice) const;

private:
    ConflictChoice m_choice = ConflictChoice::Cancel;
    QPushButton* m_buttons[3] = {};
};
