// The hospital link while the main window is open: results queued and sent off the window's thread, the outbox and the worklist, and the listener for orders.
#pragma once

#include "exchange/hospitalstores.h"
#include "hl7/linksettings.h"
#include "hl7/orderlistener.h"

#include <QHash>
#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class QSettings;

class CHospitalLink : public QObject {
    Q_OBJECT
public:
    // The settings are read at once (KEL_HL7 and KEL_HL7_LISTEN over them);
    // the outbox and the worklist live in the register when one is set and
    // answers, in the data folder otherwise.
    CHospitalLink(QSettings& settings, QString strDataFolder, QString strWorkDir, RegisterConfig registerConfig,
                  QObject* parent = nullptr);
    // Waits for a send under way, which stops before its next message.
    ~CHospitalLink() override;

    const Hl7::LinkSettings& Settings() const { return m_link; }
    // Writes the settings and starts or stops the listener as they say.
    void SetSettings(const Hl7::LinkSettings& link);
    Hl7::Outbox& Outbox() { return m_stores->Outbox(); }
    Hl7::Worklist& Worklist() { return m_stores->Worklist(); }
    // Whether the outbox and the worklist are the register's, shared by the clinic's PCs.
    bool InRegister() { return m_stores->InRegister(); }
    // Another register chosen (Option > Register...): the link's stores move with it.
    void SetRegister(const RegisterConfig& config);
    // A problem of the settings found at start (KEL_HL7 unreadable, the listener not started).
    const QString& StartProblem() const { return m_strProblem; }

    // Puts the examination of the working folder in the outbox (once) and
    // sends. False, with the reason, when it could not be queued.
    // documentSha: the SHA-256 of the document's file, told again with EntrySent.
    bool SendExamination(const QString& strDocument, QString& strWhy, const QString& documentSha = QString());
    // Sends what waits in the outbox, off the window's thread; a request
    // during a send makes one more round after it.
    void SendPending();
    bool Sending() const { return m_busy; }

signals:
    // The receiver acknowledged an entry; documentSha: the document's it was
    // queued from in this run (empty: an earlier run's, or not known).
    void EntrySent(const Hl7::OutboxEntry& entry, const QString& documentSha);
    // A round of sending ended: how many went and how many are kept.
    void SendFinished(int sent, int kept, const QString& why);
    // The outbox or the worklist changed.
    void OutboxChanged();
    void WorklistChanged();
    void ListenerNote(const QString& text);

private:
    void StartListener();
    void Round(const Mllp::Endpoint& endpoint, int deadlineMs, const RegisterConfig& config);

    QSettings& m_settings;
    QString m_strDataFolder;
    QString m_strWorkDir;
    Hl7::LinkSettings m_link;
    QString m_strProblem;
    RegisterConfig m_registerConfig;
    std::unique_ptr<HospitalStores> m_stores;
    std::unique_ptr<Hl7::OrderListener> m_listener;
    std::thread m_thread;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_again{false};
    std::atomic<bool> m_stop{false};
    // The entries' examinations queued in this run, and their documents' SHA-256 (the window's thread's).
    QHash<QString, QString> m_documentOf;
};
