/*
 * Shows when the register was last backed up and starts a new backup through the register client.
 * The client answers by signals: BackupsFound fills the line of times, and BackupFinished ends the
 * wait that OnBackup began. m_nTicket ties the times shown to the latest question asked.
 */
#include "registerui/backuppanel.h"

#include "platform/messagebox.h"
#include "platform/showndate.h"
#include "registerui/registerclient.h"

#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Shown(const QDateTime& time)
{
    return time.isValid() ? ShownDate::DateTime(time.toLocalTime()) : CBackupPanel::tr("never");
}

}

CBackupPanel::CBackupPanel(CRegisterClient& client, std::function<QString(const QString&)> promptFile,
                           const QString& proposalFolder, QWidget* pParent)
    : QGroupBox(tr("Backup"), pParent)
    , m_client(client)
    , m_promptFile(std::move(promptFile))
    , m_strFolder(proposalFolder)
{
    m_pLast = new QLabel(this);
    m_pLast->setAccessibleName(tr("Last backup"));
    m_pLast->setWordWrap(true);
    m_pState = new QLabel(this);
    m_pState->setAccessibleName(tr("Backup state"));
    m_pState->setWordWrap(true);
    m_pBackup = new QPushButton(tr("&Back Up Now..."), this);
    m_pBackup->setAccessibleName(tr("Back up the register now"));
    connect(m_pBackup, &QPushButton::clicked, this, &CBackupPanel::OnBackup);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pLast, 1);
    row->addWidget(m_pBackup);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_pState);
    // Connected before AskLastBackups is called below, so that its answer cannot be missed.
    connect(&m_client, &CRegisterClient::BackupsFound, this, &CBackupPanel::OnBackupsFound);
    connect(&m_client, &CRegisterClient::BackupFinished, this, &CBackupPanel::OnBackupFinished);
    if (m_client.IsOff()) {
        m_pLast->setText(tr("The register is off: there is nothing to back up."));
        m_pBackup->setEnabled(false);
        return;
    }
    m_pLast->setText(tr("Reading the last backup's time from the register..."));
    // A backup may already be running when the panel opens; the button then stays off until
    // BackupFinished comes.
    m_pBackup->setEnabled(!m_client.BackupRunning());
    m_nTicket = m_client.AskLastBackups();
}

void CBackupPanel::OnBackupsFound(int ticket, const BackupTimes& times, const RegisterFault& fault)
{
    // Only the latest question counts: if ticket 1 is still open when a finished backup asks again
    // and gets ticket 2, the answer to 1 is dropped.
    if (ticket != m_nTicket)
        return;
    if (fault) {
        m_pLast->setText(fault.Message(m_client.Config()));
        return;
    }
    m_pLast->setText(
        tr("Last backup: %1. Last verified backup: %2.").arg(Shown(times.lastBackup), Shown(times.lastVerified)));
}

void CBackupPanel::OnBackup()
{
    // The time is written without a colon, which Windows does not allow in a file name.
    const QString name = QStringLiteral("kel-register-%1.kelbackup")
                             .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmm")));
    const QString file = m_promptFile(QDir(m_strFolder).filePath(name));
    // A cancelled prompt never reaches StartBackup, and a backup that the client does not start
    // leaves the button and the state line as they were.
    if (file.isEmpty() || !m_client.StartBackup(file))
        return;
    m_pBackup->setEnabled(false);
    m_pState->setText(tr("Backing up the register into \"%1\"...").arg(QDir::toNativeSeparators(file)));
}

void CBackupPanel::OnBackupFinished(const QString& file, const BackupJob::Outcome& outcome)
{
    // Comes first so that the button is on again whichever way the backup ended.
    m_pBackup->setEnabled(true);
    const QString shown = QDir::toNativeSeparators(file);
    if (outcome.verified) {
        m_pState->setText(tr("\"%1\" is written and verified: it restores.").arg(shown));
        // The times shown are out of date now, so they are read from the register again instead of
        // being worked out here.
        m_nTicket = m_client.AskLastBackups();
        return;
    }
    // Passing both texts in one arg call keeps a "%2" inside the file's path from being taken for
    // a placeholder.
    const QString text = outcome.written ? tr("\"%1\" was written but does not restore: %2").arg(shown, outcome.error)
                                         : tr("No backup was made: %1").arg(outcome.error);
    // Set before the message box, so the reason still stands in the panel once the box is closed.
    m_pState->setText(text);
    ShowMessageBox(text, Mb::Ok | Mb::IconWarning, this);
}
