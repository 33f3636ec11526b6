// The welcome dialog of setup: the destination folder, and the way out.
#pragma once

#include <QDialog>
#include <QString>

class CWelcomeDlg : public QDialog {
    Q_OBJECT
public:
    CWelcomeDlg(const QString& strDefaultFolder, QWidget* pParent = nullptr);

    QString m_strDestination;
    bool m_bBegin = false; // the destination folder exists: the install may begin
    bool m_bExit = true;   // cleared when the user confirms leaving setup

    // The begin button: the folder of the edit field is created (with the
    // folders above it); when it cannot be, or it is not a full path, setup
    // says so and stays here.
    void OnBegin();
    // "E&xit Setup": asks first; No keeps the dialog open.
    void OnExitSetup();

private:
    QString m_strDefault;
};
