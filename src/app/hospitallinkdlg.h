// Option > Hospital Link...: where results go (MLLP, TLS), who the parties are, when to send, and whether and from whom orders are taken.
#pragma once

#include "hl7/linksettings.h"

#include <QDialog>

class CConnectionTest;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CHospitalLinkDlg : public QDialog {
    Q_OBJECT
public:
    // bEnvironmentWins: KEL_HL7 or KEL_HL7_LISTEN is set and is used instead.
    CHospitalLinkDlg(QWidget* pParent, const Hl7::LinkSettings& link, bool bEnvironmentWins);

    ~CHospitalLinkDlg() override;

    Hl7::LinkSettings Result() const;

    QLineEdit* HostField() const { return m_pHost; }
    QSpinBox* PortField() const { return m_pPort; }
    QCheckBox* ListenBox() const { return m_pListen; }
    QCheckBox* TlsBox() const { return m_pTls; }
    QLineEdit* AllowedField() const { return m_pAllowed; }
    QLineEdit* ListenCertificateField() const { return m_pListenCertificate; }
    QLineEdit* ListenKeyField() const { return m_pListenKey; }
    QPushButton* TestButton() const { return m_pTest; }
    QLabel* TestResult() const { return m_pTestResult; }

private:
    void UpdateFields();
    // "Test connection": the receiver of the fields as they are now, off the window's thread.
    void TestConnection();

    Hl7::LinkSettings m_link;
    QLineEdit* m_pHost = nullptr;
    QSpinBox* m_pPort = nullptr;
    QCheckBox* m_pTls = nullptr;
    QLineEdit* m_pCaFile = nullptr;
    QSpinBox* m_pDeadline = nullptr;
    QLineEdit* m_pReceivingApp = nullptr;
    QLineEdit* m_pReceivingFacility = nullptr;
    QLineEdit* m_pSendingFacility = nullptr;
    QLineEdit* m_pAuthority = nullptr;
    QCheckBox* m_pAfterSave = nullptr;
    QCheckBox* m_pWithForm = nullptr;
    QCheckBox* m_pListen = nullptr;
    QLineEdit* m_pListenHost = nullptr;
    QSpinBox* m_pListenPort = nullptr;
    QLineEdit* m_pAllowed = nullptr;
    QLineEdit* m_pListenCertificate = nullptr;
    QLineEdit* m_pListenKey = nullptr;
    QPushButton* m_pTest = nullptr;
    QLabel* m_pTestResult = nullptr;
    CConnectionTest* m_pConnectionTest = nullptr;
};
