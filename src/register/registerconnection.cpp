#include "register/registerconnection.h"

#include "platform/privatefolder.h"
#include "register/registerschema.h"
#include "register/registerstamp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

#include <mutex>

namespace {

constexpr char kSqliteDriver[] = "QSQLITE";
constexpr char kServerDriver[] = "QPSQL";

// The advisory locks' keys (two "KEL" words): the schema's making and
// migration, and the write claim of imports and new examinations.
constexpr qint64 kSchemaLock = 0x4b454c0001;
constexpr qint64 kWriteLock = 0x4b454c0002;
// How long building the search index may take on a server.
constexpr std::chrono::minutes kIndexBuildDeadline{30};

RegisterFault Missing(const char* driver, const char* package)
{
    return {RegisterFault::Kind::DriverMissing,
            QCoreApplication::translate("RegisterConnection", "Qt's driver %1 (package %2) is not installed")
                .arg(QLatin1String(driver), QLatin1String(package))};
}

}

namespace {

// A value quoted for the client library, blanks and quotes kept.
QString Quoted(QString value)
{
    value.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
    return u'\'' + value + u'\'';
}

// A host that is a folder is this PC's socket: nothing travels the network.
bool IsSocket(const QString& host)
{
    return host.isEmpty() || host.startsWith(u'/');
}

}

QString RegisterConnection::ServerOptions(const RegisterConfig& config)
{
    // Every wait bounded: the connection, each statement and each lock. Dead
    // peers are noticed by the keep-alives, unanswered sends by the user time-out.
    const int seconds = config.deadlineSeconds;
    QString options = QStringLiteral("connect_timeout=%1;keepalives_idle=%1;keepalives_interval=2;"
                                     "keepalives_count=2;tcp_user_timeout=%2;"
                                     "options='-c statement_timeout=%2 -c lock_timeout=%2'")
                          .arg(seconds)
                          .arg(seconds * 1000);
    // Patients' data never crosses the network in the clear: the client
    // library's own default would fall back to it without a word.
    if (!config.options.contains(QLatin1String("sslmode"))) {
        if (config.bEncrypted) {
            options += QStringLiteral(";sslmode=verify-full");
            if (!config.caFile.isEmpty())
                options += QStringLiteral(";sslrootcert=") + Quoted(config.caFile);
        } else if (!IsSocket(config.host)) {
            options += QStringLiteral(";sslmode=require");
        }
    }
    if (!config.options.isEmpty())
        options += u';' + config.options;
    return options;
}

RegisterConnection::Transport RegisterConnection::TransportOf()
{
    if (m_config.engine != RegisterConfig::Engine::Server || IsSocket(m_config.host))
        return Transport::Local;
    QSqlQuery query(Database());
    const bool ssl = Exec(query, QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"))
        && query.next() && query.value(0).toBool();
    return ssl ? Transport::Encrypted : Transport::Plain;
}

RegisterConnection::RegisterConnection(RegisterConfig config, const QString& connectionName)
    : m_config(std::move(config))
    , m_strName(connectionName)
    , m_deadline(std::make_unique<RegisterDeadline>(std::chrono::seconds(m_config.deadlineSeconds)))
{
}

template <class Call>
auto RegisterConnection::Bounded(Call&& call)
{
    struct Watch {
        RegisterDeadline& deadline;
        ~Watch() { deadline.Disarm(); }
    } watch{*m_deadline};
    m_deadline->Arm(RegisterDeadline::SocketOf(Database()));
    return call();
}

// Close has let go of its handle by the time removeDatabase runs, which Qt requires: a handle
// still alive would keep the removed connection in use.
RegisterConnection::~RegisterConnection()
{
    if (QSqlDatabase::contains(m_strName)) {
        Close();
        QSqlDatabase::removeDatabase(m_strName);
    }
}

QSqlDatabase RegisterConnection::Database() const
{
    // The false stops the lookup from opening a closed connection by itself; that is left to
    // Connect, which sets the options first.
    return QSqlDatabase::database(m_strName, false);
}

bool RegisterConnection::IsOpen() const
{
    return QSqlDatabase::contains(m_strName) && Database().isOpen();
}

void RegisterConnection::Close()
{
    if (QSqlDatabase::contains(m_strName))
        Database().close();
}

RegisterFault RegisterConnection::Open()
{
    if (m_config.engine == RegisterConfig::Engine::Off)
        return {RegisterFault::Kind::Off, QString()};
    if (IsOpen())
        return m_bReadOnly ? RegisterFault{RegisterFault::Kind::NewerSchema, m_lastFault.detail} : RegisterFault();
    if (RegisterFault fault = Connect())
        return fault;
    RegisterFault fault = CheckSchema();
    if (!fault)
        EnsureSearchIndex();
    return fault;
}

bool RegisterConnection::FindSearchIndex()
{
    QSqlQuery query(Database());
    const bool file = m_config.engine == RegisterConfig::Engine::File;
    const QString sql = file ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = ?")
                             : QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass(?)");
    m_bSearchIndex =
        Exec(query, sql, {QLatin1String(file ? RegisterSchema::kFileSearchIndex : RegisterSchema::kServerSearchIndex)})
        && query.next() && query.value(0).toInt() > 0;
    return m_bSearchIndex;
}

void RegisterConnection::EnsureSearchIndex()
{
    // A register of a newer schema is only read: it has the index or goes without.
    if (FindSearchIndex() || m_bReadOnly || m_nSchemaVersion < RegisterSchema::kSearchIndexVersion)
        return;
    for (const RegisterSchema::Step& step : RegisterSchema::Steps()) {
        if (step.version == RegisterSchema::kSearchIndexVersion)
            InTransaction([&] { return ApplyEngineStatements(step); });
    }
    FindSearchIndex();
}

RegisterFault RegisterConnection::Connect()
{
    const bool file = m_config.engine == RegisterConfig::Engine::File;
    const char* driver = file ? kSqliteDriver : kServerDriver;
    // Qt's table of SQL drivers registers its clean-up at exit the first time
    // it is asked for, without a lock: two threads asking first at once
    // register it twice, and then each clean-up registers the next and the
    // program never ends. It is asked once, by one thread, before any
    // connection is made.
    static std::once_flag driversKnown;
    std::call_once(driversKnown, [] { (void)QSqlDatabase::drivers(); });
    QSqlDatabase db =
        QSqlDatabase::contains(m_strName) ? Database() : QSqlDatabase::addDatabase(QLatin1String(driver), m_strName);
    if (!db.isValid())
        return m_lastFault = Missing(driver, file ? "libqt6sql6-sqlite" : "libqt6sql6-psql");
    if (file) {
        // Every patient's examinations: the folder and the file are this user's alone.
        const QString folder = QFileInfo(m_config.file).absolutePath();
        QString why;
        if (!PrivateFolder::Make(folder, &why) || !PrivateFolder::MakeFile(m_config.file, &why))
            return m_lastFault = {RegisterFault::Kind::CannotCreate, why};
        db.setDatabaseName(m_config.file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kTimeoutSeconds * 1000));
    } else {
        db.setHostName(m_config.host);
        db.setPort(m_config.port > 0 ? m_config.port : -1);
        db.setDatabaseName(m_config.database);
        db.setUserName(m_config.user);
        db.setPassword(m_config.password);
        db.setConnectOptions(ServerOptions(m_config));
    }
    if (!db.open())
        return Fail(db.lastError(), true);
    return {};
}

RegisterFault RegisterConnection::Fail(const QSqlError& error, bool opening)
{
    using Kind = RegisterFault::Kind;
    if (m_deadline->Expired()) {
        // The connection was given up from outside: what the driver says of it is beside the point.
        m_lastFault = {Kind::NotAnswering, QString::number(m_config.deadlineSeconds)};
        Close();
        return m_lastFault;
    }
    m_lastFault = RegisterFault::FromSqlError(error, opening);
    // A server that let the connection's own time-out (the deadline) pass
    // does not answer, as one frozen in the middle of a call.
    if (opening && m_lastFault.kind == Kind::TimedOut && m_config.engine == RegisterConfig::Engine::Server)
        m_lastFault = {Kind::NotAnswering, m_lastFault.detail};
    // A connection the server dropped, or never made, is made anew next time.
    if (opening || m_lastFault.kind == Kind::Unreachable || m_lastFault.kind == Kind::Damaged)
        Close();
    return m_lastFault;
}

int RegisterConnection::ReadVersion(bool& ok)
{
    QSqlQuery query(Database());
    ok = Exec(query, QStringLiteral("SELECT MAX(version) FROM kel_schema")) && query.next();
    return ok ? query.value(0).toInt() : 0;
}

RegisterFault RegisterConnection::CheckSchema()
{
    m_bReadOnly = false;
    const QStringList tables = Bounded([&] { return Database().tables(); });
    if (m_deadline->Expired())
        return Fail(QSqlError(), false);
    int version = 0;
    if (tables.contains(QLatin1String(RegisterSchema::kVersionTable))) {
        bool ok = false;
        version = ReadVersion(ok);
        if (!ok)
            return m_lastFault;
    } else if (m_config.engine == RegisterConfig::Engine::File && !tables.isEmpty()) {
        // A file of someone else's: nothing is written into it.
        Close();
        return m_lastFault = {RegisterFault::Kind::Foreign, QString()};
    }
    m_nSchemaVersion = version;
    if (version > RegisterSchema::CurrentVersion()) {
        m_bReadOnly = true;
        m_lastFault = {RegisterFault::Kind::NewerSchema,
                       tr("schema %1; this Kel knows schema %2 and older")
                           .arg(QString::number(version), QString::number(RegisterSchema::CurrentVersion()))};
        return m_lastFault;
    }
    if (version < RegisterSchema::CurrentVersion())
        return Migrate();
    return {};
}

RegisterFault RegisterConnection::Migrate()
{
    const bool file = m_config.engine == RegisterConfig::Engine::File;
    QSqlQuery query(Database());
    // One PC at a time makes or migrates the schema, every step in one
    // transaction: a second PC waits, then finds the schema made. The file
    // is locked for writing from the start; the server takes a lock of its own.
    bool ok = file ? Exec(query, QStringLiteral("BEGIN IMMEDIATE"))
                   : Exec(query, QStringLiteral("BEGIN"))
            && Exec(query, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kSchemaLock});
    ok = ok && ApplySteps() && Exec(query, QStringLiteral("COMMIT"));
    if (!ok) {
        const RegisterFault fault = m_lastFault;
        if (IsOpen())
            query.exec(QStringLiteral("ROLLBACK"));
        Close();
        return m_lastFault = fault;
    }
    // A newer Kel may have gone past this one meanwhile: look again.
    return CheckSchema();
}

bool RegisterConnection::ApplySteps()
{
    QSqlQuery query(Database());
    if (!Exec(query, QString::fromLatin1(RegisterSchema::kCreateVersionTable)))
        return false;
    bool ok = false;
    const int from = ReadVersion(ok);
    if (!ok)
        return false;
    for (const RegisterSchema::Step& step : RegisterSchema::Steps()) {
        if (step.version <= from)
            continue;
        if (!Exec(
                query, QStringLiteral("INSERT INTO kel_schema (version, applied_at, applied_by) VALUES (?, ?, ?)"),
                {step.version, RegisterStamp::TimeText(QDateTime::currentDateTimeUtc()), RegisterStamp::UserAtHost()}))
            return false;
        for (const char* statement : step.statements) {
            if (!Exec(query, QString::fromLatin1(statement)))
                return false;
        }
        if (!ApplyEngineStatements(step))
            return false;
    }
    return true;
}

bool RegisterConnection::ClaimForWriting()
{
    // The file's transactions hold its write lock from their start (BEGIN IMMEDIATE).
    if (m_config.engine == RegisterConfig::Engine::File)
        return true;
    QSqlQuery claim(Database());
    return Exec(claim, QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {kWriteLock});
}

bool RegisterConnection::ApplyEngineStatements(const RegisterSchema::Step& step)
{
    const bool file = m_config.engine == RegisterConfig::Engine::File;
    const std::span<const char* const> statements = file ? step.fileStatements : step.serverStatements;
    if (statements.empty())
        return true;
    QSqlQuery query(Database());
    // The search index of a large register takes longer to build than a
    // call may take: its statements have a deadline of their own.
    const bool longStep = !file && step.version == RegisterSchema::kSearchIndexVersion;
    if (longStep)
        m_deadline->SetLimit(kIndexBuildDeadline);
    auto restore = qScopeGuard([&] {
        if (longStep)
            m_deadline->SetLimit(std::chrono::seconds(m_config.deadlineSeconds));
    });
    // What may fail is undone alone, the rest of the step kept.
    if (step.engineOptional && !Exec(query, QStringLiteral("SAVEPOINT kel_engine_statements")))
        return false;
    for (const char* statement : statements) {
        if (Exec(query, QString::fromLatin1(statement)))
            continue;
        if (!step.engineOptional || !IsOpen())
            return false;
        const RegisterFault fault = m_lastFault;
        m_strSearchIndexNotice =
            (file ? tr("the register file's search index could not be made (%1): searches read the patients in order, "
                       "which is slow in a large register")
                  : tr("the register's search index could not be made (%1): searches read the patients in order, "
                       "which is slow in a large register. A superuser of the server can run "
                       "\"CREATE EXTENSION pg_trgm;\" in the register's database; Kel then makes the index the "
                       "next time it connects"))
                .arg(fault.detail);
        m_lastFault = {};
        return Exec(query, QStringLiteral("ROLLBACK TO SAVEPOINT kel_engine_statements"));
    }
    m_strSearchIndexNotice.clear();
    return !step.engineOptional || Exec(query, QStringLiteral("RELEASE SAVEPOINT kel_engine_statements"));
}

bool RegisterConnection::Exec(QSqlQuery& query, const QString& sql, std::initializer_list<QVariant> values)
{
    return Exec(query, sql, QVariantList(values));
}

bool RegisterConnection::Exec(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    // A statement without values runs as it is: the server cannot prepare the schema's statements.
    if (values.isEmpty()) {
        if (Bounded([&] { return query.exec(sql); }))
            return true;
        Fail(query.lastError(), false);
        return false;
    }
    if (!Bounded([&] { return query.prepare(sql); })) {
        Fail(query.lastError(), false);
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!Bounded([&] { return query.exec(); })) {
        Fail(query.lastError(), false);
        return false;
    }
    return true;
}

bool RegisterConnection::Next(QSqlQuery& query)
{
    if (Bounded([&] { return query.next(); }))
        return true;
    if (query.lastError().isValid())
        Fail(query.lastError(), false);
    return false;
}

bool RegisterConnection::InTransaction(const std::function<bool()>& body)
{
    QSqlDatabase db = Database();
    // A file register is locked for writing from the start: a read before the
    // first write (the search index's table reads its settings when a
    // statement first names it) would hold a lock that cannot wait for
    // another PC's write, and fail at once.
    if (m_config.engine == RegisterConfig::Engine::File) {
        QSqlQuery begin(db);
        if (!Exec(begin, QStringLiteral("BEGIN IMMEDIATE")))
            return false;
    } else if (!Bounded([&] { return db.transaction(); })) {
        Fail(db.lastError(), false);
        return false;
    }
    bool ok = body();
    if (ok && m_beforeCommit)
        m_beforeCommit();
    if (ok && Bounded([&] { return db.commit(); }))
        return true;
    if (ok)
        Fail(db.lastError(), false);
    if (IsOpen())
        Bounded([&] { return db.rollback(); });
    return false;
}
