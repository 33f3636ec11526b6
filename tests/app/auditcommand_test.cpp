// The audit trail and backups from the command line, through the program: events listed one a line, a changed trail named with status 1, a backup checked and restored only into an empty register.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef KEL_APP_TEST_DATA
// Used when the build names no data folder: the sample documents are then looked for in the
// current directory.
#define KEL_APP_TEST_DATA "."
#endif

namespace {

// A status of -1 stands until a run fills it in; it is none of the exit codes 0, 1 and 2 that the
// tests expect.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

class AuditCommandTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test's body from running. The two documents copied are why
    // the tests expect two events and two examinations.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(Path("clinic"));
        ASSERT_TRUE(QFile::copy(KEL_APP_TEST_DATA "/patient.kel", Path("clinic/patient.kel")));
        // A name that would split a line if it were printed as it is.
        ASSERT_TRUE(QFile::copy(KEL_APP_TEST_DATA "/golden.kel", Path("clinic/tab\there.kel")));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Runs the program once, to its end. The register stays in the data folder between calls, so
    // calls with the same name for data build on each other, while another name starts with no
    // register at all.
    Outcome Kel(const QStringList& arguments, const QString& data = QStringLiteral("data"))
    {
        QProcess kel;
        // The caller's own KEL_REGISTER must not decide which register is used, and without
        // DISPLAY the commands have to work where there is no X display.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("KEL_REGISTER");
        env.remove("DISPLAY");
        env.insert("XDG_CONFIG_HOME", Path("config"));
        env.insert("XDG_DATA_HOME", Path(data));
        kel.setProcessEnvironment(env);
        kel.start(KEL_PROGRAM, arguments);
        EXPECT_TRUE(kel.waitForFinished(60000));
        return {kel.exitCode(), QString::fromUtf8(kel.readAllStandardOutput()),
                QString::fromUtf8(kel.readAllStandardError())};
    }

    // Removes the folder with its registers when the test object goes, so no test sees another's
    // data.
    QTemporaryDir m_dir;
};

TEST_F(AuditCommandTest, EventsAreListedOneALineAndAChangedRowIsNamed)
{
    ASSERT_EQ(Kel({"--register", Path("clinic")}).status, 0);
    const Outcome listed = Kel({"--audit"});
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    const QStringList lines = listed.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << listed.out.toStdString();
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        // Eight fields mean seven tabs: the tab in the second document's name, printed as it is,
        // would make nine.
        ASSERT_EQ(fields.size(), 8) << line.toStdString();
        EXPECT_EQ(fields[2], "imported");
        EXPECT_EQ(fields[6], "1");
    }
    // The doubled backslash is one in the output: the tab is expected as a backslash and a "t".
    EXPECT_TRUE(listed.out.contains("tab\\there.kel")) << listed.out.toStdString();
    // A search that matches no event ends with status 1, not with an empty success.
    EXPECT_EQ(Kel({"--audit", "nobody-of-that-name"}).status, 1);

    const Outcome intact = Kel({"--audit-verify"});
    EXPECT_EQ(intact.status, 0) << intact.err.toStdString();
    EXPECT_TRUE(intact.out.contains("intact: 2 rows")) << intact.out.toStdString();
    {
        // The block ends the life of the connection and the query before removeDatabase, which Qt
        // requires to be called with neither in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "tamper");
        db.setDatabaseName(Path("data/kel/register.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // The trigger has to go first, or the UPDATE would be refused. One column of row 1 is then
        // changed and the rest left as written, so the check must find it from the row's content.
        ASSERT_TRUE(q.exec("DROP TRIGGER kel_audit_no_update"));
        ASSERT_TRUE(q.exec("UPDATE kel_audit SET os_user = 'someone' WHERE seq = 1"));
        db.close();
    }
    QSqlDatabase::removeDatabase("tamper");
    const Outcome changed = Kel({"--audit-verify"});
    EXPECT_EQ(changed.status, 1);
    EXPECT_TRUE(changed.err.contains("row 1 was changed")) << changed.err.toStdString();
}

TEST_F(AuditCommandTest, ABackupIsCheckedAndRestoredOnlyIntoAnEmptyRegister)
{
    ASSERT_EQ(Kel({"--register", Path("clinic")}).status, 0);
    const QString archive = Path("register.kelbackup");
    const Outcome made = Kel({"--backup", archive});
    ASSERT_EQ(made.status, 0) << made.err.toStdString();
    const Outcome checked = Kel({"--backup-verify", archive});
    EXPECT_EQ(checked.status, 0) << checked.err.toStdString();
    EXPECT_TRUE(checked.out.contains("is whole and restores: 2 examinations")) << checked.out.toStdString();

    // The folder "other" has no register yet, so the restore finds it empty.
    const Outcome restored = Kel({"--restore", archive}, "other");
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    const Outcome listed = Kel({"--audit"}, "other");
    EXPECT_TRUE(listed.out.contains("\tbackup-restored\t")) << listed.out.toStdString();
    // The two import events come over with the backup; the restore's own event is added to them.
    EXPECT_EQ(listed.out.count("\timported\t"), 2) << listed.out.toStdString();
    const Outcome again = Kel({"--restore", archive}, "other");
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains("not empty")) << again.err.toStdString();
    // Status 1 is for a command that was tried and failed, 2 for one called without the argument
    // it needs.
    EXPECT_EQ(Kel({"--backup-verify", Path("nothing-there")}).status, 1);
    EXPECT_EQ(Kel({"--backup"}).status, 2);
}

}
