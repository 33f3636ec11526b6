/*
 * Turns the arguments into a CCommandLineInfo in two passes over one switch table. ProgramOf picks
 * the program's own command by rank; Parse then walks the arguments again for the window's shell
 * command, the document and the printer. Both passes ask FindSwitch, which tries the rows in turn.
 * The second pass runs whatever the first one found, so the file name and the ignored list are
 * filled even when the window is not what runs.
 */
#include "app/commandline.h"

namespace {

using Program = CCommandLineInfo::Program;
using Shell = CCommandLineInfo::Shell;

// How a switch is written: as it stands, or after a '/' or '-' in any case.
enum class Spelling { Exact, Loose };
// Where it counts: anywhere on the line, or only as its first argument.
enum class Place { Anywhere, First };

// A loose name is stored without its leading character, which Matches takes off the argument; an
// exact name is stored with it. This keeps "--register", the register's command, apart from
// "/register" and "-register", which register the program with the desktop.
struct Switch {
    const char* name;
    Spelling spelling;
    Place place;
    Program program;
    Shell command; // the window's switches only
};

// Every switch of the kel program.
constexpr Switch kSwitches[] = {
    {"--help", Spelling::Exact, Place::Anywhere, Program::Help, Shell::FileNew},
    {"-h", Spelling::Exact, Place::Anywhere, Program::Help, Shell::FileNew},
    {"/?", Spelling::Exact, Place::Anywhere, Program::Help, Shell::FileNew},
    {"--version", Spelling::Exact, Place::Anywhere, Program::Version, Shell::FileNew},
    {"--register", Spelling::Exact, Place::First, Program::Register, Shell::FileNew},
    {"--patients", Spelling::Exact, Place::First, Program::Patients, Shell::FileNew},
    {"--audit", Spelling::Exact, Place::First, Program::Audit, Shell::FileNew},
    {"--audit-verify", Spelling::Exact, Place::First, Program::Audit, Shell::FileNew},
    {"--backup", Spelling::Exact, Place::First, Program::Audit, Shell::FileNew},
    {"--backup-verify", Spelling::Exact, Place::First, Program::Audit, Shell::FileNew},
    {"--restore", Spelling::Exact, Place::First, Program::Audit, Shell::FileNew},
    {"--send", Spelling::Exact, Place::First, Program::Hospital, Shell::FileNew},
    {"--send-pending", Spelling::Exact, Place::First, Program::Hospital, Shell::FileNew},
    {"--worklist", Spelling::Exact, Place::First, Program::Hospital, Shell::FileNew},
    {"--export", Spelling::Exact, Place::Anywhere, Program::Export, Shell::FileNew},
    {"--clinical-report", Spelling::Exact, Place::Anywhere, Program::ClinicalReport, Shell::FileNew},
    {"p", Spelling::Loose, Place::Anywhere, Program::Window, Shell::FilePrint},
    {"pt", Spelling::Loose, Place::Anywhere, Program::Window, Shell::FilePrintTo},
    {"dde", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Dde},
    {"automation", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Automation},
    {"embedding", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Automation},
    {"register", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Register},
    {"regserver", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Register},
    {"unregister", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Unregister},
    {"unregserver", Spelling::Loose, Place::Anywhere, Program::Window, Shell::Unregister},
};

// Which of the program's commands wins when the line holds several: the
// lower, and of equals the first on the line.
int Rank(Program program)
{
    // With "--export" (3) and "--help" (0) on one line, the help wins in either order. The
    // window's 5 is the highest rank, so it stays only when no command of the program is found.
    switch (program) {
    case Program::Help:
    case Program::Version: return 0;
    case Program::Register:
    case Program::Patients:
    case Program::Audit: return 1;
    case Program::Hospital: return 2;
    case Program::Export: return 3;
    case Program::ClinicalReport: return 4;
    case Program::Window: break;
    }
    return 5;
}

bool Matches(const Switch& s, const QString& arg)
{
    if (s.spelling == Spelling::Exact)
        return arg == QLatin1String(s.name);
    // The size check comes first, so an empty argument is never indexed and a lone "/" or "-" is
    // no switch. "/PT" loses its slash and equals "pt"; "--pt" leaves "-pt" and does not match.
    return arg.size() >= 2 && (arg[0] == '/' || arg[0] == '-')
        && arg.mid(1).compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0;
}

const Switch* FindSwitch(const QString& arg, qsizetype position)
{
    for (const Switch& s : kSwitches) {
        if ((s.place == Place::Anywhere || position == 0) && Matches(s, arg))
            return &s;
    }
    return nullptr;
}

// The program's command the line asks for.
Program ProgramOf(const QStringList& args)
{
    Program found = Program::Window;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // The index lets first-only switches count at 0 alone: "--backup" after a file name leaves
        // the program at Window.
        if (const Switch* s = FindSwitch(args[i], i); s && Rank(s->program) < Rank(found))
            found = s->program;
    }
    return found;
}

}

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& args)
{
    CCommandLineInfo info;
    info.m_nProgram = ProgramOf(args);
    bool bFileNamed = false;
    for (const QString& arg : args) {
        // Position 1 leaves out the first-only switches, which ProgramOf has already dealt with. A
        // command of the program written with '-' therefore ends in the ignored list here, and
        // only the window's rows set the shell command.
        const Switch* s = FindSwitch(arg, 1);
        if (s && s->program == Program::Window) {
            // Of several window switches, the last one stands.
            info.m_nShellCommand = s->command;
        } else if (arg.startsWith('-') && arg.size() > 1) {
            info.m_ignored << arg;
        } else if (!bFileNamed) {
            info.m_strFileName = arg;
            bFileNamed = true;
        } else if (info.m_nShellCommand == Shell::FilePrintTo && info.m_strPrinterName.isEmpty()) {
            // In "/pt a.kel lp1" the first name is the document and lp1 the printer. The switch
            // must come before the printer's name: in "a.kel lp1 /pt" the shell command is still
            // FileNew when lp1 is read, so lp1 is ignored.
            info.m_strPrinterName = arg;
        } else {
            info.m_ignored << arg;
        }
    }
    // Only the default becomes FileOpen; "/p a.kel" keeps FilePrint and just gains its file name.
    if (info.m_nShellCommand == Shell::FileNew && bFileNamed)
        info.m_nShellCommand = Shell::FileOpen;
    return info;
}

bool CCommandLineInfo::EndsAtOnce() const
{
    return m_nShellCommand == Shell::Automation || m_nShellCommand == Shell::Register
        || m_nShellCommand == Shell::Unregister || m_nShellCommand == Shell::Dde;
}
