#include "registerfixture.h"

#include "register/registerstamp.h"
#include "throwawayserver.h"

#include <QSqlQuery>

#include <atomic>

std::ostream& operator<<(std::ostream& os, Engine engine)
{
    return os << (engine == Engine::File ? "File" : "Server");
}

namespace {

// One server for the whole program, started by the first test that needs it
// and stopped after the last test, while the application still exists.
class ServerEnvironment : public ::testing::Environment {
public:
    ThrowawayServer* Server()
    {
        if (!m_server)
            m_server = std::make_unique<ThrowawayServer>();
        return m_server.get();
    }
    void TearDown() override { m_server.reset(); }

private:
    std::unique_ptr<ThrowawayServer> m_server;
};

// GoogleTest owns the environment once it is added and deletes it itself. Adding it during static
// initialisation puts it in place before the tests run.
ServerEnvironment* const g_serverEnvironment =
    static_cast<ServerEnvironment*>(::testing::AddGlobalTestEnvironment(new ServerEnvironment));

}

ThrowawayServer* RegisterTest::Server()
{
    return g_serverEnvironment->Server();
}

void RegisterTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    if (GetParam() == Engine::File) {
        m_config.engine = RegisterConfig::Engine::File;
        m_config.file = m_dir.filePath(QStringLiteral("kel/register.sqlite"));
        return;
    }
    QString why;
    // Asked before Server(), so a machine without the PostgreSQL programs skips the test with the
    // reason and no server is created.
    if (ThrowawayServer::ProgramFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    ThrowawayServer* server = Server();
    ASSERT_TRUE(server->Running()) << server->Error().toStdString();
    static std::atomic<int> databases;
    // The server outlives each test, so a name must not come twice: register_1, then register_2.
    const QString name = QStringLiteral("register_%1").arg(++databases);
    ASSERT_TRUE(server->CreateDatabase(name)) << server->Error().toStdString();
    QString error;
    ASSERT_TRUE(RegisterSettings::ParseConnectionString(server->ConnectionString(name), m_config, error));
    m_config.password = QLatin1String(ThrowawayServer::kSuperPassword);
}

std::unique_ptr<RegisterConnection> RegisterTest::Connect()
{
    static std::atomic<int> connections;
    return std::make_unique<RegisterConnection>(m_config, QStringLiteral("test-%1").arg(++connections));
}

std::unique_ptr<RegisterConnection> RegisterTest::Opened()
{
    std::unique_ptr<RegisterConnection> connection = Connect();
    const RegisterFault fault = connection->Open();
    // An EXPECT, since ASSERT cannot be used in a function that returns a value; the connection is
    // returned even after a failure.
    EXPECT_FALSE(fault) << fault.Message(m_config).toStdString();
    return connection;
}

int RegisterTest::Count(RegisterConnection& connection, const QString& sql)
{
    QSqlQuery query(connection.Database());
    if (!connection.Exec(query, sql) || !query.next()) {
        ADD_FAILURE() << sql.toStdString() << ": " << connection.LastFault().detail.toStdString();
        // No count is negative, so the caller's comparison fails as well.
        return -1;
    }
    return query.value(0).toInt();
}

ExamEntry Record(const QString& family, const QString& name, const QString& number, const QByteArray& document)
{
    ExamEntry record;
    record.identity = {name,
                       family,
                       number,
                       QStringLiteral("Female"),
                       QStringLiteral("40"),
                       QStringLiteral("2024/05/01"),
                       QStringLiteral("Dr. Sara"),
                       QStringLiteral("ENT clinic")};
    record.path = QStringLiteral("/srv/exams/%1 %2.kel").arg(family, name);
    record.pathName = record.path.toUtf8();
    record.host = QStringLiteral("pc-one");
    record.document = document;
    record.sha256 = RegisterStamp::Sha256(document);
    record.savedBy = QStringLiteral("sara@pc-one");
    record.savedAt = QDateTime::currentDateTimeUtc();
    return record;
}
