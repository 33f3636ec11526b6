// Backups of the register: a consistent snapshot while a PC saves, checked and restored whole into an empty register of either engine; damage and a full disk named, never half written or half restored.
#include "registerfixture.h"

#include "register/audittrail.h"
#include "register/registerbackup.h"
#include "register/registerstore.h"
#include "register/registertables.h"
#include "smalldisk.h"
#include "throwawayserver.h"

#include <QFile>
#include <QSqlQuery>

#include <atomic>
#include <thread>

namespace {

class RegisterBackupTest : public RegisterTest {
protected:
    void Fill(RegisterConnection& connection, int patients)
    {
        RegisterStore store(connection);
        for (int i = 0; i < patients; ++i) {
            const RegisterOutcome added =
                store.Add(Record("Karimi", QStringLiteral("Sara %1").arg(i), QString::number(i),
                                 QByteArray("exam ") + QByteArray::number(i)));
            ASSERT_EQ(added.result, RegisterOutcome::Result::Registered);
            ASSERT_EQ(store
                          .Update(Record("Karimi", QStringLiteral("Sara %1").arg(i), QString::number(i),
                                         "v2 " + QByteArray::number(i)),
                                  added.exam)
                          .result,
                      RegisterOutcome::Result::Registered);
        }
    }

    std::vector<RegisterTables::Digest> Digests(RegisterConnection& connection)
    {
        std::vector<RegisterTables::Digest> digests;
        EXPECT_TRUE(RegisterTables::Digests(connection, digests));
        return digests;
    }

    // An empty register of the other kind: a file, or a new database on the server.
    std::unique_ptr<RegisterConnection> EmptyRegister(Engine engine, const QString& name)
    {
        RegisterConfig config;
        if (engine == Engine::File) {
            config.engine = RegisterConfig::Engine::File;
            config.file = m_dir.filePath(name + ".sqlite");
        } else {
            EXPECT_TRUE(Server()->CreateDatabase(name)) << Server()->Error().toStdString();
            QString error;
            EXPECT_TRUE(RegisterSettings::ParseConnectionString(Server()->ConnectionString(name), config, error));
            config.password = QLatin1String(ThrowawayServer::kSuperPassword);
        }
        return std::make_unique<RegisterConnection>(config, "restore-" + name);
    }

    QString Archive() const { return m_dir.filePath("register.kelbackup"); }
    QString Scratch()
    {
        const QString folder = m_dir.filePath(QStringLiteral("scratch-%1").arg(++m_nScratch));
        QDir().mkpath(folder);
        return folder;
    }
    int m_nScratch = 0;
};

TEST_P(RegisterBackupTest, ABackupTakenWhileAPcSavesVerifiesAndRestoresWholeIntoEitherEngine)
{
    auto source = Opened();
    Fill(*source, 30);
    // Another PC saves throughout the backup.
    std::atomic<bool> stop = false;
    std::thread other([&] {
        auto connection = Opened();
        RegisterStore store(*connection);
        for (int i = 0; !stop && i < 200; ++i)
            store.Add(Record("Rezaei", QStringLiteral("Ali %1").arg(i), "9", "busy " + QByteArray::number(i)));
    });
    RegisterBackup backup(Scratch());
    BackupManifest written;
    const bool ok = backup.Write(*source, Archive(), &written);
    stop = true;
    other.join();
    ASSERT_TRUE(ok) << backup.Error().toStdString();
    EXPECT_GE(written.Rows("kel_examination"), 30);
    EXPECT_EQ(written.auditRows, written.Rows("kel_audit"));

    RegisterBackup check(Scratch());
    BackupManifest read;
    ASSERT_TRUE(check.Verify(Archive(), &read)) << check.Error().toStdString();
    EXPECT_EQ(read.tables, written.tables);

    for (Engine engine : {Engine::File, Engine::Server}) {
        if (engine == Engine::Server && ThrowawayServer::ProgramFolder().isEmpty())
            continue;
        SCOPED_TRACE(engine == Engine::File ? "into a file" : "into a server");
        auto target = EmptyRegister(engine, QStringLiteral("restored_%1_%2").arg(int(GetParam())).arg(int(engine)));
        RegisterBackup restore(Scratch());
        ASSERT_TRUE(restore.Restore(Archive(), *target)) << restore.Error().toStdString();
        EXPECT_EQ(Digests(*target), written.tables);
        RegisterFault fault;
        EXPECT_TRUE(AuditTrail(*target).Verify({}, fault).intact);
        // A second restore into it is refused: it is no longer empty.
        RegisterBackup again(Scratch());
        EXPECT_FALSE(again.Restore(Archive(), *target));
        EXPECT_TRUE(again.Error().contains("not empty")) << again.Error().toStdString();
    }
}

KEL_ON_BOTH_ENGINES(RegisterBackupTest);

class RegisterBackupFileTest : public RegisterBackupTest { };

TEST_P(RegisterBackupFileTest, OneChangedByteAnywhereIsFoundAndNothingIsRestored)
{
    auto source = Opened();
    Fill(*source, 3);
    RegisterBackup backup(Scratch());
    ASSERT_TRUE(backup.Write(*source, Archive())) << backup.Error().toStdString();
    QFile file(Archive());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const qsizetype payload = whole.indexOf("\nregister ") + 40;
    struct Case {
        const char* where;
        qsizetype at;
        const char* says;
    } cases[] = {
        {"the first line", 2, "is not a backup"},
        {"the manifest", whole.indexOf("\"tables\"") + 3, "is damaged"},
        {"the register it carries", payload + 500, "is damaged"},
        {"the last byte of the sum", whole.size() - 2, "is damaged"},
        {"cut short", -1, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QByteArray bytes = whole;
        if (c.at < 0)
            bytes.chop(bytes.size() / 3);
        else
            bytes[c.at] = char(bytes[c.at] ^ 0x20);
        const QString damaged = m_dir.filePath("damaged.kelbackup");
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        RegisterBackup check(Scratch());
        EXPECT_FALSE(check.Verify(damaged));
        EXPECT_TRUE(check.Error().contains(c.says)) << check.Error().toStdString();
        auto target = EmptyRegister(Engine::File, QStringLiteral("never_%1").arg(m_nScratch));
        EXPECT_FALSE(check.Restore(damaged, *target));
        ASSERT_FALSE(target->Open());
        EXPECT_EQ(Count(*target, "SELECT COUNT(*) FROM kel_examination"), 0);
    }
}

TEST_P(RegisterBackupFileTest, ABackupOntoAFullDiskFailsAndLeavesNoFileUnderTheName)
{
    auto source = Opened();
    RegisterStore store(*source);
    // Documents large enough to fill the small disk.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(store.Add(Record("Karimi", QString::number(i), "1", QByteArray(100 * 1024, char('a' + i)))).result,
                  RegisterOutcome::Result::Registered);
    const QString folder = m_dir.filePath("small");
    QDir().mkpath(folder);
    const SmallDisk disk(folder, 256);
    if (!disk.IsMounted())
        GTEST_SKIP() << "a small disk needs root";
    RegisterBackup backup(Scratch());
    const QString target = folder + "/register.kelbackup";
    EXPECT_FALSE(backup.Write(*source, target));
    EXPECT_TRUE(backup.Error().contains("cannot be written")) << backup.Error().toStdString();
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterBackupFileTest, ::testing::Values(Engine::File),
                         [](const ::testing::TestParamInfo<Engine>&) { return "File"; });

}
