// Test entry point: a QApplication on the offscreen platform, fonts registered, message boxes never waiting,
// and settings kept away from the user's own.
#include "platform/fontmapper.h"
#include "platform/messagepolicy.h"
#include "platform/processsetup.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

// Whatever a test leaves in settings (the recent files, the window's place,
// Qt's own file-dialog history) goes to a folder of this run, removed at its end.
void KeepSettingsAway(const QTemporaryDir& dir)
{
    const QByteArray config = QFile::encodeName(dir.filePath(QStringLiteral("config")));
    qputenv("XDG_CONFIG_HOME", config);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    // Windows' own name for the user's data folder.
    qputenv("LOCALAPPDATA", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    // No test reaches a patients' register of the user's or the clinic's: the
    // register's own tests choose theirs.
    qputenv("KEL_REGISTER", "off");
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, QString::fromLocal8Bit(config));
    }
}

}

int main(int argc, char* argv[])
{
    ProcessSetup::BeforeApplication();
    // Test discovery runs this program at build time, outside CTest's environment.
    for (const char* name : {"QT_QPA_PLATFORM", "KEL_MESSAGES"}) {
        if (!qEnvironmentVariableIsSet(name))
            qputenv(name, QByteArray(std::string_view(name) == "KEL_MESSAGES" ? "stderr" : "offscreen"));
    }
    // Nobody answers a message box in a test: a test that plays a person makes a policy of its own.
    MessagePolicy messages(MessagePolicy::FromEnvironment());
    QTemporaryDir settingsDir;
    if (!settingsDir.isValid())
        return 2;
    KeepSettingsAway(settingsDir);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
