// The hospital link in the main window: an order from the worklist begins an examination with its case history filled, and the examination's result carries the order's numbers into the outbox.
#include "appfixture.h"

#include "app/hospitallink.h"
#include "app/hospitallinkdlg.h"
#include "app/hospitalmenu.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "exchange/hospitalresult.h"
#include "hl7/hl7message.h"
#include "pages/asehistory.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Each test with an outbox and a worklist of its own: the link keeps them in the user's data folder.
class HospitalLinkTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        QDir(HospitalResult::DefaultDataFolder()).removeRecursively();
    }

    // Results go to a receiver that takes the connection and never answers.
    void SendToSilentReceiver(bool afterSave)
    {
        ASSERT_TRUE(m_silent.listen(QHostAddress::LocalHost));
        Hl7::LinkSettings settings = App().Hospital().Settings();
        settings.endpoint.host = QStringLiteral("127.0.0.1");
        settings.endpoint.port = m_silent.serverPort();
        settings.deadlineSeconds = 1;
        settings.withForm = false;
        settings.sendAfterSave = afterSave;
        App().Hospital().SetSettings(settings);
    }

    QTcpServer m_silent;
};

TEST_F(HospitalLinkTest, AnOrderBecomesAnExaminationAndItsResultCarriesTheNumbers)
{
    Start();
    CHospitalLink& link = App().Hospital();
    QString why;
    Hl7::IncomingEvent event;
    event.kind = Hl7::IncomingEvent::Kind::NewOrders;
    event.patient = {"H-300117", "HOSP", "Rahimi", "Maryam", "F", "19640312"};
    event.orders.push_back({"ORD-1", "", "20270105", "Audiogram", {"D88", "Tehrani", "Ali"}, event.patient});
    ASSERT_TRUE(link.Worklist().Apply(event, QDateTime::currentDateTime(), why)) << why.toStdString();

    ASSERT_TRUE(HospitalMenu::StartExamination(Frame(), link.Worklist().Orders(why).at(0)));
    CCaseHistory history(nullptr, App().WorkDir());
    history.LoadState();
    EXPECT_EQ(history.m_strName, "Maryam");
    EXPECT_EQ(history.m_strFamily, "Rahimi");
    EXPECT_EQ(history.m_strNumber, "H-300117");
    EXPECT_EQ(history.m_strSex, "Female");
    EXPECT_EQ(history.m_strReferredBy, "Ali Tehrani");
    EXPECT_FALSE(history.m_strAge.isEmpty());
    EXPECT_TRUE(link.Worklist().Orders(why).at(0).started);

    // A receiver that never answers: the send is kept in the outbox, and the window stays free meanwhile.
    SendToSilentReceiver(false);
    QString sendWhy;
    ASSERT_TRUE(link.SendExamination(QStringLiteral("Untitled"), sendWhy)) << sendWhy.toStdString();
    EXPECT_TRUE(link.Worklist().OpenOrders(why).empty()) << "the order is finished once its result is queued";
    bool finished = false;
    QObject::connect(&link, &CHospitalLink::SendFinished, [&] { finished = true; });
    QElapsedTimer timer;
    timer.start();
    while (!finished && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(finished);

    const std::vector<Hl7::OutboxEntry> entries = link.Outbox().Entries(why);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].state, Hl7::OutboxEntry::State::Failed);
    EXPECT_TRUE(entries[0].reason.contains("deadline")) << entries[0].reason.toStdString();
    const std::optional<Hl7::Message> m = Hl7::Message::Parse(entries[0].message, why);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Value(*m->First("ORC"), 2), "ORD-1");
    EXPECT_EQ(m->Value(*m->First("PID"), 5, 1), "Rahimi");
    EXPECT_EQ(m->Value(*m->First("PID"), 7), "19640312");
    EXPECT_EQ(m->Value(*m->First("OBR"), 25), "F");

    // The examination changed and sent again: a second result of the same order, marked corrected.
    history.LoadState();
    history.m_strComments = QStringLiteral("Retested after wax removal");
    ASSERT_TRUE(history.SaveState());
    ASSERT_TRUE(link.SendExamination(QStringLiteral("Untitled"), sendWhy)) << sendWhy.toStdString();
    const std::vector<Hl7::OutboxEntry> both = link.Outbox().Entries(why);
    ASSERT_EQ(both.size(), 2u);
    const std::optional<Hl7::Message> corrected = Hl7::Message::Parse(both[1].message, why);
    ASSERT_TRUE(corrected);
    EXPECT_EQ(corrected->Value(*corrected->First("ORC"), 2), "ORD-1");
    EXPECT_EQ(corrected->Value(*corrected->First("OBR"), 25), "C");
    EXPECT_NE(both[1].controlId, both[0].controlId);
    finished = false;
    timer.restart();
    while (!finished && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Quit();
}

TEST_F(HospitalLinkTest, EverySaveSendsWhenTheSettingsSaySoAndAnExaminationGoesOnce)
{
    Start();
    SendToSilentReceiver(true);
    m_strAnswer = PathOf("/sent.kel");
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SAVE_AS));
    QString why;
    ASSERT_EQ(App().Hospital().Outbox().Entries(why).size(), 1u) << why.toStdString();
    // File > Send to Hospital of the same examination adds nothing.
    ASSERT_TRUE(Frame().OnCommand(ID_FILE_SEND_HOSPITAL));
    EXPECT_EQ(App().Hospital().Outbox().Entries(why).size(), 1u);
    Quit();
}

}

namespace {

// Option > Hospital Link...'s "Test connection": off the window's thread, it says whom it reached and how, and sends nothing.
TEST(HospitalLinkDialog, TestConnectionSaysWhomItReachedAndSendsNothing)
{
    QTcpServer receiver;
    ASSERT_TRUE(receiver.listen(QHostAddress::LocalHost));
    Hl7::LinkSettings link;
    link.endpoint.host = QStringLiteral("127.0.0.1");
    link.endpoint.port = receiver.serverPort();
    link.deadlineSeconds = 2;
    CHospitalLinkDlg dialog(nullptr, link, false);
    const auto result = [&] {
        QElapsedTimer waited;
        waited.start();
        while (!dialog.TestButton()->isEnabled() && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return dialog.TestResult()->text();
    };

    dialog.TestButton()->click();
    const QString reached = result();
    EXPECT_TRUE(reached.startsWith("Reached")) << reached.toStdString();
    EXPECT_TRUE(reached.contains("127.0.0.1") && reached.contains("not encrypted")) << reached.toStdString();
    QTcpSocket* peer = receiver.nextPendingConnection();
    ASSERT_TRUE(peer);
    peer->waitForReadyRead(200);
    EXPECT_EQ(peer->readAll(), QByteArray()) << "nothing clinical, nothing at all";

    // A receiver that takes the connection and never answers TLS: the window stays free meanwhile.
    dialog.TlsBox()->setChecked(true);
    QElapsedTimer clicked;
    clicked.start();
    dialog.TestButton()->click();
    EXPECT_LT(clicked.elapsed(), 500);
    EXPECT_TRUE(dialog.TestResult()->text().startsWith("Connecting")) << dialog.TestResult()->text().toStdString();
    const QString stalled = result();
    EXPECT_TRUE(stalled.startsWith("Not reached") && stalled.contains("TLS")) << stalled.toStdString();

    receiver.close();
    dialog.TestButton()->click();
    EXPECT_TRUE(result().contains("refused")) << dialog.TestResult()->text().toStdString();
}

}
