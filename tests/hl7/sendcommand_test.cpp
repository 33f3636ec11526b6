// The hospital link through the kel program: an order in the worklist, the examination of it sent with its numbers, a refused result kept and delivered once later.
#include "hl7/fileoutbox.h"
#include "hl7/fileworklist.h"
#include "hl7/hl7message.h"
#include "mllppeer.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct KelRun {
    int status;
    QString out;
    QString err;
};

// Runs the real program as a child process for each step. The runs of one test share nothing but
// the files in m_dir, so whatever carries over from one run to the next was truly written to disk.
class SendCommand : public ::testing::Test {
protected:
    KelRun Kel(const QStringList& args, quint16 port)
    {
        QProcess kel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Data and configuration are moved into the temporary folder, by the variables of both
        // Linux and Windows, so a run neither reads nor changes the user's own files.
        env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
        env.insert("LOCALAPPDATA", m_dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
        // Lets Qt start on a machine without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KEL_HL7", QStringLiteral("mllp://127.0.0.1:%1").arg(port));
        // This PC's own files unless a test lets the register (its file in the data folder) keep them.
        if (m_withRegister)
            env.remove("KEL_REGISTER");
        else
            env.insert("KEL_REGISTER", "off");
        kel.setProcessEnvironment(env);
        kel.setWorkingDirectory(m_dir.path());
        kel.start(QStringLiteral(KEL_PROGRAM), args);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(kel.waitForFinished(60000));
        return {kel.exitCode(), QString::fromLocal8Bit(kel.readAllStandardOutput()),
                QString::fromLocal8Bit(kel.readAllStandardError())};
    }
    // This and the outbox path must match where the program keeps its files, since the tests open
    // the same files directly.
    QString Worklist() const { return m_dir.filePath("data/kel/hospital-link/worklist.json"); }
    QString Outbox() const { return m_dir.filePath("data/kel/hospital-link/outbox"); }

    QTemporaryDir m_dir;
    // May be switched in the middle of a test; it takes effect from the next run of Kel.
    bool m_withRegister = false;
    const QString m_document = QStringLiteral(KEL_APP_TEST_DATA "/patient.kel");
};

TEST_F(SendCommand, AnOrderBecomesAnExaminationWhoseResultCarriesItsNumbers)
{
    QString why;
    // The test writes the order into the program's own worklist file, so no listener is needed to
    // bring it in.
    Hl7::FileWorklist worklist(Worklist());
    Hl7::IncomingEvent order;
    order.kind = Hl7::IncomingEvent::Kind::NewOrders;
    order.patient = {"P-1024", "HOSP", "Karimi", "Sara", "F", "19800214"};
    // By position: placer number, filler number, time, service, referrer and patient. PL-55 and
    // FI-66 are the numbers looked for in the result at the end.
    order.orders.push_back({"PL-55", "FI-66", "202701050800", "Audiogram", {"D1", "Sadeghi", "Mina"}, order.patient});
    ASSERT_TRUE(worklist.Apply(order, QDateTime::currentDateTime(), why)) << why.toStdString();
    TestReceiver receiver;
    const KelRun listed = Kel({"--worklist"}, receiver.Port());
    EXPECT_EQ(listed.status, 0);
    // Placer number, family name, given name, patient number and day, separated by tabs. The
    // order's time 202701050800 is cut to its date.
    EXPECT_EQ(listed.out, "PL-55\tKarimi\tSara\tP-1024\t20270105\n");
    // The order has to be started before the examination is sent, as the result is expected to
    // carry its numbers.
    ASSERT_TRUE(worklist.Start(worklist.Orders(why)[0].Key(), QString(), why));

    // Refused first: kept, status 1, the receiver's reason on standard error.
    receiver.SetMode(TestReceiver::Mode::Refuse);
    const KelRun refused = Kel({"--send", "hl7", m_document}, receiver.Port());
    EXPECT_EQ(refused.status, 1) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("Unknown patient")) << refused.err.toStdString();
    EXPECT_EQ(Kel({"--worklist"}, receiver.Port()).out, "") << "the order is finished once its result is in the outbox";

    receiver.SetMode(TestReceiver::Mode::Accept);
    const KelRun sent = Kel({"--send-pending"}, receiver.Port());
    EXPECT_EQ(sent.status, 0) << sent.err.toStdString();
    // Sending the same examination again adds nothing.
    EXPECT_EQ(Kel({"--send", "hl7", m_document}, receiver.Port()).status, 0);
    // Neither this run nor the one before may reach the receiver: the examination is already
    // acknowledged and nothing is left pending.
    EXPECT_EQ(Kel({"--send-pending"}, receiver.Port()).status, 0);

    const QStringList ids = receiver.Received();
    // Two arrivals in all: the refused try and the accepted one. The equal control ids let a
    // receiver recognise the second as a repeat.
    ASSERT_EQ(ids.size(), 2) << ids.join(u' ').toStdString();
    EXPECT_EQ(ids[0], ids[1]) << "a repeat keeps its control id";
    const std::optional<Hl7::Message> m = Hl7::Message::Parse(receiver.Messages().last(), why);
    ASSERT_TRUE(m) << why.toStdString();
    EXPECT_EQ(m->Value(*m->First("ORC"), 2), "PL-55");
    EXPECT_EQ(m->Value(*m->First("OBR"), 3), "FI-66");
    EXPECT_EQ(m->Value(*m->First("OBR"), 16, 2), "Sadeghi");
    EXPECT_EQ(m->Value(*m->First("PID"), 3), "P-1024");
    EXPECT_EQ(m->Value(*m->First("PID"), 7), "19800214");
}

// A result kept and an order taken while the register was off move into it once it is set, and go from there once.
TEST_F(SendCommand, WhatThisPcKeptMovesIntoTheRegister)
{
    TestReceiver receiver;
    receiver.SetMode(TestReceiver::Mode::Refuse);
    // The refusal is wanted here, as it leaves one entry in the outbox for the register to take
    // over later.
    ASSERT_EQ(Kel({"--send", "hl7", m_document}, receiver.Port()).status, 1);
    QString why;
    ASSERT_EQ(Hl7::FileOutbox(Outbox()).Entries(why).size(), 1u);
    Hl7::FileWorklist worklist(Worklist());
    Hl7::IncomingEvent order;
    order.patient = {"P-7", "HOSP", "Rahimi", "Ali", "M", "19700101"};
    order.orders.push_back({"PL-7", "", "202701050900", "Audiogram", {"D2", "Nazari", "Reza"}, order.patient});
    ASSERT_TRUE(worklist.Apply(order, QDateTime::currentDateTime(), why)) << why.toStdString();

    // From here on the runs no longer get KEL_REGISTER=off, so they use the register in the data
    // folder.
    m_withRegister = true;
    receiver.SetMode(TestReceiver::Mode::Accept);
    // Merely listing the worklist is enough to trigger the move, of the order and of the pending
    // result alike.
    const KelRun listed = Kel({"--worklist"}, receiver.Port());
    EXPECT_EQ(listed.out, "PL-7\tRahimi\tAli\tP-7\t20270105\n") << listed.err.toStdString();
    EXPECT_FALSE(QFile::exists(Worklist()));
    EXPECT_TRUE(Hl7::FileOutbox(Outbox()).Entries(why).empty()) << "moved into the register";
    // Moving the result must not send it: the receiver has still seen just the first try.
    ASSERT_EQ(receiver.Received().size(), 1) << "the refused try";
    const KelRun sent = Kel({"--send-pending"}, receiver.Port());
    EXPECT_EQ(sent.status, 0) << sent.err.toStdString();
    EXPECT_EQ(Kel({"--send", "hl7", m_document}, receiver.Port()).status, 0);
    // Sending the examination leaves PL-7, which was not started, in the list.
    EXPECT_EQ(Kel({"--worklist"}, receiver.Port()).out, listed.out);
    const QStringList ids = receiver.Received();
    ASSERT_EQ(ids.size(), 2) << "the same examination goes once more, acknowledged then";
    EXPECT_EQ(ids[0], ids[1]) << "with its control id";
    EXPECT_TRUE(QFile::exists(m_dir.filePath("data/kel/register.sqlite")));
}

TEST_F(SendCommand, AFolderEveryDocumentOnceAndADamagedOneNamed)
{
    const QString folder = m_dir.filePath("exams");
    ASSERT_TRUE(QDir().mkpath(folder + "/sub"));
    ASSERT_TRUE(QFile::copy(m_document, folder + "/a.kel"));
    // A subfolder and an upper-case extension: the search must go into folders and ignore the case
    // of .kel.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KEL_CLINICAL_TEST_DATA "/audiogram.kel"), folder + "/sub/b.KEL"));
    QFile damaged(folder + "/c.kel");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not an examination");
    damaged.close();
    TestReceiver receiver;
    const KelRun run = Kel({"--send", "hl7", folder}, receiver.Port());
    // One unreadable document makes the status 1 but doesn't stop the run; the two good ones still
    // arrive.
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("c.kel\" was not sent")) << run.err.toStdString();
    EXPECT_EQ(receiver.Received().size(), 2);
    // The damaged document fails again, so the status stays 1 although nothing new is sent.
    EXPECT_EQ(Kel({"--send", "hl7", folder}, receiver.Port()).status, 1);
    EXPECT_EQ(receiver.Received().size(), 2) << "each examination once";
}

TEST_F(SendCommand, StatusTwoWithoutAReceiver)
{
    // Started by hand because Kel() always sets KEL_HL7, and this test needs it absent.
    QProcess kel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
    env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
    env.insert("LOCALAPPDATA", m_dir.filePath("data"));
    // A value inherited from the tester's own environment would count as a receiver.
    env.remove("KEL_HL7");
    kel.setProcessEnvironment(env);
    kel.start(QStringLiteral(KEL_PROGRAM), {"--send-pending"});
    ASSERT_TRUE(kel.waitForFinished(60000));
    // Status 2 tells a missing setting apart from status 1, a result that could not be delivered.
    EXPECT_EQ(kel.exitCode(), 2);
    EXPECT_TRUE(kel.readAllStandardError().contains("no receiver is set"));
}

}
