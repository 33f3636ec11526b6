// What the command line asks the program to do at start: the one table of its switches and the one parser.
#pragma once

#include <QString>
#include <QStringList>

// Two kinds of switch share the table. The program's own commands replace the
// window and are written as they are: "--help", "-h", "/?", "--version",
// "--export" anywhere; "--register", "--patients", the audit trail's and
// backups' ("--audit", "--audit-verify", "--backup", "--backup-verify",
// "--restore") and the hospital link's ("--send", "--send-pending",
// "--worklist") as the first argument; "--clinical-report" anywhere.
// The window's switches begin with '/' or '-' and are not case-sensitive:
// "/p FILE", "/pt FILE PRINTER", and the automation and registration switches
// of the original desktop ("/Automation", "/Embedding", "/Register",
// "/Regserver", "/Unregister", "/Unregserver", "/dde"). An argument that
// begins with '/' but is none of these is a file name: on this system paths
// begin with '/'. Unknown '-' switches are ignored. The first other argument
// is the document; after /pt the next one is the printer.
struct CCommandLineInfo {
    // What the program runs: the help or the version wins over every other
    // switch, then the register's commands, then the hospital link's, then
    // the export.
    enum class Program {
        Window,   // the main window, as the window's switches say
        Help,     // print the help, then end
        Version,  // print the version, then end
        Register, // --register FOLDER...: register the documents below the folders
        Patients, // --patients TEXT: print the matching examinations
        Audit,    // --audit, --audit-verify, --backup, --backup-verify, --restore: the register's trail and backups
        Hospital, // --send, --send-pending, --worklist: the hospital link, without a window
        Export,   // --export fhir|csv SOURCE OUT: export without a window
        ClinicalReport, // --clinical-report DOCUMENT OUT.pdf: the clinical report, without a window
    };
    enum class Shell {
        FileNew,     // no document named: a new one
        FileOpen,    // open the document
        FilePrint,   // print the document on the default printer, then end
        FilePrintTo, // print the document on the named printer, then end
        Automation,  // started as an automation or embedding server
        Register,    // register the program with the desktop, then end
        Unregister,  // remove the registration, then end
        Dde,         // wait for the desktop's commands
    };

    Program m_nProgram = Program::Window;
    Shell m_nShellCommand = Shell::FileNew;
    QString m_strFileName;
    QString m_strPrinterName;
    QStringList m_ignored; // switches nobody knows

    // The arguments after the program's name.
    static CCommandLineInfo Parse(const QStringList& args);

    // The shell commands that end the program without a window.
    bool EndsAtOnce() const;
    // /p and /pt: the document is printed and the program ends, no window shown.
    bool Prints() const { return m_nShellCommand == Shell::FilePrint || m_nShellCommand == Shell::FilePrintTo; }
};
