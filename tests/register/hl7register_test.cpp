// The hospital link's outbox and worklist in the register, on both engines: each result sent once by the clinic's PCs together, nothing lost moving from this PC's files, orders shared.
#include "registerfixture.h"

#include "exchange/hospitalstores.h"
#include "exchange/registeroutbox.h"
#include "exchange/registerworklist.h"
#include "hl7/fileoutbox.h"
#include "hl7/fileworklist.h"
#include "hl7/outboxsender.h"
#include "mllppeer.h"

#include <QSqlQuery>

#include <thread>

namespace {

// The time limit for sending in milliseconds, given alike to the outboxes and to SendPending().
constexpr int kSendMs = 3000;

// Builds an entry that is hard to store: the label has a dash outside ASCII, and the message has
// carriage returns and control bytes. The id is both the entry's key and the message's control id
// (MSH-10). The state is left at its default, which the tests expect to be Waiting.
Hl7::OutboxEntry Entry(const QString& id, const QString& examination)
{
    Hl7::OutboxEntry e;
    e.controlId = id;
    e.examination = examination;
    e.label = QStringLiteral("Doe, Jo (77) — Doe Jo.kel");
    e.created = QDateTime::currentDateTime();
    e.message = "MSH|^~\\&|Kel|Clinic|ENGINE|HOSP|20270105||ORU^R01^ORU_R01|" + id.toUtf8()
        + "|P|2.5.1|||||UNICODE UTF-8\rPID|1||77^^^HOSP^MR||Doe^Jo\rOBX|1|ED|||^AP^PDF^Base64^\x01\x02\r";
    return e;
}

// An endpoint on this machine, for the test receiver's port; other fields keep their defaults.
Mllp::Endpoint At(quint16 port)
{
    Mllp::Endpoint endpoint;
    endpoint.host = QStringLiteral("127.0.0.1");
    endpoint.port = port;
    return endpoint;
}

// Leaves the event's kind at its default, which the worklist takes as new orders; a test that
// wants a cancellation changes kind afterwards. The patient stands both in the order and in the
// event itself.
Hl7::IncomingEvent NewOrder(const QString& placer, const QString& number, const QString& family)
{
    Hl7::IncomingEvent event;
    Hl7::WorkOrder order;
    order.placer = placer;
    order.ordered = QStringLiteral("20270105");
    order.referrer = {QStringLiteral("D1"), QStringLiteral("Rahimi"), QStringLiteral("Sara")};
    order.patient = {
        number, QStringLiteral("HOSP"), family, QStringLiteral("Jo"), QStringLiteral("F"), QStringLiteral("19800101")};
    event.orders.push_back(order);
    event.patient = order.patient;
    return event;
}

// Both engines run the same tests. Where several PCs are meant, each has a connection of its own
// to one register, so what they agree on must go through the database.
class Hl7RegisterTest : public RegisterTest { };

TEST_P(Hl7RegisterTest, AnEntryIsKeptWholeAndOncePerExamination)
{
    auto connection = Opened();
    RegisterOutbox outbox(*connection, kSendMs);
    bool added = false;
    QString why;
    const Hl7::OutboxEntry first = Entry(QStringLiteral("K1"), QStringLiteral("exam-a"));
    ASSERT_TRUE(outbox.AddOnce(first, added, why)) << why.toStdString();
    EXPECT_TRUE(added);
    // The examination decides, not the control id: K2 is not stored, and the entry already held,
    // K1, is handed back with added set to false.
    const std::optional<Hl7::OutboxEntry> again =
        outbox.AddOnce(Entry(QStringLiteral("K2"), QStringLiteral("exam-a")), added, why);
    ASSERT_TRUE(again);
    EXPECT_FALSE(added);
    EXPECT_EQ(again->controlId, QStringLiteral("K1"));

    const std::vector<Hl7::OutboxEntry> entries = outbox.Entries(why);
    ASSERT_EQ(entries.size(), 1u) << why.toStdString();
    EXPECT_EQ(entries[0].message, first.message);
    EXPECT_EQ(entries[0].label, first.label);
    EXPECT_EQ(entries[0].state, Hl7::OutboxEntry::State::Waiting);

    // Acknowledged stays acknowledged; discarded stays discarded.
    Hl7::OutboxEntry sent = entries[0];
    sent.state = Hl7::OutboxEntry::State::Sent;
    ASSERT_TRUE(outbox.NoteOutcome(sent, why));
    Hl7::OutboxEntry late = sent;
    late.state = Hl7::OutboxEntry::State::Failed;
    late.reason = QStringLiteral("no answer within the deadline");
    // Put() and NoteOutcome() both report success here without changing the entry. A failure that
    // comes in after the acknowledgement must not set the entry back, or the result would go out
    // twice.
    ASSERT_TRUE(outbox.Put(late, why));
    ASSERT_TRUE(outbox.NoteOutcome(late, why));
    EXPECT_EQ(outbox.Entries(why).at(0).state, Hl7::OutboxEntry::State::Sent);
    // A month after it went, its message goes; its entry stays, so the examination is not sent again.
    QSqlQuery q(connection->Database());
    // Ages the entry by hand; the Claim() that follows is the call that empties old messages, so
    // it has to come after this.
    ASSERT_TRUE(connection->Exec(q, QStringLiteral("UPDATE kel_hl7_outbox SET last_try = ?"),
                                 {QStringLiteral("2026-11-01T00:00:00.000Z")}));
    ASSERT_TRUE(outbox.Claim(why));
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT COUNT(*) FROM kel_hl7_outbox WHERE length(message) = 0")), 1);
    // K1's row still holds the examination although its message is gone, so K3 is turned away like
    // K2 before it.
    EXPECT_FALSE(
        outbox.AddOnce(Entry(QStringLiteral("K3"), QStringLiteral("exam-a")), added, why)->controlId.isEmpty());
    EXPECT_FALSE(added);
    ASSERT_TRUE(outbox.Remove(QStringLiteral("K1"), why));
    // An outcome may arrive after the entry was removed. It is accepted without an error and must
    // not bring the entry back.
    ASSERT_TRUE(outbox.NoteOutcome(sent, why));
    EXPECT_TRUE(outbox.Entries(why).empty());
}

TEST_P(Hl7RegisterTest, AClaimKeepsOtherSendersOutUntilItRunsOut)
{
    // Two connections to one register, standing for two PCs.
    auto one = Opened();
    auto two = Opened();
    RegisterOutbox first(*one, kSendMs), second(*two, kSendMs);
    bool added = false;
    QString why;
    ASSERT_TRUE(first.AddOnce(Entry(QStringLiteral("C1"), QStringLiteral("exam-c")), added, why));
    Hl7::OutboxEntry entry;
    EXPECT_EQ(first.TakeForSending(QStringLiteral("C1"), entry, why), Hl7::Outbox::Take::Taken) << why.toStdString();
    EXPECT_EQ(entry.controlId, QStringLiteral("C1"));
    // Busy means that another sender holds the entry for now. Done means that there is nothing to
    // send: the id is unknown, as in the next line, or the entry has been sent, as at the end of
    // this test.
    EXPECT_EQ(second.TakeForSending(QStringLiteral("C1"), entry, why), Hl7::Outbox::Take::Busy);
    EXPECT_EQ(second.TakeForSending(QStringLiteral("none"), entry, why), Hl7::Outbox::Take::Done);

    // The first sender died: its claim runs out by the register's clock.
    QSqlQuery q(two->Database());
    // Moves the end of the claim into the past, so the test need not wait for it to run out.
    ASSERT_TRUE(two->Exec(q, QStringLiteral("UPDATE kel_hl7_outbox SET claimed_until = ?"),
                          {QStringLiteral("2000-01-01T00:00:00.000Z")}));
    EXPECT_EQ(second.TakeForSending(QStringLiteral("C1"), entry, why), Hl7::Outbox::Take::Taken);
    entry.state = Hl7::OutboxEntry::State::Sent;
    ASSERT_TRUE(second.NoteOutcome(entry, why));
    // The first sender, whose claim was lost, is told Done and so does not send what the second
    // has delivered.
    EXPECT_EQ(first.TakeForSending(QStringLiteral("C1"), entry, why), Hl7::Outbox::Take::Done);
}

// Two PCs work the same outbox at once: every result reaches the receiver once.
TEST_P(Hl7RegisterTest, TwoSendersDeliverEachResultOnce)
{
    constexpr int kEntries = 20;
    {
        auto connection = Opened();
        RegisterOutbox outbox(*connection, kSendMs);
        for (int i = 0; i < kEntries; ++i) {
            bool added = false;
            QString why;
            ASSERT_TRUE(
                outbox.AddOnce(Entry(QStringLiteral("R%1").arg(i), QStringLiteral("exam-%1").arg(i)), added, why))
                << why.toStdString();
        }
    }
    TestReceiver receiver;
    // Sized before the threads start: each writes only its own element, so no lock is needed and
    // the vector does not move.
    std::vector<Hl7::SendReport> reports(2);
    std::vector<std::thread> senders;
    for (int s = 0; s < 2; ++s) {
        // s is captured by value because the loop changes it while the threads run; the rest is
        // shared by reference and outlives them through the join below.
        senders.emplace_back([&, s] {
            // Connected inside the thread, since Qt allows a database connection to be used only
            // from the thread that made it.
            auto connection = Connect();
            RegisterOutbox outbox(*connection, kSendMs);
            reports[s] = Hl7::SendPending(
                outbox, [&] { return Mllp::TcpConnection(At(receiver.Port())); }, kSendMs);
        });
    }
    for (std::thread& sender : senders)
        sender.join();
    QStringList received = receiver.Received();
    // Counted with and without duplicates, as one count could hide a fault: 19 different results
    // with one of them sent twice also make 20.
    EXPECT_EQ(received.size(), kEntries) << received.join(u' ').toStdString();
    received.removeDuplicates();
    EXPECT_EQ(received.size(), kEntries);
    // How the 20 are shared out between the two is left open; one sender may have had them all.
    EXPECT_EQ(reports[0].sent + reports[1].sent, kEntries);
    auto connection = Opened();
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT COUNT(*) FROM kel_hl7_outbox WHERE state = 'sent'")), kEntries);
}

TEST_P(Hl7RegisterTest, ThisPcsWaitingResultsMoveIntoTheRegister)
{
    QTemporaryDir files;
    Hl7::FileOutbox local(files.filePath(QStringLiteral("outbox")));
    QString why;
    ASSERT_TRUE(local.Put(Entry(QStringLiteral("F1"), QStringLiteral("exam-f1")), why));
    ASSERT_TRUE(local.Put(Entry(QStringLiteral("F2"), QStringLiteral("exam-shared")), why));
    auto connection = Opened();
    RegisterOutbox outbox(*connection, kSendMs);
    bool added = false;
    ASSERT_TRUE(outbox.AddOnce(Entry(QStringLiteral("S1"), QStringLiteral("exam-shared")), added, why));

    // F1 moves and is counted. F2 is for an examination the register already holds as S1, so it is
    // not counted, yet it leaves the local files as well.
    EXPECT_EQ(outbox.TakeOver(local, why), 1) << why.toStdString();
    EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    EXPECT_TRUE(local.Entries(why).empty());
    QStringList ids;
    for (const Hl7::OutboxEntry& e : outbox.Entries(why))
        ids << e.controlId;
    // Sorted, so the test does not depend on the order in which the entries come back.
    ids.sort();
    EXPECT_EQ(ids, QStringList({QStringLiteral("F1"), QStringLiteral("S1")}));
}

TEST_P(Hl7RegisterTest, TheWorklistTakesOrdersAndTheirLife)
{
    auto connection = Opened();
    RegisterWorklist worklist(*connection);
    QString why;
    const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(worklist.Apply(NewOrder(QStringLiteral("P1"), QStringLiteral("77"), QStringLiteral("Doe")), now, why))
        << why.toStdString();
    ASSERT_TRUE(worklist.Apply(NewOrder(QStringLiteral("P2"), QStringLiteral("78"), QStringLiteral("Roe")), now, why));
    Hl7::IncomingEvent demographics;
    demographics.kind = Hl7::IncomingEvent::Kind::Demographics;
    // The same number, 77, with a new family name, and a given name made of HL7's own separators,
    // which must come back from the register as plain text.
    demographics.patient = {QStringLiteral("77"),        QStringLiteral("HOSP"),
                            QStringLiteral("Doe-Smith"), QStringLiteral("Jo | ^ & ~ \\"),
                            QStringLiteral("F"),         QStringLiteral("19800101")};
    ASSERT_TRUE(worklist.Apply(demographics, now, why));
    Hl7::IncomingEvent cancel = NewOrder(QStringLiteral("P2"), QStringLiteral("78"), QStringLiteral("Roe"));
    cancel.kind = Hl7::IncomingEvent::Kind::CancelledOrders;
    ASSERT_TRUE(worklist.Apply(cancel, now, why));

    std::vector<Hl7::WorklistOrder> orders = worklist.Orders(why);
    // P2 was cancelled, so only P1 is left, now with the patient's new names.
    ASSERT_EQ(orders.size(), 1u) << why.toStdString();
    EXPECT_EQ(orders[0].order.patient.name, QStringLiteral("Jo | ^ & ~ \\"));
    // New demographics change the patient only; the referrer must still be the one that came with
    // the order.
    EXPECT_EQ(orders[0].order.ReferrerName(), NewOrder({}, {}, {}).orders[0].ReferrerName());
    const QString key = orders[0].Key();
    ASSERT_TRUE(worklist.Start(key, QStringLiteral("2027-01-05"), why));
    // Looks the started order up by patient number and date, the date being the one given to
    // Start().
    EXPECT_TRUE(worklist.StartedFor(QStringLiteral("77"), QStringLiteral("2027-01-05"), why));
    ASSERT_TRUE(worklist.Finish(key, why));
    // A finished order is no longer open but stays in the full list, so the two calls differ from
    // here on.
    EXPECT_TRUE(worklist.OpenOrders(why).empty());
    EXPECT_EQ(worklist.Orders(why).size(), 1u);
}

// Orders arriving at two PCs at once: neither PC's write loses the other's.
TEST_P(Hl7RegisterTest, OrdersTakenOnTwoPcsAtOnceAreAllKept)
{
    constexpr int kOrders = 15;
    {
        // Opened once and closed again before the threads start, so neither of them is the first
        // to open the register.
        auto made = Opened();
    }
    std::vector<std::thread> pcs;
    // Both threads add to it, hence atomic. Each failed Apply() counts as 1, and the sum is
    // checked on the main thread.
    std::atomic<int> failed{0};
    for (int pc = 0; pc < 2; ++pc) {
        pcs.emplace_back([&, pc] {
            auto connection = Connect();
            RegisterWorklist worklist(*connection);
            for (int i = 0; i < kOrders; ++i) {
                QString why;
                // The placer numbers run from PC0-0 to PC1-14, all different, so 30 rows are due
                // and a smaller count means a lost write.
                const QString placer = QStringLiteral("PC%1-%2").arg(pc).arg(i);
                failed +=
                    !worklist.Apply(NewOrder(placer, placer, QStringLiteral("Doe")), QDateTime::currentDateTime(), why);
            }
        });
    }
    for (std::thread& pc : pcs)
        pc.join();
    EXPECT_EQ(failed, 0);
    auto connection = Opened();
    EXPECT_EQ(Count(*connection, QStringLiteral("SELECT COUNT(*) FROM kel_hl7_worklist")), 2 * kOrders);

    // This PC's file worklist moves in once, an order the register has already not twice.
    QTemporaryDir files;
    Hl7::FileWorklist local(files.filePath(QStringLiteral("worklist.json")));
    QString why;
    ASSERT_TRUE(local.Apply(NewOrder(QStringLiteral("PC0-0"), QStringLiteral("PC0-0"), QStringLiteral("Doe")),
                            QDateTime::currentDateTime(), why));
    ASSERT_TRUE(local.Apply(NewOrder(QStringLiteral("LOCAL"), QStringLiteral("9"), QStringLiteral("Poe")),
                            QDateTime::currentDateTime(), why));
    RegisterWorklist worklist(*connection);
    ASSERT_TRUE(worklist.TakeOver(local, why)) << why.toStdString();
    // 30 orders from the two PCs and LOCAL make 31; PC0-0 from the file was there already.
    EXPECT_EQ(worklist.Orders(why).size(), size_t(2 * kOrders + 1));
}

// The register going away during a change: the result is kept in this PC's files instead, never lost.
TEST_P(Hl7RegisterTest, AResultIsKeptInThisPcsFilesWhenTheRegisterGoesAway)
{
    QTemporaryDir data;
    // The name given here is that of the database connection, by which the test closes it further
    // down.
    HospitalStores stores(data.path(), m_config, QStringLiteral("stores-test"), kSendMs);
    ASSERT_TRUE(stores.InRegister()) << stores.RegisterProblem().toStdString();
    std::vector<Hl7::Outbox*> tried;
    // Keep() calls this with a store and takes false as not kept. The first call gets the
    // register's outbox, breaks the connection and fails; the second must get the file outbox,
    // where the result is put. The addresses collected in tried show which store was asked, and in
    // what order.
    const bool kept = stores.Keep([&](Hl7::Outbox& outbox, Hl7::Worklist&) {
        tried.push_back(&outbox);
        if (tried.size() == 1) {
            // false keeps Qt from opening the connection again while looking it up.
            QSqlDatabase::database(QStringLiteral("stores-test"), false).close();
            return false;
        }
        QString why;
        return outbox.Put(Entry(QStringLiteral("G1"), QStringLiteral("exam-g")), why);
    });
    EXPECT_TRUE(kept);
    ASSERT_EQ(tried.size(), 2u);
    EXPECT_EQ(tried[1], &stores.FileOutbox());
    EXPECT_FALSE(stores.InRegister()) << "asked again only after a while";
    QString why;
    EXPECT_EQ(stores.FileOutbox().Entries(why).size(), 1u);

    // A register that is not there at all: the files from the start.
    RegisterConfig nowhere = m_config;
    nowhere.engine = RegisterConfig::Engine::Server;
    nowhere.host = QStringLiteral("127.0.0.1");
    // Nothing is expected to listen on port 1 of this machine, so the connection fails.
    nowhere.port = 1;
    HospitalStores away(data.path(), nowhere, QStringLiteral("stores-away"), kSendMs);
    // Compares addresses: the outbox in use is the file outbox itself, not a copy of it.
    EXPECT_EQ(&away.Outbox(), &away.FileOutbox());
    EXPECT_FALSE(away.RegisterProblem().isEmpty());
}

KEL_ON_BOTH_ENGINES(Hl7RegisterTest);

}
