// The audit trail: every registration leaves a chained row, and a changed, removed, inserted or rewritten row is named.
#include "registerfixture.h"

#include "register/auditchain.h"
#include "register/audittrail.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "throwawayserver.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

using Kind = AuditEvent::Kind;

// Runs against a register on either engine. FillTrail() makes a known trail of four rows, Tamper()
// changes it behind the program's back, and Verify() gives the check's verdict on what is left.
class AuditTrailTest : public RegisterTest {
protected:
    // Three saves of one examination and one import: four rows.
    void FillTrail(RegisterConnection& connection)
    {
        RegisterStore store(connection);
        ExamEntry first = Record("Karimi", "Sara", "17", "first");
        const RegisterOutcome added = store.Add(first);
        ASSERT_EQ(added.result, RegisterOutcome::Result::Registered) << added.fault.detail.toStdString();
        // Each update is handed the exam that the save before it returned, which makes the three
        // saves versions 1, 2 and 3 of one examination. The import is for another patient and adds
        // the fourth row.
        const RegisterOutcome second = store.Update(Record("Karimi", "Sara", "17", "second"), added.exam);
        ASSERT_EQ(second.result, RegisterOutcome::Result::Registered);
        ASSERT_EQ(store.Update(Record("Karimi", "Sara", "17", "third"), second.exam).result,
                  RegisterOutcome::Result::Registered);
        ASSERT_EQ(store.Import(Record("Rezaei", "Ali", "18", "found")).result, RegisterOutcome::Result::Registered);
    }

    // Runs a statement past the engine's refusal to change the trail, as
    // someone with the database in hand can (the file's owner, the server's superuser).
    void Tamper(RegisterConnection& connection, const QString& sql)
    {
        QSqlQuery q(connection.Database());
        // PostgreSQL can switch a table's triggers off; SQLite has no such statement, so there the
        // two triggers are dropped by name. Either way this comes first, or the triggers would
        // refuse the statement under test.
        const bool server = GetParam() == Engine::Server;
        const QStringList before = server
            ? QStringList{"ALTER TABLE kel_audit DISABLE TRIGGER USER"}
            : QStringList{"DROP TRIGGER kel_audit_no_update", "DROP TRIGGER kel_audit_no_delete"};
        for (const QString& statement : before)
            ASSERT_TRUE(q.exec(statement)) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }

    void FreshRegister()
    {
        // Static, so the number goes on counting across tests and each file case gets a directory
        // not used before: case-1, case-2 and so on. Call this before Opened(), which is to find
        // the new settings.
        static int cases;
        if (GetParam() == Engine::File) {
            m_config.file = m_dir.filePath(QStringLiteral("case-%1/register.sqlite").arg(++cases));
        } else {
            SetUp();
        }
    }

    // Keeps two kinds of failure apart: a fault means the trail could not be checked and fails the
    // test here, while a broken chain comes back in the verdict for the caller to judge. Without
    // anchors, the rows are held only against what the register itself keeps.
    AuditChain::Verdict Verify(RegisterConnection& connection, std::span<const AuditChain::Mark> anchors = {})
    {
        RegisterFault fault;
        const AuditChain::Verdict verdict = AuditTrail(connection).Verify(anchors, fault);
        EXPECT_FALSE(fault) << fault.detail.toStdString();
        return verdict;
    }
};

TEST_P(AuditTrailTest, EveryVersionWrittenLeavesAChainedRowWithWhoAndWhat)
{
    auto connection = Opened();
    FillTrail(*connection);
    std::vector<AuditRow> rows;
    AuditChain::Mark head;
    ASSERT_TRUE(AuditTrail(*connection).ReadAll(rows, head));
    ASSERT_EQ(rows.size(), 4u);
    // A new version of a known examination is logged as Registered too; only the import has a kind
    // of its own.
    const Kind kinds[] = {Kind::Registered, Kind::Registered, Kind::Registered, Kind::Imported};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].seq, qint64(i + 1));
        EXPECT_EQ(rows[i].event.kind, kinds[i]);
        EXPECT_EQ(rows[i].event.osUser, "sara");
        EXPECT_EQ(rows[i].event.host, "pc-one");
        // This is the chain: the first row has no predecessor and an empty prevHash, and each
        // later row repeats the hash of the row before it.
        EXPECT_EQ(rows[i].prevHash, i == 0 ? QString() : rows[i - 1].hash);
    }
    EXPECT_EQ(rows[2].event.version, 3);
    EXPECT_EQ(rows[2].event.examinationId, rows[0].event.examinationId);
    EXPECT_EQ(rows[2].event.sha256, RegisterStamp::Sha256("third"));
    // Compares two truths: the role is empty on the file engine, which has no database users, and
    // filled on the server.
    EXPECT_EQ(rows[0].dbRole.isEmpty(), GetParam() == Engine::File);
    // The head is a mark of the last row's number and hash. It lets the check miss a row at the
    // end, where no later row is left to show the gap.
    EXPECT_EQ(head.seq, 4);
    EXPECT_EQ(head.hash, rows[3].hash);
    const AuditChain::Verdict verdict = Verify(*connection);
    EXPECT_TRUE(verdict.intact) << verdict.reason.toStdString();
    EXPECT_EQ(verdict.rows, 4);
}

TEST_P(AuditTrailTest, TheEngineRefusesToChangeOrRemoveARow)
{
    auto connection = Opened();
    FillTrail(*connection);
    QSqlQuery q(connection->Database());
    for (const char* sql :
         {"UPDATE kel_audit SET target = 'elsewhere' WHERE seq = 2", "DELETE FROM kel_audit WHERE seq = 4"}) {
        EXPECT_FALSE(q.exec(sql)) << sql;
        // The text is checked as well, so a statement that fails for another reason, such as a
        // wrong column name, does not pass for a refusal.
        EXPECT_TRUE(q.lastError().text().contains("the audit trail is kept as written"))
            << q.lastError().text().toStdString();
    }
    // Asked on the server only: SQLite has no TRUNCATE, so its failure there would prove nothing
    // about the trail.
    if (GetParam() == Engine::Server) {
        EXPECT_FALSE(q.exec("TRUNCATE kel_audit"));
    }
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_audit"), 4);
}

// One way of tampering and the answer due for it: firstBad is the seq of the first row at fault,
// and reason is how the verdict's text must begin.
struct TamperCase {
    const char* what;
    const char* sql;
    qint64 firstBad;
    const char* reason;
};

// Adds nothing to its base, but gives the tampering cases a suite of their own; the tests of
// AuditTrailTest are not repeated in it.
class AuditTamperTest : public AuditTrailTest { };

TEST_P(AuditTamperTest, TheCheckNamesTheFirstRowChangedRemovedOrInserted)
{
    // Without row 3, rows 1, 2 and 4 remain and the numbering has a gap. Without row 4, rows 1 to
    // 3 still chain, and only the head at 4 tells. The inserted row 5 copies row 4 and carries its
    // hash in both hash columns, so it seems to follow on, but it lies past the head.
    const TamperCase cases[] = {
        {"changed", "UPDATE kel_audit SET os_user = 'mallory' WHERE seq = 2", 2, "row 2 was changed"},
        {"removed", "DELETE FROM kel_audit WHERE seq = 3", 3, "row 3 was removed"},
        {"removed last", "DELETE FROM kel_audit WHERE seq = 4", 4, "row 4 was removed"},
        {"inserted",
         "INSERT INTO kel_audit SELECT 5, at, os_user, host, db_role, event, examination_id, version,"
         " sha256, target, detail, kel_version, hash, hash FROM kel_audit WHERE seq = 4",
         5, "row 5 was inserted"},
    };
    for (const TamperCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRegister(); // a register of its own for each case
        auto connection = Opened();
        FillTrail(*connection);
        Tamper(*connection, QString::fromLatin1(c.sql));
        const AuditChain::Verdict verdict = Verify(*connection);
        EXPECT_FALSE(verdict.intact);
        EXPECT_EQ(verdict.firstBad, c.firstBad) << verdict.reason.toStdString();
        EXPECT_TRUE(verdict.reason.startsWith(QLatin1String(c.reason))) << verdict.reason.toStdString();
    }
}

// A TEST_P runs only where its suite is instantiated, so a derived fixture needs a line of its own
// besides that of its base.
KEL_ON_BOTH_ENGINES(AuditTrailTest);
KEL_ON_BOTH_ENGINES(AuditTamperTest);

// A rewritten chain is consistent in itself; only a mark kept elsewhere shows it.
TEST(AuditChainTest, ARewrittenChainIsFoundByAnAnchorKeptOutsideTheRegister)
{
    std::vector<AuditRow> rows(3);
    QString previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].seq = qint64(i + 1);
        rows[i].event.at = QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
        rows[i].event.target = QStringLiteral("/exams/%1.kel").arg(i);
        // HashOf() is given the whole row, so the fields and prevHash are set before it is called.
        rows[i].prevHash = previous;
        previous = rows[i].hash = AuditChain::HashOf(rows[i]);
    }
    // Row 2's mark from before the rewriting, held outside the rows as a copy, so the changes
    // below do not reach it.
    const AuditChain::Mark anchor{2, rows[1].hash};
    EXPECT_TRUE(AuditChain::Verify(rows, {3, rows[2].hash}, std::span(&anchor, 1)).intact);

    rows[1].event.target = QStringLiteral("/exams/other.kel");
    previous = rows[0].hash;
    // Rehashes from the changed row to the end: row 2 links to the untouched row 1, and row 3 to
    // the new row 2. Stopping after row 2 would leave row 3 with an old prevHash, and the chain
    // would give itself away.
    for (size_t i = 1; i < rows.size(); ++i) {
        rows[i].prevHash = previous;
        previous = rows[i].hash = AuditChain::HashOf(rows[i]);
    }
    const AuditChain::Mark head{3, rows[2].hash};
    EXPECT_TRUE(AuditChain::Verify(rows, head).intact);
    const AuditChain::Verdict verdict = AuditChain::Verify(rows, head, std::span(&anchor, 1));
    EXPECT_FALSE(verdict.intact);
    // Row 2 is the first that can be named: the anchor holds its old hash, and nothing is known
    // from outside about row 1.
    EXPECT_EQ(verdict.firstBad, 2);
}

}

namespace {

// The PCs' role of the server set-up in docs/audit-and-backup.md: it saves
// examinations and adds to the trail, and may neither change nor remove a row.
class AuditRoleTest : public AuditTrailTest { };

TEST_P(AuditRoleTest, ThePcsRoleAddsToTheTrailButMayNotChangeOrRemoveIt)
{
    // The owner comes first, because the grants below name tables that must exist by then.
    auto owner = Opened();
    FillTrail(*owner);
    ThrowawayServer* server = Server();
    ASSERT_TRUE(server->CreateUser("kel_pc", "pc-password")) << server->Error().toStdString();
    // The trail itself gets no UPDATE or DELETE. Its head needs UPDATE, since it moves on with
    // each row added; without that grant the PC's save could not be completed.
    for (const char* grant :
         {"GRANT SELECT, INSERT, UPDATE, DELETE ON kel_patient, kel_examination, kel_revision TO kel_pc",
          "GRANT SELECT, INSERT ON kel_audit TO kel_pc", "GRANT SELECT, UPDATE ON kel_audit_head TO kel_pc",
          "GRANT SELECT ON kel_schema TO kel_pc"})
        ASSERT_TRUE(server->Sql(grant, m_config.database)) << server->Error().toStdString();
    RegisterConfig pc;
    QString error;
    ASSERT_TRUE(
        RegisterSettings::ParseConnectionString(server->ConnectionString(m_config.database, "kel_pc"), pc, error));
    pc.password = "pc-password";
    RegisterConnection connection(pc, "kel-pc");
    ASSERT_FALSE(connection.Open());
    EXPECT_EQ(RegisterStore(connection).Add(Record("Ahmadi", "Reza", "30", "pc's save")).result,
              RegisterOutcome::Result::Registered);
    QSqlQuery q(connection.Database());
    // The last statement is the one Tamper() starts with on the server. PostgreSQL leaves it to
    // the table's owner, hence the second wording accepted below.
    for (const char* sql : {"UPDATE kel_audit SET target = '' WHERE seq = 1", "DELETE FROM kel_audit WHERE seq = 1",
                            "TRUNCATE kel_audit", "ALTER TABLE kel_audit DISABLE TRIGGER USER"}) {
        EXPECT_FALSE(q.exec(sql)) << sql;
        EXPECT_TRUE(q.lastError().text().contains("permission denied")
                    || q.lastError().text().contains("must be owner"))
            << q.lastError().text().toStdString();
    }
    const AuditChain::Verdict verdict = Verify(connection);
    EXPECT_TRUE(verdict.intact) << verdict.reason.toStdString();
    // The owner's four rows and the one from the PC's save.
    EXPECT_EQ(verdict.rows, 5);
}

// Server only, since SQLite has neither roles nor grants.
INSTANTIATE_TEST_SUITE_P(Engines, AuditRoleTest, ::testing::Values(Engine::Server),
                         [](const ::testing::TestParamInfo<Engine>&) { return "Server"; });

}
