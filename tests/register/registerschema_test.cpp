// The register's schema and its faults: made at first use, migrated from an older one, never written when newer, and every fault one clear message.
#include "register/registerschema.h"
#include "register/registersearch.h"
#include "register/registerstore.h"
#include "registerfixture.h"
#include "throwawayserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTcpServer>

namespace {

using Kind = RegisterFault::Kind;

class RegisterSchemaTest : public RegisterTest {
protected:
    // Takes a new register to the given version by the steps' own statements, as an older Kel did.
    void MakeVersion(int version)
    {
        auto connection = Connect();
        ASSERT_EQ(connection->Open().kind, Kind::None); // the current schema: dropped again below
        QSqlQuery query(connection->Database());
        const QString cascade = GetParam() == Engine::Server ? QStringLiteral(" CASCADE") : QString();
        for (const QString& table : connection->Database().tables())
            ASSERT_TRUE(connection->Exec(query, QStringLiteral("DROP TABLE IF EXISTS %1%2").arg(table, cascade)));
        ASSERT_TRUE(connection->Exec(query, QString::fromLatin1(RegisterSchema::kCreateVersionTable)));
        for (const RegisterSchema::Step& step : RegisterSchema::Steps()) {
            if (step.version > version)
                break;
            for (const char* statement : step.statements)
                ASSERT_TRUE(connection->Exec(query, QString::fromLatin1(statement)));
            ASSERT_TRUE(connection->Exec(query, "INSERT INTO kel_schema VALUES (?, '2024-01-01T00:00:00.000Z', 'old')",
                                         {step.version}));
        }
    }
};

TEST_P(RegisterSchemaTest, AnOlderRegisterIsBroughtUpToDateWithItsExaminations)
{
    MakeVersion(1);
    {
        // What the first schema's Kel wrote.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(m_config.engine == RegisterConfig::Engine::File ? "QSQLITE" : "QPSQL", "old-kel");
        db.setDatabaseName(m_config.engine == RegisterConfig::Engine::File ? m_config.file : m_config.database);
        db.setHostName(m_config.host);
        db.setPort(m_config.port);
        db.setUserName(m_config.user);
        db.setPassword(m_config.password);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("INSERT INTO kel_patient VALUES ('p1', 'tahmasbi\x1f"
                               "zahra\x1f"
                               "4', ' tahmasbi zahra 4 ', "
                               "'Tahmasbi', 'Zahra', '4')"));
        ASSERT_TRUE(query.exec("INSERT INTO kel_examination VALUES ('e1', 'p1', 1, 'Zahra', 'Tahmasbi', '4', '', '', "
                               "'2023/02/02', '', '', '/old/z.kel', '', 'old-pc', '', "
                               "'e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855', "
                               "'2023-02-02T10:00:00.000Z', '2023-02-02T10:00:00.000Z', 'nurse@old-pc')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("old-kel");

    auto connection = Opened();
    EXPECT_EQ(connection->SchemaVersion(), RegisterSchema::CurrentVersion());
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination WHERE average_right IS NULL"), 1);
    RegisterFault fault;
    const std::vector<PatientRow> found = RegisterSearch(*connection).Patients("zahra", 10, fault);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].examinations, 1);
    EXPECT_EQ(RegisterStore(*connection).Add(Record("Tahmasbi", "Zahra", "4", "new")).result,
              RegisterOutcome::Result::Registered);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_patient"), 1);
}

TEST_P(RegisterSchemaTest, ANewerRegisterIsReadButNeverWritten)
{
    {
        auto first = Opened();
        RegisterStore(*first).Add(Record("Ebrahimi", "Sina", "3", "by this Kel"));
        QSqlQuery query(first->Database());
        // The first connection was opened before this row existed, so it can still write it. The
        // next Open is the one that meets version 99.
        ASSERT_TRUE(first->Exec(query, "INSERT INTO kel_schema VALUES (99, '2030-01-01T00:00:00.000Z', 'future')"));
    }
    auto connection = Connect();
    // Open reports a fault here and still leaves a connection that can read, which the search
    // below depends on.
    const RegisterFault fault = connection->Open();
    EXPECT_EQ(fault.kind, Kind::NewerSchema);
    EXPECT_TRUE(fault.Message(m_config).contains("newer Kel")) << fault.Message(m_config).toStdString();
    EXPECT_TRUE(connection->IsReadOnly());
    RegisterFault searchFault;
    EXPECT_EQ(RegisterSearch(*connection).Patients("sina", 10, searchFault).size(), 1u);
    // The bytes differ from those saved first, so the refusal comes from the schema's version and
    // not from a document the register already has.
    const RegisterOutcome refused = RegisterStore(*connection).Add(Record("Ebrahimi", "Sina", "3", "refused"));
    EXPECT_EQ(refused.result, RegisterOutcome::Result::Failed);
    EXPECT_EQ(refused.fault.kind, Kind::NewerSchema);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination"), 1);
}

class RegisterFileTest : public RegisterTest { };

TEST_P(RegisterFileTest, ADamagedOrForeignFileIsNeverTouched)
{
    const struct {
        const char* what;
        QByteArray bytes;
        Kind kind;
    } cases[] = {
        {"text", "Patient list\nAli Rezaei 1001\n", Kind::Damaged},
        {"truncated register", QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01'), Kind::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile file(m_config.file);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(m_config.file).path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        auto connection = Connect();
        const RegisterFault fault = connection->Open();
        EXPECT_EQ(fault.kind, c.kind) << fault.detail.toStdString();
        EXPECT_TRUE(fault.Message(m_config).contains(QDir::toNativeSeparators(m_config.file)))
            << fault.Message(m_config).toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
    }

    // Another program's database: nothing of the register's goes into it.
    QFile::remove(m_config.file);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
        other.setDatabaseName(m_config.file);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec("CREATE TABLE invoices (id INTEGER)"));
        other.close();
    }
    QSqlDatabase::removeDatabase("other-program");
    auto connection = Connect();
    EXPECT_EQ(connection->Open().kind, Kind::Foreign);
    EXPECT_FALSE(QSqlDatabase::database(connection->Database().connectionName()).tables().contains("kel_schema"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterFileTest, ::testing::Values(Engine::File),
                         [](const auto&) { return std::string("File"); });

class RegisterServerTest : public RegisterTest { };

TEST_P(RegisterServerTest, EachLoginFaultSaysWhatToDo)
{
    ASSERT_TRUE(Server()->CreateUser("clinic", "right password"));
    QTemporaryDir empty;
    QFile passFile(m_dir.filePath("pgpass"));
    ASSERT_TRUE(passFile.open(QIODevice::WriteOnly));
    passFile.write(QStringLiteral("*:*:*:clinic:right password\n").toUtf8());
    passFile.close();
    passFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray previousPassFile = qgetenv("PGPASSFILE");
    const struct {
        const char* what;
        QString user;
        QString password;
        QString host;
        QString database;
        bool usePassFile;
        Kind kind;
    } cases[] = {
        {"the password in the password file", "clinic", "", Server()->SocketFolder(), m_config.database, true,
         Kind::None},
        {"no password anywhere", "clinic", "", Server()->SocketFolder(), m_config.database, false,
         Kind::PasswordNeeded},
        {"a wrong password", "clinic", "wrong", Server()->SocketFolder(), m_config.database, false, Kind::LoginRefused},
        {"no such database", "clinic", "right password", Server()->SocketFolder(), "nowhere", false, Kind::NoDatabase},
        {"no server there", "clinic", "right password", empty.path(), m_config.database, false, Kind::Unreachable},
    };
    ASSERT_TRUE(Server()->Sql(QStringLiteral("GRANT ALL ON SCHEMA public TO clinic"), m_config.database));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("PGPASSFILE", c.usePassFile ? QFile::encodeName(passFile.fileName()) : QByteArray("/nonexistent"));
        RegisterConfig config = m_config;
        config.user = c.user;
        config.password = c.password;
        config.host = c.host;
        config.database = c.database;
        RegisterConnection connection(config, "login");
        const RegisterFault fault = connection.Open();
        EXPECT_EQ(fault.kind, c.kind) << fault.detail.toStdString();
        if (fault) {
            EXPECT_TRUE(fault.Message(config).contains("Kel goes on working with the files"));
        }
    }
    qputenv("PGPASSFILE", previousPassFile);
}

// A server that takes the connection and never answers: the wait ends.
TEST_P(RegisterServerTest, AServerThatNeverAnswersTimesOut)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    RegisterConfig config = m_config;
    config.host = QStringLiteral("127.0.0.1");
    config.port = silent.serverPort();
    config.deadlineSeconds = 2;
    RegisterConnection connection(config, "silent");
    const RegisterFault fault = connection.Open();
    EXPECT_EQ(fault.kind, Kind::NotAnswering);
    EXPECT_TRUE(fault.Message(config).startsWith("The register on 127.0.0.1 does not answer (2 s)."))
        << fault.Message(config).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterServerTest, ::testing::Values(Engine::Server),
                         [](const auto&) { return std::string("Server"); });

KEL_ON_BOTH_ENGINES(RegisterSchemaTest);

}
