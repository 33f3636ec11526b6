/*
 * Chooses, call by call, between the register's outbox and worklist and the files on this PC.
 * InRegister makes the choice, opening the connection when needed and holding off after a failure.
 * Keep runs a change and repeats it on the files if the connection was lost on the way, and
 * TakeOver later moves the files' content into the register.
 */
#include "exchange/hospitalstores.h"

#include "exchange/hospitalresult.h"
#include "register/registerconnection.h"

#include <QFile>
#include <QLockFile>

HospitalStores::HospitalStores(const QString& dataFolder, const RegisterConfig& config, const QString& connectionName,
                               int sendMs)
    : m_fileOutbox(HospitalResult::OutboxFolder(dataFolder))
    , m_fileWorklist(HospitalResult::WorklistFile(dataFolder))
    , m_worklistFile(HospitalResult::WorklistFile(dataFolder))
{
    // With the engine off the three pointers stay null; InRegister tests m_connection first, so
    // the other two are not touched.
    if (config.engine == RegisterConfig::Engine::Off)
        return;
    m_connection = std::make_unique<RegisterConnection>(config, connectionName);
    m_outbox = std::make_unique<RegisterOutbox>(*m_connection, sendMs);
    m_worklist = std::make_unique<RegisterWorklist>(*m_connection);
}

// Defined here because the unique_ptr needs the complete RegisterConnection, which the header only
// declares.
HospitalStores::~HospitalStores() = default;

bool HospitalStores::InRegister()
{
    if (!m_connection)
        return false;
    if (m_connection->IsOpen() && !m_connection->IsReadOnly())
        return true;
    // After a failure at 0 s, a call at 10 s answers false at once and one at 31 s tries Open
    // again.
    if (m_lastFailure.isValid() && m_lastFailure.elapsed() < kRetryMs)
        return false;
    const RegisterFault fault = m_connection->Open();
    if (!fault) {
        m_problem.clear();
        m_lastFailure.invalidate();
        return true;
    }
    // A register of a newer Kel is never written into: the files keep the link's work.
    m_problem = fault.Message(m_connection->Config());
    m_lastFailure.start();
    return false;
}

Hl7::Outbox& HospitalStores::Outbox()
{
    return InRegister() ? static_cast<Hl7::Outbox&>(*m_outbox) : m_fileOutbox;
}

Hl7::Worklist& HospitalStores::Worklist()
{
    return InRegister() ? static_cast<Hl7::Worklist&>(*m_worklist) : m_fileWorklist;
}

bool HospitalStores::Keep(const Change& change)
{
    const bool inRegister = InRegister();
    // The change may run twice, first on the register's stores and then on the files, so it must
    // not rely on running once.
    if (change(Outbox(), Worklist()))
        return true;
    // A fault of the change itself, or of the files: nothing else to try.
    if (!inRegister || m_connection->IsOpen())
        return false;
    m_problem = m_connection->LastFault().Message(m_connection->Config());
    m_lastFailure.start();
    return change(m_fileOutbox, m_fileWorklist);
}

bool HospitalStores::TakeOver(QString& why)
{
    if (!InRegister())
        return true;
    QString outboxWhy;
    // The worklist is tried even when the outbox could not be moved in full; if both fail, the
    // outbox's reason is the one reported. The worklist's file is removed only after its takeover
    // succeeded.
    m_outbox->TakeOver(m_fileOutbox, outboxWhy);
    QString worklistWhy;
    if (QFile::exists(m_worklistFile)) {
        // The file's own lock: an order this PC's listener or command line adds meanwhile is not lost.
        QLockFile lock(m_worklistFile + QStringLiteral(".lock"));
        if (!lock.tryLock(5000))
            worklistWhy = QStringLiteral("the worklist is being changed by another Kel");
        else if (m_worklist->TakeOver(m_fileWorklist, worklistWhy) && !QFile::remove(m_worklistFile))
            worklistWhy = QStringLiteral("the worklist \"%1\" cannot be removed").arg(m_worklistFile);
    }
    why = !outboxWhy.isEmpty() ? outboxWhy : worklistWhy;
    return why.isEmpty();
}
