// The register as the window's thread sees it: the document's saves and opens handed to the register's thread, the answers and the faults told to the user.
#pragma once

#include "registerui/folderimport.h"
#include "registerui/registerworker.h"
#include "clinical/clinicalsettings.h"
#include "register/registerconfig.h"
#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QObject>
#include <QPointer>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>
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
    CRegisterClient(const RegisterConfig& config, const Clinical::ClinicalSettings& clinical, QWidget* pOwner);
    // Lets the registration in hand finish (each wait is bounded by the
    // register's time-outs), then ends the register's threads.
    ~CRegisterClient() override;

    const RegisterConfig& Config() const { return m_config; }
    bool IsOff() const { return m_config.engine == RegisterConfig::Engine::Off; }
    // Another register, chosen under Option > Register...
    void Reconfigure(const RegisterConfig& config);

    // After a successful open (the bytes read) and save (the bytes written).
    // bSameFile: saved over the file that was open, so the same examination.
    void DocumentOpened(const QByteArray& bytes, const QString& path);
    void DocumentSaved(const QByteArray& bytes, const QString& path, bool bSameFile);

    // Questions for the windows; each answer carries the ticket returned.
    int SearchPatients(const QString& typed);
    int ListExaminations(const QString& patientId);
    int FetchDocument(const QString& examId);

    // A folder import on a thread of its own: progress, refusals and the end come as signals.
    bool StartImport(const QStringList& folders);
    void CancelImport();
    bool ImportRunning() const;

    // Where the status-bar messages go.
    std::function<void(const QString&)> m_showStatus;

    // The worker's answers, on the window's thread.
    void OnRegistered(const QString& path);
    void OnRegistrationFault(const QString& path, const RegisterFault& fault, bool bSave);
    void OnConflict(const QString& path, const PatientIdentity& identity, const ExamChange& change);
    void OnSearchIndexMissing(const QString& notice);

signals:
    void PatientsFound(int ticket, const std::vector<PatientRow>& rows, const RegisterFault& fault);
    void ExaminationsFound(int ticket, const std::vector<ExamRow>& rows, const RegisterFault& fault);
    void DocumentFetched(int ticket, const ExamRow& row, const QByteArray& bytes, const RegisterFault& fault);
    void ImportProgress(int done, int total, const QString& file);
    void ImportRefused(const QString& file, const QString& reason);
    void ImportFinished(const ImportSummary& summary);
    // A save or an open is in the register; or it could not be registered.
    void Registered(const QString& path);
    void RegistrationFailed(const QString& path, const RegisterFault& fault);
    // The register may be asked again: a password was given, another register chosen.
    void Available();

private:
    void Start();
    void Stop();
    template <class Job>
    void Run(Job&& job);
    // A fault's message box, once per kind until another register is chosen.
    void TellOnce(const RegisterFault& fault);
    bool AskPassword();

    RegisterConfig m_config;
    Clinical::ClinicalSettings m_clinical;
    QWidget* m_pOwner;
    QThread* m_pThread = nullptr;
    CRegisterWorker* m_pWorker = nullptr;
    QThread* m_pImport = nullptr;
    std::shared_ptr<std::atomic<bool>> m_importCancel;
    int m_nTicket = 0;
    QSet<int> m_told;
    bool m_bPasswordAsked = false;
};
