/*
 * Runs the application against a register the test chooses and checks what reaches it. The
 * register is set in the settings file or in KEL_REGISTER before the application starts, and the
 * two counters are connected afterwards. Saves go through the frame's own commands; the waits then
 * keep the event loop running until a counter reaches its total, and a separate connection reads
 * the rows back.
 */
#include "registerappfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "pages/asehistory.h"
#include "pages/pta2.h"
#include "platform/tabctrl.h"
#include "register/registersearch.h"
#include "registerui/registerclient.h"

#include <QSettings>
#include <QTabBar>
#include <QTest>

#include <atomic>

namespace {

// Long enough for a loaded machine; the register's own time-outs are shorter.
constexpr int kWaitMs = 20000;
// A page that writes no state file of its own: what the tests write stays.
constexpr int kPtaTab = 3;

}

void RegisterAppTest::SetUp()
{
    AppTest::SetUp();
    // The flag is kept beside the value because qgetenv returns an empty array both for an unset
    // variable and for one set to nothing.
    m_bHadRegister = qEnvironmentVariableIsSet("KEL_REGISTER");
    m_previousRegister = qgetenv("KEL_REGISTER");
    qunsetenv("KEL_REGISTER");
}

void RegisterAppTest::TearDown()
{
    AppTest::TearDown();
    if (m_bHadRegister)
        qputenv("KEL_REGISTER", m_previousRegister);
}

RegisterConfig RegisterAppTest::FileConfig() const
{
    RegisterConfig config;
    config.engine = RegisterConfig::Engine::File;
    config.file = PathOf("/register.sqlite");
    return config;
}

void RegisterAppTest::Listen()
{
    QObject::connect(&App().Register(), &CRegisterClient::Registered, [this] { ++m_nRegistered; });
    QObject::connect(&App().Register(), &CRegisterClient::RegistrationFailed, [this] { ++m_nFailed; });
    // The case history page, shown, would write what it shows over what the test writes.
    View().Tab().Bar()->setCurrentIndex(kPtaTab);
}

void RegisterAppTest::StartWithFile()
{
    {
        // The inner block destroys the QSettings, which flushes it to the file, before Start runs.
        QSettings settings(SettingsPath(), QSettings::IniFormat);
        RegisterSettings::Write(settings, FileConfig());
    }
    Start();
    Listen();
}

void RegisterAppTest::StartWithEnvironment(const QByteArray& value)
{
    qputenv("KEL_REGISTER", value);
    Start();
    Listen();
}

void RegisterAppTest::TypePatient(const QString& name, const QString& family, const QString& number,
                                  const QString& date)
{
    CCaseHistory history(nullptr, Dir());
    // Loaded first, so that saving changes these four fields and keeps the rest of the state.
    history.LoadState();
    history.m_strName = name;
    history.m_strFamily = family;
    history.m_strNumber = number;
    history.m_strDate = date;
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(history.SaveState());
}

void RegisterAppTest::SetRightThresholds(int level)
{
    CPTA2 pta(nullptr, Dir());
    pta.LoadState();
    for (int i = 0; i < 11; ++i) {
        pta.m_nRightAC[0][i] = level;
        pta.m_nRightAC[1][i] = 0;
    }
    ASSERT_TRUE(pta.SaveState());
}

void RegisterAppTest::SaveAs(const QString& path)
{
    // Set before the command, which takes it as the file dialog's answer.
    m_strAnswer = path;
    Frame().OnCommand(ID_FILE_SAVE_AS);
}

void RegisterAppTest::Save()
{
    Frame().OnCommand(ID_FILE_SAVE);
}

bool RegisterAppTest::WaitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kWaitMs);
}

bool RegisterAppTest::WaitForRegistered(int count)
{
    // The count is a total since Listen, not since this call: after a second save, wait for 2.
    return WaitFor([&] { return m_nRegistered >= count; });
}

bool RegisterAppTest::WaitForFailed(int count)
{
    return WaitFor([&] { return m_nFailed >= count; });
}

std::unique_ptr<RegisterConnection> RegisterAppTest::Look(const RegisterConfig& config)
{
    static std::atomic<int> looks;
    // Numbered look-1, look-2 and so on, so no two connections share a name within the process.
    auto connection = std::make_unique<RegisterConnection>(config, QStringLiteral("look-%1").arg(++looks));
    const RegisterFault fault = connection->Open();
    // EXPECT, since ASSERT cannot be used in a function that returns a value; the connection is
    // returned even if opening failed.
    EXPECT_FALSE(fault) << fault.Message(config).toStdString();
    return connection;
}

std::vector<ExamRow> RegisterAppTest::Examinations(RegisterConnection& connection)
{
    RegisterFault fault;
    std::vector<ExamRow> rows = RegisterSearch(connection).MatchingExaminations(QString(), fault);
    EXPECT_FALSE(fault) << fault.detail.toStdString();
    return rows;
}
