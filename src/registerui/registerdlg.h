// Option > Register...: where the patients' register is kept, off, in a file on this PC, or on the clinic's PostgreSQL server.
#pragma once

#include "register/registerconfig.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Nothing here asks for or stores a password: the server's password comes
// from ~/.pgpass, or Kel asks for it when the server wants one.
class CRegisterDlg : public QDialog {
    Q_OBJECT
public:
    // config: the choice of the settings; bEnvironmentWins: KEL_REGISTER is set and is used instead.
    CRegisterDlg(QWidget* pParent, const RegisterConfig& config, bool bEnvironmentWins);

    RegisterConfig Result() const;
    // Another part of the dialog (the register's backups), above its buttons.
    void AddSection(QWidget* pSection);

    QRadioButton* EngineButton(RegisterConfig::Engine engine) const;
    QLineEdit* HostField() const { return m_pHost; }
    QSpinBox* PortField() const { return m_pPort; }
    QLineEdit* DatabaseField() const { return m_pDatabase; }
    QLineEdit* UserField() const { return m_pUser; }
    QCheckBox* EncryptedField() const { return m_pEncrypted; }
    QLineEdit* CaFileField() const { return m_pCaFile; }

    // "Test connection": opens the register as chosen in the dialog, now, and
    // says whom it reached, the schema's version and whether the connection
    // is encrypted, or why it failed. The text it shows.
    QString TestConnection();

private:
    void UpdateFields();
    void ChooseCaFile();

    RegisterConfig m_config;
    class QVBoxLayout* m_pLayout = nullptr;
    QRadioButton* m_engines[3] = {};
    QLineEdit* m_pFile = nullptr;
    QLineEdit* m_pHost = nullptr;
    QSpinBox* m_pPort = nullptr;
    QLineEdit* m_pDatabase = nullptr;
    QLineEdit* m_pUser = nullptr;
    QCheckBox* m_pEncrypted = nullptr;
    QLineEdit* m_pCaFile = nullptr;
    QPushButton* m_pChooseCa = nullptr;
    QLabel* m_pTestResult = nullptr;
};
