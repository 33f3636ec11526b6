// The register as the application uses it: every save and open registered off the window's thread, faults that never hold up a save, and a save another PC overtook.
#include "registerappfixture.h"

#include "registerui/conflictdlg.h"
#include "app/mainfrm.h"
#include "registerui/registerclient.h"
#include "registerui/registerdlg.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "throwawayserver.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>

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

// The file is the record: a register that cannot be used says so once and
// never holds up or fails a save; the status bar says the next save tries again.
TEST_F(RegisterAppTest, ARegisterThatCannotBeUsedNeverHoldsUpASave)
{
    QTemporaryDir noServer;
    const struct {
        const char* what;
        QByteArray environment; // empty: the register file of the settings
        const char* message;
    } cases[] = {
        {"no server", "host=" + noServer.path().toUtf8() + " dbname=kel user=sara", "cannot reach"},
        {"a damaged register file", "", "is damaged or is not a register"},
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
        EXPECT_TRUE(status.contains("is saved in its file") && status.contains("next save")) << status.toStdString();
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
        int examinations;    // of the patient, afterwards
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
        EXPECT_EQ(RegisterSearch(*otherPc).Document(exams.back().id, fault) == ReadBytes(QStringLiteral("/reza-%1.kel").arg(number)),
                  c.registerHasOurs);
        EXPECT_EQ(RegisterSearch(*otherPc).Document(opened.id, fault) == theirs.document, c.choice != ConflictChoice::Replace);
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

    ASSERT_TRUE(server.Kill());
    TypePatient("Omid", "Nazari", "9", "2024/02/02");
    Save();
    const QByteArray whileAway = ReadBytes("/omid.kel");
    ASSERT_TRUE(WaitForFailed(1));
    EXPECT_TRUE(Frame().StatusBar()->currentMessage().contains("next save"));

    ASSERT_TRUE(server.Start()) << server.Error().toStdString();
    TypePatient("Omid", "Nazari", "9", "2024/02/03");
    Save();
    ASSERT_TRUE(WaitForRegistered(2));
    RegisterConfig config;
    ASSERT_TRUE(RegisterSettings::ParseConnectionString(connection, config, why));
    auto look = Look(config);
    const std::vector<ExamRow> exams = Examinations(*look);
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].version, 2);
    EXPECT_EQ(exams[0].identity.date, "2024/02/03");
    EXPECT_NE(whileAway, ReadBytes("/omid.kel"));
    RegisterFault fault;
    EXPECT_EQ(RegisterSearch(*look).Document(exams[0].id, fault), ReadBytes("/omid.kel"));
}

}
