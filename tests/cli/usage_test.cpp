// `kel --help` and `kel --version`, run as the program itself: they print and end before a window, the link or a file.
#include "app/commandline.h"
#include "cli/usage.h"

#include "workdirfixture.h"

#include <QDir>
#include <QProcess>

namespace {

// Runs the built program with arguments that ask for help or the version, and compares its exit
// code, output and error text with what Usage returns. Kel starts it in an environment where going
// on to a window or the link should show as a failure, and ProgramRun carries the results back.
// The remaining tests call Usage and the command line parser directly, without a process.
struct ProgramRun {
    int exitCode;
    QString out;
    QString err;
};

class UsageTest : public WorkDirTest {
protected:
    // With no display the program could open, a link that would complain, and messages on standard error.
    ProgramRun Kel(const QStringList& args)
    {
        QProcess kel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Qt ends a program that cannot load its platform plugin, so creating the GUI application
        // first would fail the run.
        env.insert("QT_QPA_PLATFORM", "none-such");
        env.insert("KEL_LINK", "serial:/dev/none-such");
        env.insert("KEL_MESSAGES", "stderr");
        // Settings kept under the configuration directory would land in the work directory, where
        // the check for an empty one finds them.
        env.insert("XDG_CONFIG_HOME", Dir());
        kel.setProcessEnvironment(env);
        kel.setWorkingDirectory(Dir());
        kel.start(QStringLiteral(KEL_PROGRAM), args);
        // A program that reads standard input gets its end at once instead of waiting.
        kel.closeWriteChannel();
        EXPECT_TRUE(kel.waitForFinished(10000));
        return {kel.exitCode(), QString::fromLocal8Bit(kel.readAllStandardOutput()),
                QString::fromLocal8Bit(kel.readAllStandardError())};
    }
};

TEST_F(UsageTest, HelpAndVersionPrintAndEndAtOnce)
{
    struct Case {
        QStringList args;
        QString out;
    };
    // The fourth case shows that --help wins even behind a print request and a document name.
    const Case cases[] = {
        {{"--help"}, Usage::HelpText()},       {{"-h"}, Usage::HelpText()},
        {{"/?"}, Usage::HelpText()},           {{"/p", "patient.kel", "--help"}, Usage::HelpText()},
        {{"--version"}, Usage::VersionText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ProgramRun run = Kel(c.args);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
        // Hidden files and folders count as well, since a settings folder would otherwise pass
        // unseen.
        EXPECT_TRUE(QDir(Dir()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}

TEST(Usage, TheHelpNamesTheCommandLineAndTheEnvironment)
{
    const QString help = Usage::HelpText();
    for (const char* part : {"kel [DOCUMENT]", "kel /p DOCUMENT", "kel /pt DOCUMENT PRINTER", "--version", "KEL_LINK",
                             "KEL_CODEPAGE", "KEL_MESSAGES"})
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    EXPECT_TRUE(Usage::VersionText().startsWith("Kel "));
    EXPECT_TRUE(Usage::VersionText().endsWith('\n'));
}

TEST(Usage, OtherArgumentsGoOnToTheProgram)
{
    // Options match whole and by case: --helpful.kel only begins like --help, and --HELP is not
    // it.
    for (const QStringList& args : {QStringList{}, QStringList{"patient.kel"}, QStringList{"/p", "a.kel"},
                                    QStringList{"-x"}, QStringList{"--helpful.kel"}, QStringList{"--HELP"}})
        EXPECT_EQ(CCommandLineInfo::Parse(args).m_nProgram, CCommandLineInfo::Program::Window)
            << args.join(' ').toStdString();
}

}
