/*
 * Sorts the arguments into one shell command, a document, a printer and the ignored rest. Parse
 * goes through them once from left to right, so order counts: the last known switch decides the
 * command, and a printer is taken only when "/pt" came before it.
 */
#include "app/commandline.h"

namespace {

struct Switch {
    const char* name;
    CCommandLineInfo::Shell command;
};

constexpr Switch kSwitches[] = {
    {"p", CCommandLineInfo::Shell::FilePrint},
    {"pt", CCommandLineInfo::Shell::FilePrintTo},
    {"dde", CCommandLineInfo::Shell::Dde},
    {"automation", CCommandLineInfo::Shell::Automation},
    {"embedding", CCommandLineInfo::Shell::Automation},
    {"register", CCommandLineInfo::Shell::Register},
    {"regserver", CCommandLineInfo::Shell::Register},
    {"unregister", CCommandLineInfo::Shell::Unregister},
    {"unregserver", CCommandLineInfo::Shell::Unregister},
};

// Null means "not a known switch", not an error: "/home/a.kel" gets null and Parse then takes it
// as a file name, as it does a lone "-".
const Switch* FindSwitch(const QString& arg)
{
    if (arg.size() < 2 || (arg[0] != '/' && arg[0] != '-'))
        return nullptr;
    const QString name = arg.mid(1);
    for (const Switch& s : kSwitches) {
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

}

CCommandLineInfo CCommandLineInfo::Parse(const QStringList& args)
{
    CCommandLineInfo info;
    bool bFileNamed = false;
    for (const QString& arg : args) {
        if (const Switch* s = FindSwitch(arg)) {
            info.m_nShellCommand = s->command;
        } else if (arg.startsWith('-') && arg.size() > 1) {
            info.m_ignored << arg;
        } else if (!bFileNamed) {
            info.m_strFileName = arg;
            bFileNamed = true;
        } else if (info.m_nShellCommand == Shell::FilePrintTo && info.m_strPrinterName.isEmpty()) {
            info.m_strPrinterName = arg;
        } else {
            info.m_ignored << arg;
        }
    }
    // Only the untouched default turns into an open; after "/p a.kel" the command stays FilePrint.
    if (info.m_nShellCommand == Shell::FileNew && bFileNamed)
        info.m_nShellCommand = Shell::FileOpen;
    return info;
}

bool CCommandLineInfo::EndsAtOnce() const
{
    return m_nShellCommand == Shell::Automation || m_nShellCommand == Shell::Register
        || m_nShellCommand == Shell::Unregister || m_nShellCommand == Shell::Dde;
}
