#include "register/registerconnection.h"

#include "register/registerschema.h"
#include "register/registerstamp.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr char kSqliteDriver[] = "QSQLITE";
constexpr char kServerDriver[] = "QPSQL";

// Every wait bounded: the connection, each statement and each lock. Dead
// peers are noticed by the keep-alives, unanswered sends by the user time-out.
QString ServerOptions(const RegisterConfig& config)
{
    const int seconds = RegisterConnection::kTimeoutSeconds;
    QString options = QStringLiteral("connect_timeout=%1;keepalives_idle=%1;keepalives_interval=2;"
                                     "keepalives_count=2;tcp_user_timeout=%2;"
                                     "options='-c statement_timeout=%2 -c lock_timeout=%2'")
                          .arg(seconds)
                          .arg(seconds * 1000);
    if (!config.options.isEmpty())
        options += u';' + config.options;
    return options;
}

RegisterFault Missing(const char* driver, const char* package)
{
    return {RegisterFault::Kind::DriverMissing,
            QCoreApplication::translate("RegisterConnection", "Qt's driver %1 (package %2) is not installed").arg(QLatin1String(driver),
                                                                                QLatin1String(package))};
}

}

RegisterConnection::RegisterConnection(RegisterConfig config, const QString& connectionName)
    : m_config(std::move(config))
    , m_strName(connectionName)
{
}

RegisterConnection::~RegisterConnection()
{
    if (QSqlDatabase::contains(m_strName)) {
        Close();
        QSqlDatabase::removeDatabase(m_strName);
    }
}

QSqlDatabase RegisterConnection::Database() const
{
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
    QSqlDatabase db = QSqlDatabase::contains(m_strName) ? Database()
                                                        : QSqlDatabase::addDatabase(QLatin1String(driver), m_strName);
    if (!db.isValid())
        return m_lastFault = Missing(driver, file ? "libqt6sql6-sqlite" : "libqt6sql6-psql");
    if (file) {
        const QString folder = QFileInfo(m_config.file).absolutePath();
        if (!QDir().mkpath(folder))
            return m_lastFault = {RegisterFault::Kind::CannotCreate,
                                  tr("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(folder))};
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
    m_lastFault = RegisterFault::FromSqlError(error, opening);
    using Kind = RegisterFault::Kind;
    // A connection the server dropped, or never made, is made anew next time.
    if (opening || m_lastFault.kind == Kind::Unreachable || m_lastFault.kind == Kind::Damaged)
        Close();
    return m_lastFault;
}

RegisterFault RegisterConnection::CheckSchema()
{
    m_bReadOnly = false;
    const QStringList tables = Database().tables();
    int version = 0;
    if (tables.contains(QLatin1String(RegisterSchema::kVersionTable))) {
        QSqlQuery query(Database());
        if (!Exec(query, QStringLiteral("SELECT MAX(version) FROM kel_schema")) || !query.next())
            return m_lastFault;
        version = query.value(0).toInt();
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
        return Migrate(version);
    return {};
}

RegisterFault RegisterConnection::Migrate(int from)
{
    QSqlQuery query(Database());
    if (from == 0 && !Exec(query, QString::fromLatin1(RegisterSchema::kCreateVersionTable))) {
        Close();
        return m_lastFault;
    }
    for (const RegisterSchema::Step& step : RegisterSchema::Steps()) {
        if (step.version <= from || ApplyStep(step.version))
            continue;
        // Another PC may have taken the register over this step meanwhile.
        if (!IsOpen() || !Exec(query, QStringLiteral("SELECT MAX(version) FROM kel_schema")) || !query.next()
            || query.value(0).toInt() < step.version) {
            const RegisterFault fault = m_lastFault;
            Close();
            return fault;
        }
    }
    // A newer Kel may have gone past this one meanwhile: look again.
    return CheckSchema();
}

bool RegisterConnection::ApplyStep(int version)
{
    return InTransaction([&] {
        QSqlQuery query(Database());
        // The version row first: a second PC doing the same step fails here, before any change.
        if (!Exec(query, QStringLiteral("INSERT INTO kel_schema (version, applied_at, applied_by) VALUES (?, ?, ?)"),
                  {version, RegisterStamp::TimeText(QDateTime::currentDateTimeUtc()), RegisterStamp::UserAtHost()}))
            return false;
        for (const RegisterSchema::Step& step : RegisterSchema::Steps()) {
            if (step.version != version)
                continue;
            for (const char* statement : step.statements) {
                if (!Exec(query, QString::fromLatin1(statement)))
                    return false;
            }
            if (!ApplyEngineStatements(step))
                return false;
        }
        return true;
    });
}

bool RegisterConnection::ApplyEngineStatements(const RegisterSchema::Step& step)
{
    const bool file = m_config.engine == RegisterConfig::Engine::File;
    const std::span<const char* const> statements = file ? step.fileStatements : step.serverStatements;
    if (statements.empty())
        return true;
    QSqlQuery query(Database());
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
        if (query.exec(sql))
            return true;
        Fail(query.lastError(), false);
        return false;
    }
    if (!query.prepare(sql)) {
        Fail(query.lastError(), false);
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        Fail(query.lastError(), false);
        return false;
    }
    return true;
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
    } else if (!db.transaction()) {
        Fail(db.lastError(), false);
        return false;
    }
    bool ok = body();
    if (ok && m_beforeCommit)
        m_beforeCommit();
    if (ok && db.commit())
        return true;
    if (ok)
        Fail(db.lastError(), false);
    if (IsOpen())
        db.rollback();
    return false;
}
