// The register as the application uses it: every save and open registered off the window's thread, faults that never hold up a save, and a save another PC overtook.
#include "registerappfixture.h"

#include "answerdroppingproxy.h"
#include "app/mainfrm.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "registerui/conflictdlg.h"
#include "registerui/registerclient.h"
#include "registerui/registerdlg.h"
#include "throwawayserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStatusBar>

#include <algorithm>

namespace {

TEST_F(RegisterAppTest, EverySaveAndOpenIsRegistered)
{
    StartWithFile();
    TypePatient("Maryam", "Rahimi", "1201", "2024/05/01");
    SaveAs(PathOf("/maryam.kel"));
    ASSERT_TRUE(WaitForRegistered(1));
    auto look = Look(FileConfig());
    std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].identity.name, "Maryam");
    EXPECT_EQ(exams[0].identity.date, "2024/05/01");
    EXPECT_EQ(exams[0].path, PathOf("/maryam.kel"));
    EXPECT_EQ(exams[0].host, RegisterStamp::HostName());
    EXPECT_EQ(exams[0].savedBy, RegisterStamp::UserAtHost());

    // Saved again over its file: the same examination's next version, the file's bytes.
    SetRightThresholds(30);
    Save();
    ASSERT_TRUE(WaitForRegistered(2));
    exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].version, 2);
    // With the figures of the thresholds saved: 30 dB on the right ear at every frequency.
    EXPECT_EQ(exams[0].summary.averageRight, "30");
    EXPECT_EQ(exams[0].summary.gradeRight, "Mild");
    RegisterFault fault;
    EXPECT_EQ(RegisterSearch(*look).Document(exams[0].id, fault), ReadBytes("/maryam.kel"));

    // Saved as another file: another examination.
    SaveAs(PathOf("/maryam again.kel"));
    ASSERT_TRUE(WaitForRegistered(3));
    EXPECT_EQ(Examinations(*look).size(), 2u);

    // A file the register has never seen is registered when it is opened; one it knows is not added again.
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), PathOf("/old.kel")));
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/old.kel")));
    ASSERT_TRUE(WaitForRegistered(4));
    EXPECT_EQ(Examinations(*look).size(), 3u);
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/maryam.kel")));
    ASSERT_TRUE(WaitForRegistered(5));
    EXPECT_EQ(Examinations(*look).size(), 3u);
}

// A document followed by bytes that are no page's (a tail a copy left): the
// register keeps what the pages hold, and knows the file again by it.
TEST_F(RegisterAppTest, ATailAfterTheDocumentIsNeitherStoredNorANewExamination)
{
    StartWithFile();
    QFile original(DataFile("patient.kel"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray document = original.readAll();
    WriteBytes("/tailed.kel", document + QByteArray(1024 * 1024, 'x'));
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/tailed.kel")));
    ASSERT_TRUE(WaitForRegistered(1));
    ASSERT_TRUE(QFile::copy(DataFile("golden.kel"), PathOf("/other.kel")));
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/other.kel")));
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/tailed.kel")));
    ASSERT_TRUE(WaitForRegistered(3));
    auto look = Look(FileConfig());
    const std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 2u); // the tailed file once, the other one
    RegisterFault fault;
    const bool stored = std::any_of(exams.begin(), exams.end(), [&](const ExamRow& row) {
        return RegisterSearch(*look).Document(row.id, fault) == document;
    });
    EXPECT_TRUE(stored);
}

// The file is the record: a register that cannot be used says so once and
// never holds up or fails a save; the status bar says when Kel tries again.
TEST_F(RegisterAppTest, ARegisterThatCannotBeUsedNeverHoldsUpASave)
{
    QTemporaryDir noServer;
    const struct {
        const char* what;
        QByteArray environment; // empty: the register file of the settings
        const char* message;
        const char* status; // when Kel tries again
    } cases[] = {
        {"no server", "host=" + noServer.path().toUtf8() + " dbname=kel user=sara", "cannot reach",
         "as soon as the register answers"},
        {"a damaged register file", "", "is damaged or is not a register", "next save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray notARegister = "These are not the register's bytes.";
        WriteBytes("/register.sqlite", notARegister);
        MessageCapture capture;
        m_nFailed = 0;
        c.environment.isEmpty() ? StartWithFile() : StartWithEnvironment(c.environment);
        TypePatient("Ali", "Karimi", "7", "2024/06/01");
        SaveAs(PathOf("/ali.kel"));
        EXPECT_FALSE(ReadBytes("/ali.kel").isEmpty()); // saved before the register is even asked
        ASSERT_TRUE(WaitForFailed(1));
        TypePatient("Ali", "Karimi", "7", "2024/06/02");
        Save();
        ASSERT_TRUE(WaitForFailed(2));
        const QString status = Frame().StatusBar()->currentMessage();
        EXPECT_TRUE(status.contains("is saved in its file") && status.contains(c.status)) << status.toStdString();
        ASSERT_EQ(capture.Texts().size(), 1) << capture.Texts().join('\n').toStdString();
        EXPECT_TRUE(capture.Texts()[0].contains(c.message)) << capture.Texts()[0].toStdString();
        EXPECT_TRUE(capture.Texts()[0].contains("Kel goes on working with the files"));
        EXPECT_FALSE(App().Document().IsModified());
        EXPECT_EQ(ReadBytes("/register.sqlite"), notARegister);
        Quit();
        qunsetenv("KEL_REGISTER");
    }
}

TEST_F(RegisterAppTest, ASaveAnotherPcOvertookAsksAndReplacesNothingSilently)
{
    StartWithFile();
    auto otherPc = Look(FileConfig());
    const struct {
        ConflictChoice choice;
        int examinations;     // of the patient, afterwards
        bool registerHasOurs; // the register's copy of the examination is this PC's save
    } cases[] = {
        {ConflictChoice::Cancel, 1, false},
        {ConflictChoice::Replace, 1, true},
        {ConflictChoice::KeepBoth, 2, true},
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.choice));
        const QString number = QString::number(++file);
        TypePatient("Reza", "Moradi", number, "2024/01/01");
        const int registered = m_nRegistered;
        SaveAs(PathOf(QStringLiteral("/reza-%1.kel").arg(number)));
        ASSERT_TRUE(WaitForRegistered(registered + 1));
        RegisterFault fault;
        const std::vector<PatientRow> patient = RegisterSearch(*otherPc).Patients("moradi " + number, 1, fault);
        ASSERT_EQ(patient.size(), 1u);
        const ExamRow opened = RegisterSearch(*otherPc).Examinations(patient[0].id, fault).at(0);
        // Another PC saves the same examination meanwhile.
        ExamEntry theirs;
        theirs.identity = opened.identity;
        theirs.document = "the other PC's examination";
        theirs.sha256 = RegisterStamp::Sha256(theirs.document);
        theirs.host = "pc-two";
        theirs.savedBy = "nurse@pc-two";
        theirs.savedAt = QDateTime::currentDateTimeUtc();
        const RegisterOutcome overtaking = RegisterStore(*otherPc).Update(theirs, {opened.id, 1});
        ASSERT_EQ(overtaking.result, RegisterOutcome::Result::Registered) << overtaking.fault.detail.toStdString();

        ModalScript script;
        script.Then([&](QDialog& dialog) {
            auto* conflict = qobject_cast<CConflictDlg*>(&dialog);
            ASSERT_NE(conflict, nullptr);
            conflict->Button(c.choice)->click();
        });
        TypePatient("Reza", "Moradi", number, "2024/01/02");
        Save();
        ASSERT_TRUE(WaitFor([&] { return script.Runs() == 1; }));
        if (c.choice != ConflictChoice::Cancel) {
            ASSERT_TRUE(WaitForRegistered(registered + 2));
        }
        const std::vector<ExamRow> exams = RegisterSearch(*otherPc).Examinations(patient[0].id, fault);
        EXPECT_EQ(int(exams.size()), c.examinations);
        EXPECT_EQ(RegisterSearch(*otherPc).Document(exams.back().id, fault)
                      == ReadBytes(QStringLiteral("/reza-%1.kel").arg(number)),
                  c.registerHasOurs);
        EXPECT_EQ(RegisterSearch(*otherPc).Document(opened.id, fault) == theirs.document,
                  c.choice != ConflictChoice::Replace);
    }
}

// The server goes away between two saves: both files are saved, and the
// save after its return registers the examination as it is then.
// Option > Register...'s "Test connection" opens the register as the dialog
// chooses it and says what it reached, or why not, at once.
TEST_F(RegisterAppTest, TheDialogsConnectionTestSaysWhatItReachedOrWhyNot)
{
    CRegisterDlg dialog(nullptr, FileConfig(), false);
    dialog.EngineButton(RegisterConfig::Engine::File)->setChecked(true);
    const QString reached = dialog.TestConnection();
    EXPECT_TRUE(reached.startsWith("Reached ")) << reached.toStdString();
    EXPECT_TRUE(reached.contains("schema version ")) << reached.toStdString();
    EXPECT_TRUE(reached.contains("not sent over the network")) << reached.toStdString();
    EXPECT_NE(dialog.findChild<QLabel*>(QString(), Qt::FindChildrenRecursively), nullptr);

    dialog.EngineButton(RegisterConfig::Engine::Server)->setChecked(true);
    dialog.HostField()->setText("127.0.0.1");
    dialog.PortField()->setValue(1); // nothing listens there
    dialog.DatabaseField()->setText("kel");
    dialog.UserField()->setText("kel");
    const QString refused = dialog.TestConnection();
    EXPECT_TRUE(refused.startsWith("Not reached: ")) << refused.toStdString();

    dialog.EngineButton(RegisterConfig::Engine::Off)->setChecked(true);
    EXPECT_EQ(dialog.TestConnection(), "The register is off: nothing to connect to.");
}

// The server restarts between the open and the save, then goes away
// between two saves: every save is in its file, and each is registered as
// the next version as soon as the server answers, with no save after it.
TEST_F(RegisterAppTest, AServerThatGoesAwayLosesNoSave)
{
    QString why;
    if (ThrowawayServer::ProgramFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    ThrowawayServer server;
    ASSERT_TRUE(server.Running()) << server.Error().toStdString();
    ASSERT_TRUE(server.CreateDatabase("kel"));
    const QString connection =
        server.ConnectionString("kel") + QStringLiteral(" password=%1").arg(ThrowawayServer::kSuperPassword);
    StartWithEnvironment(connection.toUtf8());
    MessageCapture capture;
    TypePatient("Omid", "Nazari", "9", "2024/02/01");
    SaveAs(PathOf("/omid.kel"));
    ASSERT_TRUE(WaitForRegistered(1));
    RegisterConfig config;
    ASSERT_TRUE(RegisterSettings::ParseConnectionString(connection, config, why));

    // Restarted: Kel's connection is a dead one now, and is made anew.
    ASSERT_TRUE(server.Kill());
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    TypePatient("Omid", "Nazari", "9", "2024/02/02");
    Save();
    ASSERT_TRUE(WaitForRegistered(2));
    EXPECT_EQ(m_nFailed, 0); // nothing to tell the user
    EXPECT_EQ(Examinations(*Look(config)).at(0).version, 2);

    ASSERT_TRUE(server.Kill());
    TypePatient("Omid", "Nazari", "9", "2024/02/03");
    Save();
    const QByteArray whileAway = ReadBytes("/omid.kel");
    ASSERT_TRUE(WaitForFailed(1));
    EXPECT_TRUE(Frame().StatusBar()->currentMessage().contains("as soon as the register answers"))
        << Frame().StatusBar()->currentMessage().toStdString();
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    ASSERT_TRUE(WaitForRegistered(3));
    auto look = Look(config);
    const std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].version, 3);
    EXPECT_EQ(exams[0].identity.date, "2024/02/03");
    RegisterFault fault;
    EXPECT_EQ(RegisterSearch(*look).Document(exams[0].id, fault), whileAway);
}

// Kel ends while the server is away: the save waits in the user's data
// folder, readable by the user only, and the next start registers it.
TEST_F(RegisterAppTest, ASaveNotRegisteredAtTheEndIsRegisteredAtTheNextStart)
{
    QString why;
    if (ThrowawayServer::ProgramFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    ThrowawayServer server;
    ASSERT_TRUE(server.Running()) << server.Error().toStdString();
    ASSERT_TRUE(server.CreateDatabase("kel"));
    const QString connection =
        server.ConnectionString("kel") + QStringLiteral(" password=%1").arg(ThrowawayServer::kSuperPassword);
    StartWithEnvironment(connection.toUtf8());
    MessageCapture capture;
    TypePatient("Omid", "Nazari", "9", "2024/02/01");
    SaveAs(PathOf("/omid.kel"));
    ASSERT_TRUE(WaitForRegistered(1));
    ASSERT_TRUE(server.Kill());
    TypePatient("Omid", "Nazari", "9", "2024/02/02");
    Save();
    const QByteArray unregistered = ReadBytes("/omid.kel");
    ASSERT_TRUE(WaitForFailed(1));
    Quit();

    const QDir kept(PathOf("/data/pending/register"));
    const QFileInfoList items = kept.entryInfoList(QDir::Files);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions());
    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    StartWithEnvironment(connection.toUtf8());
    ASSERT_TRUE(WaitForRegistered(2));
    RegisterConfig config;
    ASSERT_TRUE(RegisterSettings::ParseConnectionString(connection, config, why));
    auto look = Look(config);
    const std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].version, 2);
    RegisterFault fault;
    EXPECT_EQ(RegisterSearch(*look).Document(exams[0].id, fault), unregistered);
    EXPECT_TRUE(kept.entryList(QDir::Files).isEmpty());
}

// The server commits a save and its answer is lost on the way: Kel finds
// the save in the register when it connects again, registers nothing twice,
// and the next save is the next version, asking nothing.
TEST_F(RegisterAppTest, ACommitWhoseAnswerWasLostIsFoundAndNotRegisteredTwice)
{
    QString why;
    if (ThrowawayServer::ProgramFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    ThrowawayServer server;
    ASSERT_TRUE(server.Running()) << server.Error().toStdString();
    ASSERT_TRUE(server.CreateDatabase("kel"));
    AnswerDroppingProxy proxy(QStringLiteral("%1/.s.PGSQL.%2").arg(server.SocketFolder()).arg(server.Port()));
    ASSERT_TRUE(proxy.Listening());
    // The throwaway server has no certificate: the clinic's own sslmode wins.
    const QString connection = QStringLiteral("host=127.0.0.1 port=%1 dbname=kel user=postgres password=%2 "
                                              "sslmode=disable")
                                   .arg(proxy.Port())
                                   .arg(ThrowawayServer::kSuperPassword);
    StartWithEnvironment(connection.toUtf8());
    MessageCapture capture;
    TypePatient("Omid", "Nazari", "9", "2024/02/01");
    SaveAs(PathOf("/omid.kel"));
    ASSERT_TRUE(WaitForRegistered(1));

    proxy.DropNextCommitAnswer();
    TypePatient("Omid", "Nazari", "9", "2024/02/02");
    Save();
    ASSERT_TRUE(WaitForRegistered(2));
    EXPECT_EQ(proxy.Dropped(), 1);
    EXPECT_EQ(m_nFailed, 0); // the lost answer is found out, not told
    TypePatient("Omid", "Nazari", "9", "2024/02/03");
    Save();
    ASSERT_TRUE(WaitForRegistered(3));
    EXPECT_TRUE(capture.Texts().isEmpty()) << capture.Texts().join('\n').toStdString();

    RegisterConfig config;
    ASSERT_TRUE(RegisterSettings::ParseConnectionString(server.ConnectionString("kel"), config, why));
    config.password = ThrowawayServer::kSuperPassword;
    auto look = Look(config);
    const std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].version, 3);
    EXPECT_EQ(exams[0].identity.date, "2024/02/03");
}

// The backends serving Kel, as the server lists them (the looking connection's own left out).
std::vector<int> KelBackends(RegisterConnection& look)
{
    QSqlQuery query(look.Database());
    std::vector<int> pids;
    if (look.Exec(query,
                  "SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                  "AND pid <> pg_backend_pid() AND backend_type = 'client backend'")) {
        while (query.next())
            pids.push_back(query.value(0).toInt());
    }
    return pids;
}

// A server that stops answering mid-save: Kel ends within the deadline and a second.
TEST_F(RegisterAppTest, AFrozenServerNeverHoldsUpTheEnd)
{
    QString why;
    if (ThrowawayServer::ProgramFolder(&why).isEmpty())
        GTEST_SKIP() << why.toStdString();
    ThrowawayServer server;
    ASSERT_TRUE(server.Running()) << server.Error().toStdString();
    ASSERT_TRUE(server.CreateDatabase("kel"));
    const QString connection =
        server.ConnectionString("kel") + QStringLiteral(" password=%1").arg(ThrowawayServer::kSuperPassword);
    constexpr int kDeadline = 1;
    QSettings(SettingsPath(), QSettings::IniFormat).setValue("Register/DeadlineSeconds", kDeadline);
    StartWithEnvironment(connection.toUtf8());
    MessageCapture capture;
    TypePatient("Omid", "Nazari", "9", "2024/02/01");
    SaveAs(PathOf("/omid.kel"));
    ASSERT_TRUE(WaitForRegistered(1));

    RegisterConfig config;
    ASSERT_TRUE(RegisterSettings::ParseConnectionString(connection, config, why));
    auto look = Look(config);
    const std::vector<int> frozen = KelBackends(*look);
    ASSERT_FALSE(frozen.empty());
    for (int pid : frozen)
        ThrowawayServer::Freeze(pid);
    auto thaw = qScopeGuard([&] {
        for (int pid : frozen)
            ThrowawayServer::Thaw(pid);
    });
    TypePatient("Omid", "Nazari", "9", "2024/02/02");
    Save();
    QElapsedTimer clock;
    clock.start();
    Quit();
    EXPECT_LT(clock.elapsed(), (kDeadline + 1) * 1000);
}

// Option > Register... > OK: the open document stays the examination it is,
// whether nothing was changed or only how long a call may take.
TEST_F(RegisterAppTest, ChoosingTheRegisterAgainKeepsTheOpenExamination)
{
    StartWithFile();
    TypePatient("Maryam", "Rahimi", "1201", "2024/05/01");
    SaveAs(PathOf("/maryam.kel"));
    ASSERT_TRUE(WaitForRegistered(1));
    SetRightThresholds(30);
    Save();
    ASSERT_TRUE(WaitForRegistered(2));

    RegisterConfig config = FileConfig();
    App().Register().Reconfigure(config);
    SetRightThresholds(40);
    Save();
    ASSERT_TRUE(WaitForRegistered(3));
    config.deadlineSeconds = 3;
    App().Register().Reconfigure(config);
    SetRightThresholds(50);
    Save();
    ASSERT_TRUE(WaitForRegistered(4));

    auto look = Look(FileConfig());
    const std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].version, 4);
}

}
