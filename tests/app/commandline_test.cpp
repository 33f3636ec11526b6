// Reading the command line: a document, the print switches, and the switches that have no meaning here.
#include "app/commandline.h"

#include <gtest/gtest.h>

namespace {

using Shell = CCommandLineInfo::Shell;

// One command line and what parsing it must give. The rows fill the fields by position, and file
// and printer have the same type, so swapping the two still compiles.
struct Case {
    QStringList args;
    Shell command;
    QString file;
    QString printer;
};

TEST(CommandLine, TellsWhatToDoAtStart)
{
    // The rows fix these rules: a switch may begin with a slash or a hyphen and be in either
    // letter case ("-P" prints like "/p"), "/pt" takes the document and then the printer, with
    // "driver" and "port" changing neither, the first of two documents wins, and an unknown "-x"
    // does not stop a.kel from being opened.
    const Case cases[] = {
        {{}, Shell::FileNew, "", ""},
        {{"patient.kel"}, Shell::FileOpen, "patient.kel", ""},
        // On this system an absolute path begins with a slash: it is a document, not a switch.
        {{"/home/sara/patient.kel"}, Shell::FileOpen, "/home/sara/patient.kel", ""},
        {{"/p", "a.kel"}, Shell::FilePrint, "a.kel", ""},
        {{"-P", "a.kel"}, Shell::FilePrint, "a.kel", ""},
        {{"/pt", "a.kel", "Office"}, Shell::FilePrintTo, "a.kel", "Office"},
        {{"/pt", "a.kel", "/srv/forms/page.pdf", "driver", "port"}, Shell::FilePrintTo, "a.kel", "/srv/forms/page.pdf"},
        {{"a.kel", "b.kel"}, Shell::FileOpen, "a.kel", ""},
        {{"/Automation"}, Shell::Automation, "", ""},
        {{"-Embedding"}, Shell::Automation, "", ""},
        {{"/regserver"}, Shell::Register, "", ""},
        {{"/Unregister"}, Shell::Unregister, "", ""},
        {{"/dde"}, Shell::Dde, "", ""},
        {{"-x", "a.kel"}, Shell::FileOpen, "a.kel", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CCommandLineInfo info = CCommandLineInfo::Parse(c.args);
        EXPECT_EQ(info.m_nShellCommand, c.command);
        // A null QString equals an empty one, so "" in a row also matches a name that was never
        // set.
        EXPECT_EQ(info.m_strFileName, c.file);
        EXPECT_EQ(info.m_strPrinterName, c.printer);
    }
}

// The program's own commands are written as they stand; the help or the
// version wins over the rest, the register's commands count only first.
TEST(CommandLine, TellsWhichOfTheProgramsCommandsRuns)
{
    using Program = CCommandLineInfo::Program;
    // Position and spelling both matter here: "--export" still counts after "csv", but
    // "--register" after a.kel leaves the window to run, as do "--EXPORT" and "-Help". With
    // "--send" first, a later "--export" does not take over.
    const struct {
        QStringList args;
        Program program;
    } cases[] = {
        {{}, Program::Window},
        {{"a.kel"}, Program::Window},
        {{"--help"}, Program::Help},
        {{"-h"}, Program::Help},
        {{"/?"}, Program::Help},
        {{"/p", "a.kel", "--help"}, Program::Help},
        {{"--version", "--help"}, Program::Version},
        {{"--register", "--version"}, Program::Version},
        {{"--register", "/srv/kel"}, Program::Register},
        {{"--patients", "Rahimi"}, Program::Patients},
        {{"a.kel", "--register"}, Program::Window},
        {{"--patients", "--export", "csv", "a", "b"}, Program::Patients},
        {{"--audit-verify"}, Program::Audit},
        {{"--restore", "backup.tar"}, Program::Audit},
        {{"a.kel", "--backup"}, Program::Window},
        {{"--send", "hl7", "a.kel", "--export"}, Program::Hospital},
        {{"--worklist", "--help"}, Program::Help},
        {{"--export", "csv", "a.kel", "a.csv"}, Program::Export},
        {{"csv", "--export", "a.kel", "a.csv"}, Program::Export},
        {{"--EXPORT", "csv", "a.kel", "a.csv"}, Program::Window},
        {{"-Help"}, Program::Window},
        {{"/register"}, Program::Window},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCommandLineInfo::Parse(c.args).m_nProgram, c.program) << c.args.join(' ').toStdString();
    // The window's reading of the same line is unchanged by them.
    EXPECT_EQ(CCommandLineInfo::Parse({"a.kel", "--register"}).m_ignored, QStringList{"--register"});
    // The two results are separate: "/register" gives Program::Window in the table above, yet
    // Shell::Register here.
    EXPECT_EQ(CCommandLineInfo::Parse({"/register"}).m_nShellCommand, CCommandLineInfo::Shell::Register);
}

TEST(CommandLine, OnlyTheDesktopSwitchesEndAtOnce)
{
    // Embedding stands for the Automation command and Unregserver for Unregister; printing or
    // opening a document must go on to do its work.
    EXPECT_TRUE(CCommandLineInfo::Parse({"/Embedding"}).EndsAtOnce());
    EXPECT_TRUE(CCommandLineInfo::Parse({"/Unregserver"}).EndsAtOnce());
    EXPECT_FALSE(CCommandLineInfo::Parse({"/p", "a.kel"}).EndsAtOnce());
    EXPECT_FALSE(CCommandLineInfo::Parse({"a.kel"}).EndsAtOnce());
    // The list comparison also checks order: the unknown switch comes first, then the second
    // document, while a.kel is absent because it is the one opened.
    EXPECT_EQ(CCommandLineInfo::Parse({"-x", "a.kel", "b.kel"}).m_ignored, QStringList({"-x", "b.kel"}));
}

}
