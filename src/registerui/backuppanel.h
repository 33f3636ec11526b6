// The register's backups under Option > Register...: when the last one was made and checked, and a button that makes one (written and checked off the window's thread).
#pragma once

#include "register/audithistory.h"
#include "register/registerfault.h"
#include "registerui/backupjob.h"

#include <QGroupBox>

#include <functional>

class CRegisterClient;
class QLabel;
class QPushButton;

class CBackupPanel : public QGroupBox {
    Q_OBJECT
public:
    // promptFile: asks the user where the backup goes (empty: cancelled),
    // the proposal given.
    CBackupPanel(CRegisterClient& client, std::function<QString(const QString& proposal)> promptFile,
                 const QString& proposalFolder, QWidget* pParent = nullptr);

    QLabel* LastBackupLine() const { return m_pLast; }
    QPushButton* BackupButton() const { return m_pBackup; }
    void OnBackup();

private:
    void OnBackupsFound(int ticket, const BackupTimes& times, const RegisterFault& fault);
    void OnBackupFinished(const QString& file, const BackupJob::Outcome& outcome);

    CRegisterClient& m_client;
    std::function<QString(const QString&)> m_promptFile;
    QString m_strFolder;
    QLabel* m_pLast = nullptr;
    QLabel* m_pState = nullptr;
    QPushButton* m_pBackup = nullptr;
    int m_nTicket = 0;
};
