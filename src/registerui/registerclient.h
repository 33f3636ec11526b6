// The register as the window's thread sees it: the document's saves and opens handed to the register's thread, the answers and the faults told to the user.
#pragma once

#include "clinical/clinicalsettings.h"
#include "register/audithistory.h"
#include "register/registerconfig.h"
#include "register/registerconnection.h"
#include "register/registerfault.h"
#include "register/registerrecord.h"
#include "registerui/backupjob.h"
#include "registerui/folderimport.h"
#include "registerui/pendingaudit.h"
#include "registerui/registerworker.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;
class QWidget;

// Nothing here waits on the register: every request goes to the register's
// thread and its answer comes back as a signal. A fault is told once per
// kind and register in a message box; a save or an open that could not be
// registered says so in the status bar, and the next save tries again.
class CRegisterClient : public QObject {
    Q_OBJECT
public:
    // The most patients one search lists.
    static constexpr int kMostPatients = 500;

    // pOwner owns the message boxes and the questions; clinical: the
    // settings the registered examinations' figures are computed under.
    // pendingFolder: where saves not registered yet are kept until they are,
    // across runs (the user's data folder's; empty: kept in memory only),
    // and the audit trail's events not written yet in "audit" beside it.
    // anchorsFile: where this PC keeps its marks of the audit trail
    // (AuditAnchors::DefaultFile(); empty: none kept).
    CRegisterClient(const RegisterConfig& config, const Clinical::ClinicalSettings& clinical, QWidget* pOwner,
                    const QString& pendingFolder = QString(), const QString& anchorsFile = QString());
    // Lets the registration in hand finish for at most the register's
    // deadline and a second, then ends the register's threads (a thread still
    // waiting on the register is left to end with the program).
    ~CRegisterClient() override;

    const RegisterConfig& Config() const { return m_config; }
    bool IsOff() const { return m_config.engine == RegisterConfig::Engine::Off; }
    // Another register, chosen under Option > Register...; the one in use
    // ends on its own, never waited for. The same register chosen again
    // changes nothing.
    void Reconfigure(const RegisterConfig& config);

    // After a successful open (the bytes read) and save (the bytes written).
    // bSameFile: saved over the file that was open, so the same examination.
    void DocumentOpened(const QByteArray& bytes, const QString& path);
    void DocumentSaved(const QByteArray& bytes, const QString& path, bool bSameFile);

    // An event of the audit trail, written off this thread; kept until the
    // register takes it. document: the bytes of the document it is about
    // (its file's), which name its examination; sha256: of the bytes
    // involved when they are not the document's (a PDF, an export).
    void Record(AuditEvent::Kind kind, const QByteArray& document, const QString& target,
                const QString& detail = QString(), const QString& sha256 = QString());
    void Record(const PendingAudit& audit);

    // Questions for the windows; each answer carries the ticket returned.
    int SearchPatients(const QString& typed);
    int ListExaminations(const QString& patientId);
    int FetchDocument(const QString& examId);
    int FetchHistory(const QString& examId);
    int AskLastBackups();

    // A backup of the register into file, then its check, on a thread of its
    // own; BackupFinished tells the outcome. False when one is running.
    bool StartBackup(const QString& file);
    bool BackupRunning() const;
    // The status bar reminds of a backup when the last verified one is
    // older than so many days (0: never).
    void SetBackupReminderDays(int days) { m_nReminderDays = days; }
    static constexpr int kDefaultReminderDays = 7;

    // A folder import on a thread of its own: progress, refusals and the end come as signals.
    bool StartImport(const QStringList& folders);
    void CancelImport();
    bool ImportRunning() const;

    // Where the status-bar messages go.
    std::function<void(const QString&)> m_showStatus;

    // The worker's answers, on the window's thread.
    void OnRegistered(const QString& path, const std::optional<ExamVersion>& exam);
    void OnRegistrationFault(const QString& path, const RegisterFault& fault, bool bSave);
    void OnConnected(RegisterConnection::Transport transport);
    void OnConflict(const QString& path, const PatientIdentity& identity, const ExamChange& change);
    void OnSearchIndexMissing(const QString& notice);

signals:
    void PatientsFound(int ticket, const std::vector<PatientRow>& rows, const RegisterFault& fault);
    void ExaminationsFound(int ticket, const std::vector<ExamRow>& rows, const RegisterFault& fault);
    // bytes: the document; report: its report (null when it was registered without one).
    void DocumentFetched(int ticket, const ExamRow& row, const QByteArray& bytes, const QByteArray& report,
                         const RegisterFault& fault);
    void ImportProgress(int done, int total, const QString& file);
    void ImportRefused(const QString& file, const QString& reason);
    void ImportFinished(const ImportSummary& summary);
    void HistoryFound(int ticket, const std::vector<HistoryEntry>& entries, const RegisterFault& fault);
    void BackupsFound(int ticket, const BackupTimes& times, const RegisterFault& fault);
    void BackupFinished(const QString& file, const BackupJob::Outcome& outcome);
    // A save or an open is in the register; or it could not be registered.
    void Registered(const QString& path);
    void RegistrationFailed(const QString& path, const RegisterFault& fault);
    // The register may be asked again: a password was given, another register chosen.
    void Available();

private:
    // bFirst: at the program's start, when what an earlier run kept is registered.
    void Start(bool bFirst);
    // Tells the register's threads to end, waiting for them at most so long.
    void Stop(std::chrono::milliseconds wait);
    template <class Job>
    void Run(Job&& job);
    // A fault's message box, once per kind until another register is chosen.
    void TellOnce(const RegisterFault& fault);
    bool AskPassword();
    void OnBackupsFound(int ticket, const BackupTimes& times, const RegisterFault& fault);
    void OnBackupDone(const QString& file, const BackupJob::Outcome& outcome);

    RegisterConfig m_config;
    Clinical::ClinicalSettings m_clinical;
    QWidget* m_pOwner;
    QString m_strPendingFolder;
    QString m_strAnchorsFile;
    QThread* m_pBackup = nullptr;
    int m_nReminderDays = kDefaultReminderDays;
    int m_nReminderTicket = 0;
    QThread* m_pThread = nullptr;
    CRegisterWorker* m_pWorker = nullptr;
    QThread* m_pImport = nullptr;
    std::shared_ptr<std::atomic<bool>> m_importCancel;
    int m_nTicket = 0;
    QSet<int> m_told;
    bool m_bPasswordAsked = false;
    // The open document as the register last knew it, for the next worker.
    QString m_strDocumentPath;
    std::optional<ExamVersion> m_documentExam;
};
