// Results taken to a real MLLP receiver that accepts, refuses, drops the connection or stays silent; the outbox keeps what is not acknowledged and delivers it once.
#include "hl7/fileoutbox.h"
#include "hl7/outboxsender.h"
#include "hl7/resultsender.h"
#include "mllppeer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Message(const QString& id)
{
    // The id is placed in MSH-10, the message control ID, by which an HL7 acknowledgement names
    // the message it answers. Segments end in a carriage return alone, as HL7 requires.
    return "MSH|^~\\&|Kel|Clinic|ENGINE|HOSP|20270105||ORU^R01^ORU_R01|" + id.toUtf8()
        + "|P|2.5.1|||||UNICODE UTF-8\rPID|1||77^^^HOSP^MR||Doe^Jo\r";
}

Mllp::Endpoint At(quint16 port)
{
    Mllp::Endpoint endpoint;
    endpoint.host = QStringLiteral("127.0.0.1");
    endpoint.port = port;
    return endpoint;
}

Hl7::Delivery DeliverTo(quint16 port, const QString& id, int deadlineMs = 2000)
{
    // The id is passed beside the message that already contains it, so the two must agree.
    return Hl7::Deliver(*Mllp::TcpConnection(At(port)), Message(id), id, deadlineMs);
}

TEST(Delivery, TheReceiversAnswerDecides)
{
    TestReceiver receiver;
    EXPECT_TRUE(DeliverTo(receiver.Port(), QStringLiteral("ID1")).acknowledged);
    // value(0) yields an empty array if nothing arrived, so the test then fails on the comparison
    // instead of on an index out of range.
    EXPECT_EQ(receiver.Messages().value(0), Message(QStringLiteral("ID1")));

    receiver.SetMode(TestReceiver::Mode::Refuse);
    Hl7::Delivery refused = DeliverTo(receiver.Port(), QStringLiteral("ID2"));
    EXPECT_FALSE(refused.acknowledged);
    // AE is HL7's acknowledgement code for an application error; the reason has to carry the code
    // and the receiver's own texts.
    EXPECT_TRUE(refused.why.contains("AE")) << refused.why.toStdString();
    EXPECT_TRUE(refused.why.contains("Unknown patient"));
    // The ampersand is HL7's subcomponent separator, yet it must appear in the reason as ordinary
    // text.
    EXPECT_TRUE(refused.why.contains("Patient number unknown in & register"));

    receiver.SetMode(TestReceiver::Mode::Drop);
    EXPECT_TRUE(DeliverTo(receiver.Port(), QStringLiteral("ID3")).why.contains("closed"));

    receiver.SetMode(TestReceiver::Mode::Silent);
    QElapsedTimer timer;
    timer.start();
    // The deadline is 500 ms instead of the default 2000, so finishing in under 2000 ms shows that
    // the caller's value is the one obeyed.
    const Hl7::Delivery silent = DeliverTo(receiver.Port(), QStringLiteral("ID4"), 500);
    EXPECT_FALSE(silent.acknowledged);
    EXPECT_TRUE(silent.why.contains("deadline")) << silent.why.toStdString();
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(Delivery, NoReceiverIsAFailure)
{
    quint16 port = 0;
    {
        // The receiver closes with this block, which leaves a port number that was just in use and
        // now has no listener.
        TestReceiver gone;
        port = gone.Port();
    }
    const Hl7::Delivery d = DeliverTo(port, QStringLiteral("ID1"));
    EXPECT_FALSE(d.acknowledged);
    EXPECT_TRUE(d.why.contains("no connection")) << d.why.toStdString();
    // A URL needs an MLLP scheme and an explicit port; mllps also turns TLS on.
    EXPECT_FALSE(Mllp::Endpoint::FromUrl(QStringLiteral("http://host:1")));
    EXPECT_FALSE(Mllp::Endpoint::FromUrl(QStringLiteral("mllp://host")));
    EXPECT_TRUE(Mllp::Endpoint::FromUrl(QStringLiteral("mllps://engine.example:2575"))->tls);
}

Hl7::OutboxEntry Entry(const QString& id, const QString& examination)
{
    Hl7::OutboxEntry e;
    e.controlId = id;
    e.examination = examination;
    e.label = QStringLiteral("Doe, Jo");
    e.created = QDateTime::currentDateTime();
    e.message = Message(id);
    return e;
}

TEST(Outbox, ExactlyOneDeliveryPerExaminationAcrossRetriesAndRestarts)
{
    QTemporaryDir dir;
    TestReceiver receiver;
    const auto connect = [&] { return Mllp::TcpConnection(At(receiver.Port())); };
    QString why;
    bool added = false;
    {
        // The block ends this outbox's life, so the one opened later on the same directory can
        // know only what was stored on disk.
        Hl7::FileOutbox outbox(dir.filePath(QStringLiteral("outbox")));
        ASSERT_TRUE(Hl7::Enqueue(outbox, Entry(QStringLiteral("AAA1"), QStringLiteral("exam-1")), added, why));
        EXPECT_TRUE(added);
        // The same examination again adds nothing.
        ASSERT_TRUE(Hl7::Enqueue(outbox, Entry(QStringLiteral("AAA2"), QStringLiteral("exam-1")), added, why));
        EXPECT_FALSE(added);
        receiver.SetMode(TestReceiver::Mode::Refuse);
        Hl7::SendReport refused = Hl7::SendPending(outbox, connect, 2000);
        ASSERT_EQ(refused.kept.size(), 1u);
        EXPECT_EQ(refused.kept[0].state, Hl7::OutboxEntry::State::Failed);
        EXPECT_TRUE(refused.kept[0].reason.contains("Unknown patient"));
        receiver.SetMode(TestReceiver::Mode::Silent);
        // Silence counts as a failed attempt just as a refusal does, and the entry stays queued
        // for the next run.
        EXPECT_FALSE(Hl7::SendPending(outbox, connect, 300).AllSent());
    }
    // Kel started again: the entry is still there, and goes with its own control id.
    Hl7::FileOutbox outbox(dir.filePath(QStringLiteral("outbox")));
    receiver.SetMode(TestReceiver::Mode::Accept);
    const Hl7::SendReport report = Hl7::SendPending(outbox, connect, 2000);
    EXPECT_TRUE(report.AllSent()) << report.why.toStdString();
    EXPECT_EQ(report.sent, 1);
    EXPECT_EQ(Hl7::SendPending(outbox, connect, 2000).sent, 0);
    // The three arrivals are the refused, the unanswered and the accepted attempt, all under one
    // control id, so a receiver can recognise the repeats. AAA2 never appears, and the run after
    // the acknowledgement sends nothing.
    EXPECT_EQ(receiver.Received(), QStringList({"AAA1", "AAA1", "AAA1"}));
    const std::vector<Hl7::OutboxEntry> entries = outbox.Entries(why);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].state, Hl7::OutboxEntry::State::Sent);
    EXPECT_EQ(entries[0].attempts, 3);
    EXPECT_EQ(entries[0].message, Message(QStringLiteral("AAA1")));
    // A month after it went, a sent result gives up its message and keeps its entry.
    Hl7::OutboxEntry old = entries[0];
    // The age is counted from the last try, so moving it back 31 days stands in for waiting. Put
    // replaces the entry with the same control id, and the next sending run clears the message
    // even though it has nothing to send.
    old.lastTry = QDateTime::currentDateTime().addDays(-31);
    ASSERT_TRUE(outbox.Put(old, why));
    EXPECT_EQ(Hl7::SendPending(outbox, connect, 2000).sent, 0);
    ASSERT_EQ(outbox.Entries(why).size(), 1u);
    EXPECT_TRUE(outbox.Entries(why)[0].message.isEmpty());
    // Sent once acknowledged: the examination is not queued a second time.
    ASSERT_TRUE(Hl7::Enqueue(outbox, Entry(QStringLiteral("AAA3"), QStringLiteral("exam-1")), added, why));
    EXPECT_FALSE(added);
}

TEST(Outbox, OneSenderAtATimeAndTheReasonKept)
{
    QTemporaryDir dir;
    // Two outboxes on one directory stand for two running programs that share it.
    Hl7::FileOutbox first(dir.path()), second(dir.path());
    QString why;
    ASSERT_TRUE(first.Put(Entry(QStringLiteral("B1"), QStringLiteral("e")), why));
    ASSERT_TRUE(first.Claim(why));
    // The claim is checked before any delivery: the report must name the other program, not a
    // failed connection to port 1.
    const Hl7::SendReport busy = Hl7::SendPending(
        second, [] { return Mllp::TcpConnection(At(1)); }, 100);
    EXPECT_FALSE(busy.AllSent());
    EXPECT_TRUE(busy.why.contains("another Kel")) << busy.why.toStdString();
    first.Release();
    // An id containing a path separator is refused, since as a file name it could lead out of the
    // outbox directory.
    EXPECT_FALSE(first.Put(Entry(QStringLiteral("../x"), QStringLiteral("f")), why));
    // Once the claim is released, the second outbox can remove what the first one stored.
    EXPECT_TRUE(second.Remove(QStringLiteral("B1"), why));
    EXPECT_TRUE(second.Entries(why).empty());
}

}
