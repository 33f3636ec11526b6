// Where the hospital link keeps its outbox and worklist: in the register when one is set and answers, so the clinic's PCs share them; in this PC's data folder otherwise, moved into the register once it answers.
#pragma once

#include "exchange/registeroutbox.h"
#include "exchange/registerworklist.h"
#include "hl7/fileoutbox.h"
#include "hl7/fileworklist.h"
#include "register/registerconfig.h"

#include <QElapsedTimer>

#include <functional>
#include <memory>

class RegisterConnection;

// Used on one thread: the register's connection is that thread's.
class HospitalStores {
public:
    // A register that did not answer is asked again after this long; the
    // files are used meanwhile, so a register that is down costs one wait.
    static constexpr int kRetryMs = 30000;

    // connectionName: unique in the process; sendMs bounds one send.
    HospitalStores(const QString& dataFolder, const RegisterConfig& config, const QString& connectionName, int sendMs);
    ~HospitalStores();

    // The register's stores when it answers, the files' otherwise.
    Hl7::Outbox& Outbox();
    Hl7::Worklist& Worklist();
    bool InRegister();
    // Why the register is not used (empty when it is, or when it is off).
    const QString& RegisterProblem() const { return m_problem; }

    // Makes a change in the stores: in the register's, and in this PC's files
    // instead when the register went away during it, so that a result or an
    // order is kept either way (and moved in later).
    using Change = std::function<bool(Hl7::Outbox&, Hl7::Worklist&)>;
    bool Keep(const Change& change);

    // Moves what this PC's files hold into the register, when it answers.
    // False, with the reason, when something stays in the files.
    bool TakeOver(QString& why);

    Hl7::FileOutbox& FileOutbox() { return m_fileOutbox; }

private:
    Hl7::FileOutbox m_fileOutbox;
    Hl7::FileWorklist m_fileWorklist;
    QString m_worklistFile;
    std::unique_ptr<RegisterConnection> m_connection;
    std::unique_ptr<RegisterOutbox> m_outbox;
    std::unique_ptr<RegisterWorklist> m_worklist;
    QElapsedTimer m_lastFailure;
    QString m_problem;
};
