// One connection to the register, used by one thread: opening with time-outs, the schema's version check and migration, and statements with bound values.
#pragma once

#include "register/registerconfig.h"
#include "register/registerdeadline.h"
#include "register/registerfault.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>

class QSqlQuery;
namespace RegisterSchema {
struct Step;
}

// A connection belongs to the thread that opened it. Every wait is bounded:
// the file's busy time-out; on a server the connect time-out, the server's
// statement and lock time-outs, and the deadline of each call, after which
// the connection is given up (NotAnswering) and the next Open makes a new one.
class RegisterConnection {
    Q_DECLARE_TR_FUNCTIONS(RegisterConnection)
public:
    // How long a file's lock may be waited for, in seconds.
    static constexpr int kTimeoutSeconds = 5;

    // The client library's options for a server: the time-outs, the
    // encryption (see RegisterConfig::bEncrypted), the config's own options.
    static QString ServerOptions(const RegisterConfig& config);

    // How the open connection travels: on this PC's socket, encrypted, or in the clear.
    enum class Transport { Local, Encrypted, Plain };
    Transport TransportOf();

    // connectionName must be unique in the process (one per thread).
    RegisterConnection(RegisterConfig config, const QString& connectionName);
    ~RegisterConnection();

    RegisterConnection(const RegisterConnection&) = delete;
    RegisterConnection& operator=(const RegisterConnection&) = delete;

    // Connects, then makes the schema or brings it up to date. A register of
    // a newer schema opens for reading only (IsReadOnly) with that fault.
    RegisterFault Open();
    void Close();
    bool IsOpen() const;
    bool IsReadOnly() const { return m_bReadOnly; }
    // The schema version found (after Open: the current one, or a newer one).
    int SchemaVersion() const { return m_nSchemaVersion; }
    const RegisterConfig& Config() const { return m_config; }
    // Whether the search's trigram index is there (after Open); when it
    // could not be made, SearchIndexNotice says why and what would make it.
    bool HasSearchIndex() const { return m_bSearchIndex; }
    const QString& SearchIndexNotice() const { return m_strSearchIndexNotice; }
    // A password asked for, for the next Open.
    void SetPassword(const QString& password) { m_config.password = password; }

    // Prepares, binds the values in order and runs one statement. The fault
    // of the last failure is kept (LastFault); the connection is closed when
    // the fault means it is gone, so that the next Open makes a new one.
    bool Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values = {});
    bool Exec(QSqlQuery& query, const QString& sql, const QVariantList& values);
    const RegisterFault& LastFault() const { return m_lastFault; }
    // The next row of a query run by Exec, under the deadline: a forward-only
    // query reads its rows from the server as they are asked for.
    bool Next(QSqlQuery& query);

    // Runs body inside one transaction: committed when it returns true,
    // rolled back otherwise (or when the commit fails).
    bool InTransaction(const std::function<bool()>& body);
    // Inside a transaction: waits until no other writer on any PC holds the
    // register's write claim, and holds it until the transaction ends.
    bool ClaimForWriting();

    // A test's seam: called inside InTransaction before the commit.
    std::function<void()> m_beforeCommit;

    QSqlDatabase Database() const;

private:
    RegisterFault Connect();
    RegisterFault CheckSchema();
    RegisterFault Migrate();
    bool ApplySteps();
    int ReadVersion(bool& ok);
    bool ApplyEngineStatements(const RegisterSchema::Step& step);
    bool FindSearchIndex();
    void EnsureSearchIndex();
    RegisterFault Fail(const QSqlError& error, bool opening);
    // Runs one call into the driver under the deadline.
    template <class Call>
    auto Bounded(Call&& call);

    RegisterConfig m_config;
    QString m_strName;
    bool m_bReadOnly = false;
    int m_nSchemaVersion = 0;
    bool m_bSearchIndex = false;
    QString m_strSearchIndexNotice;
    RegisterFault m_lastFault;
    std::unique_ptr<RegisterDeadline> m_deadline;
};
