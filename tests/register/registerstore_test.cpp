// Registering examinations on both engines: new ones and their next versions, the version check between PCs, imports, a server lost in the middle.
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "registerfixture.h"
#include "throwawayserver.h"

#include <QSqlQuery>

#include <thread>

namespace {

using Result = RegisterOutcome::Result;

// Holds the cases that run on both engines; the case that kills the server has a suite of its own,
// so that it can be instantiated for the server alone.
class RegisterStoreTest : public RegisterTest { };

TEST_P(RegisterStoreTest, SavesVersionsAndKnowsEveryVersionAgain)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    const ExamEntry first = Record("Rahimi", "Maryam", "1201", "first bytes");
    const RegisterOutcome added = store.Add(first);
    ASSERT_EQ(added.result, Result::Registered) << added.fault.detail.toStdString();
    EXPECT_EQ(added.exam.version, 1);

    // The same bytes saved again change nothing; new bytes make version 2.
    EXPECT_EQ(store.Update(first, added.exam).result, Result::Unchanged);
    const ExamEntry second = Record("Rahimi", "Maryam", "1201", "second bytes");
    // The base is still version 1 here, because the unchanged save before it did not raise the
    // version.
    const RegisterOutcome updated = store.Update(second, added.exam);
    ASSERT_EQ(updated.result, Result::Registered);
    EXPECT_EQ(updated.exam, (ExamVersion{added.exam.id, 2}));

    // A file of either version opened anywhere is known as this examination.
    RegisterFault fault;
    EXPECT_EQ(store.Find(second.sha256, fault), (ExamVersion{added.exam.id, 2}));
    // An older version's hash gives the number it was saved under, not the current one, so a
    // caller can tell that a file is behind the register.
    EXPECT_EQ(store.Find(first.sha256, fault), (ExamVersion{added.exam.id, 1}));
    // An unknown hash is an empty answer and not a fault, so callers must look at both.
    EXPECT_FALSE(store.Find(RegisterStamp::Sha256("never saved"), fault));
    EXPECT_FALSE(fault);

    RegisterSearch search(*connection);
    EXPECT_EQ(search.Document(added.exam.id, fault), QByteArray("second bytes"));
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination"), 1);
    // Two revisions for three updates and adds: version 1, version 2, and no row for the save that
    // changed nothing.
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_revision"), 2);

    // A document saved before anybody typed a name is registered too.
    ExamEntry nameless;
    nameless.document = "saved at once";
    // An entry built by hand needs its hash set from the document.
    nameless.sha256 = RegisterStamp::Sha256(nameless.document);
    nameless.savedAt = QDateTime::currentDateTimeUtc();
    // The second Add stands in the failure message, which GoogleTest evaluates only when the
    // expectation fails, so a passing run adds this document once.
    EXPECT_EQ(store.Add(nameless).result, Result::Registered) << store.Add(nameless).fault.detail.toStdString();
    // And one whose name runs on (a pasted text): no index refuses it.
    const RegisterOutcome long_ = store.Add(Record(QString(5000, u'ک'), "Long", "1", "long name"));
    // 5000 of these letters are 10000 bytes in UTF-8, far longer than any real name.
    EXPECT_EQ(long_.result, Result::Registered) << long_.fault.detail.toStdString();
}

TEST_P(RegisterStoreTest, AnotherPcsSaveIsNeverReplacedSilently)
{
    // Two connections to one register stand for two PCs, each with its own store.
    auto pcOne = Opened();
    auto pcTwo = Opened();
    RegisterStore one(*pcOne);
    RegisterStore two(*pcTwo);
    const RegisterOutcome opened = one.Add(Record("Karimi", "Ali", "7", "as opened on both PCs"));
    ASSERT_EQ(opened.result, Result::Registered);

    ExamEntry fromOne = Record("Karimi", "Ali", "7", "PC one's change");
    ASSERT_EQ(one.Update(fromOne, opened.exam).result, Result::Registered);

    ExamEntry fromTwo = Record("Karimi", "Ali", "7", "PC two's change");
    fromTwo.host = QStringLiteral("pc-two");
    // PC two still names version 1 as its base while the register is at version 2, so the save is
    // turned down and the outcome carries who saved version 2, and from which host.
    const RegisterOutcome conflict = two.Update(fromTwo, opened.exam);
    ASSERT_EQ(conflict.result, Result::Conflict);
    EXPECT_EQ(conflict.change.current, (ExamVersion{opened.exam.id, 2}));
    EXPECT_EQ(conflict.change.host, QStringLiteral("pc-one"));
    EXPECT_EQ(conflict.change.savedBy, QStringLiteral("sara@pc-one"));
    RegisterFault fault;
    EXPECT_EQ(RegisterSearch(*pcTwo).Document(opened.exam.id, fault), QByteArray("PC one's change"));

    // Replacing is a choice: the version the user was shown.
    const RegisterOutcome replaced = two.Update(fromTwo, conflict.change.current);
    ASSERT_EQ(replaced.result, Result::Registered);
    EXPECT_EQ(replaced.exam.version, 3);
    // Keeping both makes a second examination of the patient.
    fromTwo.document = "PC two's change, kept apart";
    // The hash does not follow the document by itself; left alone, it would still be that of the
    // bytes just saved as version 3.
    fromTwo.sha256 = RegisterStamp::Sha256(fromTwo.document);
    EXPECT_EQ(two.Add(fromTwo).result, Result::Registered);
    EXPECT_EQ(RegisterSearch(*pcOne).Patients("karimi", 10, fault).at(0).examinations, 2);
}

TEST_P(RegisterStoreTest, OfTwoPcsRacingOnOneVersionExactlyOneWins)
{
    auto setup = Opened();
    RegisterStore store(*setup);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // The number changes with the round, so each round has a patient of its own, and the same
        // base bytes must still be registered as new for each.
        const RegisterOutcome base = store.Add(Record("Moradi", "Reza", QString::number(round), "base"));
        ASSERT_EQ(base.result, Result::Registered);
        // Each thread writes only its own slot and the slots are read after both joins, so they
        // need no lock.
        RegisterOutcome outcomes[2];
        std::thread racers[2];
        for (int pc = 0; pc < 2; ++pc) {
            // The loop variable is copied because it moves on while the thread runs; the
            // references stay valid because the threads are joined within the round.
            racers[pc] = std::thread([&, pc] {
                // A Qt database connection may be used only in the thread that made it, so each
                // racer opens its own, under a name unique to the round and PC.
                RegisterConnection connection(m_config, QStringLiteral("racer-%1-%2").arg(round).arg(pc));
                if (connection.Open())
                    return;
                // The racers' bytes differ ("change of PC 1", "change of PC 2"), so the loser
                // cannot pass as a save that changes nothing.
                const QByteArray bytes = QByteArray("change of PC ") + char('1' + pc);
                outcomes[pc] = RegisterStore(connection)
                                   .Update(Record("Moradi", "Reza", QString::number(round), bytes), base.exam);
            });
        }
        for (std::thread& racer : racers)
            racer.join();
        const int wins = int(outcomes[0].result == Result::Registered) + int(outcomes[1].result == Result::Registered);
        const int conflicts = int(outcomes[0].result == Result::Conflict) + int(outcomes[1].result == Result::Conflict);
        EXPECT_EQ(wins, 1) << outcomes[0].fault.detail.toStdString() << outcomes[1].fault.detail.toStdString();
        EXPECT_EQ(conflicts, 1) << outcomes[0].fault.detail.toStdString() << outcomes[1].fault.detail.toStdString();
    }
    // Ten rounds leave two revisions each, the base and the winner's change; a loser's revision
    // would push the count over 20.
    EXPECT_EQ(Count(*setup, "SELECT COUNT(*) FROM kel_revision"), 20);
}

TEST_P(RegisterStoreTest, ImportingTwiceAddsNothing)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    const std::vector<ExamEntry> folder = {
        Record("Ahmadi", "Leila", "1", "one"), Record("Ahmadi", "Leila", "1", "two"),
        Record("Ahmadi", "Leila", "1", "one"), // the same file copied elsewhere
    };
    const std::vector<RegisterOutcome> first = store.ImportAll(folder);
    EXPECT_EQ(first[0].result, Result::Registered);
    EXPECT_EQ(first[1].result, Result::Registered);
    // The third entry repeats the first within one call, so duplicates are found inside a batch as
    // well as against earlier imports.
    EXPECT_EQ(first[2].result, Result::AlreadyThere);
    for (const RegisterOutcome& again : store.ImportAll(folder))
        EXPECT_EQ(again.result, Result::AlreadyThere);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_examination"), 2);
    EXPECT_EQ(Count(*connection, "SELECT COUNT(*) FROM kel_patient"), 1);
}

TEST_P(RegisterStoreTest, ChangingThePatientsNameMovesTheExamination)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    const RegisterOutcome typo = store.Add(Record("Hoseini", "Nasrin", "55", "typed wrongly"));
    ASSERT_EQ(store.Update(Record("Hosseini", "Nasrin", "55", "typed rightly"), typo.exam).result, Result::Registered);
    RegisterFault fault;
    const std::vector<PatientRow> patients = RegisterSearch(*connection).Patients(QString(), 10, fault);
    // The empty search lists everybody, so one row also shows that the misspelt patient, left
    // without examinations, is no longer listed.
    ASSERT_EQ(patients.size(), 1u);
    EXPECT_EQ(patients[0].family, QStringLiteral("Hosseini"));
}

// The server dies between the examination's rows and the commit: nothing of
// the save is in the register, and the next save goes through.
class RegisterServerLossTest : public RegisterTest { };

TEST_P(RegisterServerLossTest, AServerLostInTheMiddleOfASaveLeavesTheRegisterWhole)
{
    auto connection = Opened();
    RegisterStore store(*connection);
    const RegisterOutcome base = store.Add(Record("Nazari", "Omid", "9", "version one"));
    // The hook runs once the rows are written but before the commit. It is cleared after the
    // update so that no later save on this connection kills the server again.
    connection->m_beforeCommit = [] { ASSERT_TRUE(Server()->Kill()) << Server()->Error().toStdString(); };
    const RegisterOutcome lost = store.Update(Record("Nazari", "Omid", "9", "version two"), base.exam);
    connection->m_beforeCommit = nullptr;
    EXPECT_EQ(lost.result, Result::Failed);
    EXPECT_EQ(lost.fault.kind, RegisterFault::Kind::Unreachable) << lost.fault.detail.toStdString();

    ASSERT_TRUE(Server()->Start()) << Server()->Error().toStdString();
    auto again = Opened();
    // Still version 1 with a single revision: the uncommitted rows went with the lost transaction.
    EXPECT_EQ(Count(*again, "SELECT version FROM kel_examination"), 1);
    EXPECT_EQ(Count(*again, "SELECT COUNT(*) FROM kel_revision"), 1);
    // The base from before the loss is accepted because version 1 is still the current one; a
    // half-kept save would make this a conflict.
    EXPECT_EQ(RegisterStore(*again).Update(Record("Nazari", "Omid", "9", "version two"), base.exam).result,
              Result::Registered);
}

KEL_ON_BOTH_ENGINES(RegisterStoreTest);
INSTANTIATE_TEST_SUITE_P(Engines, RegisterServerLossTest, ::testing::Values(Engine::Server),
                         [](const auto&) { return std::string("Server"); });

}
