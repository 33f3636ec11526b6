// The register keeps its word under the faults a clinic's server meets: a frozen backend, two imports at once, documents an engine balks at, a role that may only read.
#include "register/registerschema.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "registerfixture.h"
#include "throwawayserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>

#include <chrono>
#include <future>
#include <sys/stat.h>
#include <thread>

namespace {

using Result = RegisterOutcome::Result;

class RegisterWordTest : public RegisterTest { };
class RegisterServerWordTest : public RegisterTest { };

// The backend process serving a connection.
int BackendOf(RegisterConnection& connection)
{
    QSqlQuery query(connection.Database());
    return connection.Exec(query, "SELECT pg_backend_pid()") && query.next() ? query.value(0).toInt() : 0;
}

TEST_P(RegisterServerWordTest, AFrozenBackendIsGivenUpAtTheDeadlineAndTheNextCallReconnects)
{
    m_config.deadlineSeconds = 1;
    auto connection = Opened();
    const int backend = BackendOf(*connection);
    ASSERT_GT(backend, 0);
    // Frozen as an overloaded server is: the kernel still answers for it.
    ASSERT_TRUE(ThrowawayServer::Freeze(backend));
    auto thaw = qScopeGuard([&] { ThrowawayServer::Thaw(backend); });

    // Should the call wait on regardless, the backend is thawed a while
    // later, so that the test fails rather than hangs.
    std::promise<void> returned;
    std::thread rescue([&, done = returned.get_future()] {
        if (done.wait_for(std::chrono::seconds(m_config.deadlineSeconds + 5)) != std::future_status::ready)
            ThrowawayServer::Thaw(backend);
    });
    RegisterStore store(*connection);
    QElapsedTimer clock;
    clock.start();
    const RegisterOutcome outcome = store.Add(Record("Rahimi", "Maryam", "1", "frozen"));
    const qint64 waited = clock.elapsed();
    returned.set_value();
    rescue.join();
    EXPECT_LT(waited, (m_config.deadlineSeconds + 1) * 1000) << "the call waited for the frozen backend";
    EXPECT_EQ(outcome.result, Result::Failed);
    ASSERT_EQ(outcome.fault.kind, RegisterFault::Kind::NotAnswering) << outcome.fault.Message(m_config).toStdString();
    EXPECT_TRUE(outcome.fault.Message(m_config).startsWith(
        QStringLiteral("The register on %1 does not answer (1 s).").arg(m_config.host)))
        << outcome.fault.Message(m_config).toStdString();
    ThrowawayServer::Thaw(backend);

    // A new connection, a new backend: the next save is registered, once.
    EXPECT_FALSE(connection->IsOpen());
    ASSERT_FALSE(connection->Open());
    EXPECT_NE(BackendOf(*connection), backend);
    EXPECT_EQ(store.Add(Record("Rahimi", "Maryam", "1", "after")).result, Result::Registered);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination"), 1);

    // The whole server frozen: a new connection is not made within the deadline either, and says so alike.
    QSqlQuery query(connection->Database());
    ASSERT_TRUE(connection->Exec(query, "SELECT setting FROM pg_settings WHERE name = 'data_directory'")
                && query.next());
    QFile pidFile(query.value(0).toString() + "/postmaster.pid");
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const int postmaster = pidFile.readLine().trimmed().toInt();
    ASSERT_GT(postmaster, 0);
    connection->Close();
    ASSERT_TRUE(ThrowawayServer::Freeze(postmaster));
    const RegisterFault refused = connection->Open();
    ThrowawayServer::Thaw(postmaster);
    EXPECT_EQ(refused.kind, RegisterFault::Kind::NotAnswering) << refused.Message(m_config).toStdString();
}

TEST_P(RegisterServerWordTest, ARoleThatMayOnlyReadIsToldSo)
{
    Opened(); // the schema, made by its owner
    const QString reader = "reader_" + m_config.database;
    ASSERT_TRUE(Server()->CreateUser(reader, "reading only"));
    ASSERT_TRUE(
        Server()->Sql(QString("GRANT SELECT ON ALL TABLES IN SCHEMA public TO %1").arg(reader), m_config.database));
    m_config.user = reader;
    m_config.password = "reading only";
    auto connection = Opened();
    const RegisterOutcome outcome = RegisterStore(*connection).Add(Record("Karimi", "Ali", "2", "read only"));
    EXPECT_EQ(outcome.fault.kind, RegisterFault::Kind::ReadOnlyRole) << outcome.fault.detail.toStdString();
    EXPECT_TRUE(outcome.fault.Message(m_config).contains("worked but this role may not write"));
}

TEST_P(RegisterWordTest, TwoImportsOfOneFolderAtOnceOnANewRegisterAddEachDocumentOnce)
{
    constexpr int kDocuments = 300;
    std::vector<ExamEntry> records;
    for (int i = 0; i < kDocuments; ++i)
        records.push_back(Record("Family", QString("Name %1").arg(i), QString::number(i), QByteArray::number(i)));
    // Each import as a PC of its own: its own connection, making the schema itself.
    auto import = [&](int pc) {
        RegisterConnection connection(m_config, QString("pc-%1").arg(pc));
        if (const RegisterFault fault = connection.Open())
            return fault;
        RegisterStore store(connection);
        for (int from = 0; from < kDocuments; from += 100) {
            const RegisterOutcome first = store.ImportAll(std::span(records).subspan(from, 100)).front();
            if (first.result == Result::Failed)
                return first.fault;
        }
        return RegisterFault();
    };
    auto one = std::async(std::launch::async, import, 1);
    auto two = std::async(std::launch::async, import, 2);
    const RegisterFault faultOne = one.get();
    const RegisterFault faultTwo = two.get();
    EXPECT_FALSE(faultOne) << faultOne.detail.toStdString();
    EXPECT_FALSE(faultTwo) << faultTwo.detail.toStdString();
    auto connection = Opened();
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination"), kDocuments);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_patient"), kDocuments);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_schema"), RegisterSchema::CurrentVersion());
}

TEST_P(RegisterWordTest, NulBytesAndLongArabicNamesInABatchAreRegisteredWithTheOthers)
{
    const QString longName(200, u'ع');
    std::vector<ExamEntry> batch;
    for (int i = 0; i < 300; ++i)
        batch.push_back(Record("Family", QString("Name %1").arg(i), QString::number(i), QByteArray::number(i)));
    batch[100] = Record("Kari", QString("Ma") + QChar(0) + "ryam", "100", QByteArray("document\0with a NUL", 19));
    batch[200] = Record(longName, longName, longName, "long one");
    batch[201] = Record(longName + "ی", longName, longName, "long two");
    batch[202] = Record(QString(100, QChar(0xFDFA)), longName, longName, "a ligature folding to 18 letters");
    auto connection = Opened();
    RegisterStore store(*connection);
    const std::vector<RegisterOutcome> outcomes = store.ImportAll(batch);
    for (size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].result, Result::Registered) << i << ": " << outcomes[i].fault.detail.toStdString();
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination"), 300);
    // Two names alike over their first letters are one patient; the texts keep a NUL as U+FFFD.
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_patient"), 299);
    RegisterFault fault;
    const std::vector<PatientRow> rows = RegisterSearch(*connection).Patients("kari", 10, fault);
    ASSERT_EQ(rows.size(), 1u) << fault.detail.toStdString();
    EXPECT_EQ(rows[0].name, QString("Ma\uFFFDryam"));
    // The document itself stays whole.
    EXPECT_EQ(RegisterSearch(*connection).Document(outcomes[100].exam.id, fault),
              QByteArray("document\0with a NUL", 19));
}

// Every patient's whole examination is in the register file: under the
// usual umask, another user of the PC can read neither it nor its folder.
TEST(RegisterFileTest, TheRegisterFileAndItsFolderAreTheUsersAlone)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "POSIX file modes: on Windows the file takes the access list of the user's own folder";
#endif
    const mode_t previous = ::umask(022);
    auto restore = qScopeGuard([&] { ::umask(previous); });
    QTemporaryDir dir;
    RegisterConfig config;
    config.engine = RegisterConfig::Engine::File;
    config.file = dir.filePath("data/kel/register.sqlite");
    {
        RegisterConnection connection(config, "private");
        ASSERT_FALSE(connection.Open());
        ASSERT_EQ(RegisterStore(connection).Add(Record("Karimi", "Ali", "1", "private")).result, Result::Registered);
    }
    auto mode = [](const QString& path) {
        struct stat st { };
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(config.file), 0600u);
    EXPECT_EQ(mode(dir.filePath("data/kel")), 0700u);
    EXPECT_EQ(mode(dir.filePath("data")), 0700u);
}

KEL_ON_BOTH_ENGINES(RegisterWordTest);
INSTANTIATE_TEST_SUITE_P(Engines, RegisterServerWordTest, ::testing::Values(Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>&) { return "Server"; });

}
