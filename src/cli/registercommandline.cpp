/*
 * Runs the register's commands without a window. Run makes the core application, chooses the
 * register and passes control to Import, Patients or the audit commands. Import and Patients each
 * make their own connection and bring it up through Open, which may ask for a password, before
 * they search or store anything. Results go to out, while progress, refusals and faults go to err,
 * so a script can read the results alone. The exit code separates a register that cannot be used
 * from a run that only refused files or found nobody.
 */
#include "cli/registercommandline.h"

#include "app/kel.h"
#include "archive/codepage.h"
#include "cli/auditcommandline.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/oneline.h"
#include "platform/say.h"
#include "platform/terminal.h"
#include "register/registerconnection.h"
#include "register/registersearch.h"
#include "register/registerstore.h"
#include "registerui/folderimport.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

#include <iostream>
#include <string>

#ifndef KEL_VERSION
#define KEL_VERSION "0"
#endif

namespace {

constexpr char kConnectionName[] = "kel-command";
// Without a terminal, a progress line every so many documents.
constexpr int kProgressLinesEvery = 1000;

// The password typed on the terminal, not shown; nothing without a terminal.
std::optional<QString> AskPassword(const RegisterConfig& config, std::FILE* err)
{
    // A script or a scheduled job has nobody to answer. Giving nothing leaves the PasswordNeeded
    // fault standing in Open, which reports it instead of waiting for input.
    if (!Terminal::IsTerminal(stdin))
        return std::nullopt;
    std::fprintf(err, "%s: password for %s: ", kApplicationTitle, config.Describe().toLocal8Bit().constData());
    // The prompt has no line break, so it is flushed to be visible before the program waits for
    // the password.
    std::fflush(err);
    const std::optional<std::string> line = Terminal::ReadHiddenLine();
    // The Enter key is hidden along with the password, so the line is ended here, also when
    // reading failed.
    std::fputc('\n', err);
    if (!line)
        return std::nullopt;
    return QString::fromLocal8Bit(line->c_str());
}

}

namespace RegisterCommandLine {

// At most two attempts are made: the second only after a password was typed, and a wrong one is
// not asked for again. The password goes into the caller's config as well as into the connection,
// so config must be a variable the caller can let change; Import and Patients pass their own
// copies.
bool Open(RegisterConnection& connection, RegisterConfig& config, std::FILE* err, bool bWriting)
{
    RegisterFault fault = connection.Open();
    if (fault.kind == RegisterFault::Kind::PasswordNeeded) {
        if (std::optional<QString> password = AskPassword(config, err)) {
            config.password = *password;
            connection.SetPassword(*password);
            fault = connection.Open();
        }
    }
    // Clearing the fault makes the open count as a success. A command that writes keeps the fault
    // and stops, so it does not write into a schema newer than it knows.
    if (fault.kind == RegisterFault::Kind::NewerSchema && !bWriting)
        fault = {};
    if (fault)
        Say(err, fault.Message(config));
    return !fault;
}

}

namespace {

// A field of a result line: a tab or a line break in it would forge another
// field or another line, an escape sequence would reach the terminal.
QByteArray Field(const QString& text)
{
    return OneLine::Escape(text);
}

// Shows progress in two ways. On a terminal one line is rewritten in place; in a file or a pipe
// separate lines are written at intervals. Other messages must call Clear first, or they would run
// into the unfinished terminal line.
class ProgressLine {
public:
    explicit ProgressLine(std::FILE* err)
        : m_err(err)
        , m_bTerminal(Terminal::IsTerminal(err))
    {
    }
    void Show(int done, int total)
    {
        if (m_bTerminal) {
            std::fprintf(m_err, "\r%s: %d of %d documents", kApplicationTitle, done, total);
            std::fflush(m_err);
            m_bShown = true;
        } else if (done % kProgressLinesEvery == 0 || done == total) {
            // With 2500 documents this writes lines at 1000, 2000 and 2500; the second condition
            // makes sure of the last one.
            Say(m_err, QStringLiteral("%1 of %2 documents").arg(done).arg(total));
        }
    }
    // Before a line of its own: the progress line is cleared first.
    void Clear()
    {
        // Returns to the start of the line and erases to its end. m_bShown is set only for a
        // terminal, so the escape sequence does not get into a redirected log.
        if (m_bShown)
            std::fputs("\r\033[K", m_err);
        m_bShown = false;
    }

private:
    std::FILE* m_err;
    bool m_bTerminal;
    bool m_bShown = false;
};

}

namespace RegisterCommandLine {

int Import(const QStringList& folders, RegisterConfig config, const Clinical::ClinicalSettings& clinical,
           std::FILE* err)
{
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    if (!Open(connection, config, err, true))
        return kCannot;
    RegisterStore store(connection);
    ProgressLine progress(err);
    // Shared by the folder scan and the import, so both clear the progress line before they print
    // a reason.
    auto refused = [&](const QString& file, const QString& why) {
        progress.Clear();
        Say(err, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file), why));
    };
    // Folders refused during the scan never reach the summary of FolderImport::Run. They are
    // counted here and added to its refusals, in the printed total as well as in the exit code.
    int unreadable = 0;
    const QStringList files = FolderImport::DocumentsBelow(folders, [&](const QString& folder, const QString& why) {
        ++unreadable;
        refused(folder, why);
    });
    const ImportSummary summary = FolderImport::Run(
        store, files, clinical, [&](int done, int total, const QString&) { progress.Show(done, total); }, refused);
    // The last progress line may still stand on the terminal, and the summary needs a line of its
    // own.
    progress.Clear();
    if (summary.fault)
        Say(err, summary.fault.Message(config));
    Say(err,
        QStringLiteral("registered %1, already in the register %2, refused %3")
            .arg(summary.registered)
            .arg(summary.alreadyThere)
            .arg(summary.refused + unreadable));
    // A register lost midway: what was registered stays, and says so.
    if (summary.fault)
        return summary.registered + summary.alreadyThere > 0 ? kSomeRefused : kCannot;
    // With 8 documents registered, 1 refused and 1 folder unreadable, the summary says "refused 2"
    // and the exit code is 1. Documents already in the register are not refusals.
    return summary.refused + unreadable > 0 ? kSomeRefused : kDone;
}

int Patients(const QString& typed, RegisterConfig config, std::FILE* out, std::FILE* err)
{
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    if (!Open(connection, config, err, false))
        return kCannot;
    RegisterFault fault;
    const std::vector<ExamRow> rows = RegisterSearch(connection).MatchingExaminations(typed, fault);
    if (fault) {
        Say(err, fault.Message(config));
        return kCannot;
    }
    for (const ExamRow& row : rows) {
        const PatientIdentity& who = row.identity;
        // Each value is escaped before the tabs are added, so the only tabs in the line are the
        // four that separate its five fields.
        QByteArray line =
            Field(who.family) + '\t' + Field(who.name) + '\t' + Field(who.number) + '\t' + Field(who.date) + '\t';
        // The file's name as the system has it, bytes that are not UTF-8 written as "\xe4".
        line += Field(row.pathName.isEmpty() ? row.path : FileName::Decode(row.pathName));
        line += '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
    }
    // An empty result is no fault: it gives 1, as grep does, and a script can tell it from the 2
    // of a failed register.
    return rows.empty() ? kSomeRefused : kDone;
}

int Run(int argc, char** argv, CCommandLineInfo::Program command)
{
    const bool audit = command == CCommandLineInfo::Program::Audit;
    const bool import = command == CCommandLineInfo::Program::Register;
    // Qt allows one application object at a time. main returns the result of this function before
    // it makes its own, so the two never meet.
    QCoreApplication app(argc, argv);
    // What the audit trail and a backup's manifest name as the program that wrote them.
    QCoreApplication::setApplicationVersion(QStringLiteral(KEL_VERSION));
    if (!CodePage::SelectFromEnvironment())
        Say(stderr, QStringLiteral("unknown code page in KEL_CODEPAGE; %1 is used").arg(CodePage::Current()));
    // argv's own bytes: a folder's name need not be UTF-8.
    const QStringList operands = FileName::Arguments(argc, argv).mid(1);
    // Audit commands are let through without operands; AuditCommandLine::Run receives the list as
    // it is.
    if (operands.isEmpty() && !audit) {
        Say(stderr,
            import ? QStringLiteral("--register needs the folders to register")
                   : QStringLiteral("--patients needs the text to look for"));
        return kCannot;
    }
    QString error;
    const std::unique_ptr<QSettings> settings = CKelApp::DefaultSettings();
    const RegisterConfig config =
        RegisterSettings::Choose(qEnvironmentVariable(RegisterSettings::kEnvironment), *settings, &error);
    if (!error.isEmpty())
        Say(stderr, error);
    // A backup is checked by itself; the register, when there is one, only learns of it.
    const bool alone = std::strcmp(argv[1], AuditCommandLine::kBackupVerifySwitch) == 0;
    // Import, Patients and the other audit commands stop here when no register is chosen. Only the
    // check of a backup goes on.
    if (config.engine == RegisterConfig::Engine::Off && !alone) {
        Say(stderr, RegisterFault{RegisterFault::Kind::Off, QString()}.Message(config));
        return kCannot;
    }
    if (audit)
        return AuditCommandLine::Run(QString::fromLocal8Bit(argv[1]), operands, config, stdout, stderr);
    // Words typed without quotes are joined again: --patients Sara Ahmadi searches for "Sara
    // Ahmadi".
    return import ? Import(operands, config, Clinical::ClinicalSettings::Load(*settings), stderr)
                  : Patients(operands.join(u' '), config, stdout, stderr);
}

}
