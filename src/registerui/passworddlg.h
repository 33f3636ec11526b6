// Asks for the password of the register's server; what is typed is kept for the session only, never stored.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

class CPasswordDlg : public QDialog {
    Q_OBJECT
public:
    // strRegister: the register as Describe() names it.
    CPasswordDlg(QWidget* pParent, const QString& strRegister);

    QString Password() const;

private:
    QLineEdit* m_pPassword;
};
