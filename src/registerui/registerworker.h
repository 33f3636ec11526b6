// The register's own thread: registers the open document's saves and opens, and answers the windows' questions, with a connection of its own.
#pragma once

#include "clinical/clinicalsettings.h"
#include "register/registerconfig.h"
#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class CRegisterClient;
class RegisterConnection;

// What the user answers when another PC saved the examination meanwhile.
enum class ConflictChoice { KeepBoth, Replace, Cancel };

// Every call runs on the worker's thread (the client posts them there) and
// every answer goes back to the client on the window's thread. The worker
// knows which examination the open document is, so that its next save
// writes that examination's next version; a save the register could not take
// waits here for the next save, which tries again with its own bytes.
class CRegisterWorker : public QObject {
    Q_OBJECT
public:
    // clinical: the settings the figures of what is registered are computed under.
    CRegisterWorker(CRegisterClient* pClient, const RegisterConfig& config, const Clinical::ClinicalSettings& clinical);
    ~CRegisterWorker() override;

    void SetPassword(const QString& password);
    // A document was opened: it is the examination its SHA-256 says, or a new one.
    void Opened(const QByteArray& bytes, const QString& path, const QDateTime& fileTime);
    // A document was saved: the next version of the open examination when
    // bSameFile, else a new examination.
    void Saved(const QByteArray& bytes, const QString& path, bool bSameFile);
    // The user's answer to a conflict.
    void Resolve(ConflictChoice choice);
    // After a password was given: what could not be registered without it.
    void Retry();

    void SearchPatients(int ticket, const QString& typed);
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
    };

    // Opens the connection when it is not; a newer schema serves reading only.
    bool EnsureOpen(RegisterFault& fault, bool bWriting);
    void RegisterOpened();
    void RegisterPending();
    template <class Reply>
    void Post(Reply&& reply);
    void ReplyFault(const QString& path, const RegisterFault& fault, bool bSave);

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
};
