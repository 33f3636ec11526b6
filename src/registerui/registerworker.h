// The register's own thread: registers the open document's saves and opens, and answers the windows' questions, with a connection of its own.
#pragma once

#include "clinical/clinicalsettings.h"
#include "register/registerconfig.h"
#include "register/registerfault.h"
#include "register/registerrecord.h"
#include "register/registerstore.h"
#include "registerui/auditqueue.h"
#include "registerui/registeranswers.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CRegisterClient;
class RegisterConnection;
class PendingWork;
class RegisterStore;

// What the user answers when another PC saved the examination meanwhile.
enum class ConflictChoice { KeepBoth, Replace, Cancel };

// Every call runs on the worker's thread (the client posts them there) and
// every answer goes back to the client on the window's thread. The worker
// knows which examination the open document is, so that its next save
// writes that examination's next version; a save the register could not take
// waits here for the next save, which tries again with its own bytes.
class CRegisterWorker : public CRegisterAnswers {
    Q_OBJECT
public:
    // clinical: the settings the figures of what is registered are computed
    // under; pendingFolder: where a save not registered yet is kept until it
    // is (nothing is kept when it is empty), and beside it, in auditFolder,
    // the events for the audit trail not written yet; anchorsFile: where this
    // PC keeps its marks of the trail (empty: none kept).
    CRegisterWorker(CRegisterClient* pClient, const RegisterConfig& config, const Clinical::ClinicalSettings& clinical,
                    const QString& pendingFolder, const QString& auditFolder = QString(),
                    const QString& anchorsFile = QString());
    ~CRegisterWorker() override;

    void SetPassword(const QString& password);
    // The open document, as a worker before this one knew it: the next save
    // is that examination's next version.
    void Adopt(const QString& path, const ExamVersion& exam);
    // A document was opened: it is the examination its SHA-256 says, or a new one.
    // report: the report file beside it (null: none).
    void Opened(const QByteArray& bytes, const QString& path, const QDateTime& fileTime, const QByteArray& report);
    // A document was saved: the next version of the open examination when
    // bSameFile, else a new examination.
    void Saved(const QByteArray& bytes, const QString& path, bool bSameFile, const QByteArray& report);
    // The user's answer to a conflict.
    void Resolve(ConflictChoice choice);
    // After a password was given: what could not be registered without it.
    void Retry();
    // At the start: the saves an earlier run could not register, each as
    // the next version of its examination (or beside it, when another PC
    // saved it meanwhile: nobody is there to be asked).
    void RegisterKept();

    // An event for the audit trail: kept until written, written in order. One
    // about the open document without its examination is given it here, when
    // the register knows it, or by the document's SHA-256 when written.
    void Record(PendingAudit audit);

    void SearchPatients(int ticket, const QString& typed);
    void History(int ticket, const QString& examId);
    void LastBackups(int ticket);
    void ListExaminations(int ticket, const QString& patientId);
    void Fetch(int ticket, const QString& examId);

    // The latest search asked for: one asked for before it is not made, and
    // its window, waiting for the latest only, gets no answer for it.
    std::atomic<int> m_nLatestSearch = 0;

    // From now on only the registration in hand is finished: the program ends.
    std::atomic<bool> m_bClosing = false;

private:
    struct Pending {
        QByteArray bytes;
        QString path;
        bool bNewExamination = false;
        QDateTime fileTime; // an opened file's last change
        QString keptId;     // a save's item among the pending work
        QByteArray report;  // the report file beside the document
    };
    // The record of a document given to the register, its report with it.
    std::optional<ExamEntry> RecordOf(const Pending& pending) const;

    // Opens the connection when it is not; a newer schema serves reading only.
    bool EnsureOpen(RegisterFault& fault, bool bWriting);
    void RegisterOpened();
    void RegisterPending();
    // What became of the save in hand: registered, a conflict to ask about, or tried again.
    void Settle(const RegisterOutcome& outcome, const ExamEntry& record, bool bUpdate, bool bWasOpen);
    template <class Reply>
    void Post(Reply&& reply);
    void ReplyFault(const QString& path, const RegisterFault& fault, bool bSave);
    void ReplyRegistered(const QString& path);
    // A register that went away is tried again, sooner first, until it answers.
    void RetryLater(const RegisterFault& fault);
    // A write whose commit was not acknowledged: in the register or not.
    void CheckUnacknowledged(RegisterStore& store);
    // The save in hand kept among the pending work, or its item gone.
    void KeepPending();
    void PendingDone();
    // One save an earlier run kept; false when the register cannot be reached.
    bool RegisterKeptItem(const QString& id, const QByteArray& payload);

    // The events waiting written while the register answers; tried again when it does not.
    void WriteAudit();
    // A version written: where the trail stood is kept on this PC.
    void RememberAudit(const RegisterStore& store);
    void RecordConflictAnswer(ConflictChoice choice);

    CRegisterClient* m_pClient;
    Clinical::ClinicalSettings m_clinical;
    std::unique_ptr<RegisterConnection> m_connection;
    // The open document: its file, the examination and version it is, what it was opened as.
    QString m_strPath;
    std::optional<ExamVersion> m_exam;
    QString m_strOpenedSha;
    std::optional<Pending> m_opened;  // an open not yet registered
    std::optional<Pending> m_pending; // a save not yet registered
    bool m_bConflict = false;         // the user is being asked about m_pending
    std::optional<ExamChange> m_change;
    bool m_bIndexNoticeTold = false;
    std::optional<RegisterFault> m_closingFault; // the register could not be reached while the program ends
    bool m_bRetryPlanned = false;
    int m_nRetryDelayMs = 0;
    // The SHA-256 of a registration whose commit went unanswered, and the
    // examination it was the next version of (none: a new examination).
    QString m_strUnackedSha;
    std::optional<ExamVersion> m_unackedBase;
    std::unique_ptr<PendingWork> m_kept;
    bool m_bKeptLeft = false; // items of an earlier run wait to be registered
    AuditQueue m_audit;
    // The SHA-256 of the document m_exam is registered as (empty: not known).
    QString m_strExamSha;
};

// Here, not in one source: the worker's members in each of its files answer with it.
template <class Reply>
inline void CRegisterWorker::Post(Reply&& reply)
{
    emit Answer(std::function<void()>(std::forward<Reply>(reply)));
}
