/*
 * Runs the audit and backup commands and turns their outcomes into exit codes. Run picks the
 * command by its switch, and each command makes its own register connection. The audit commands
 * read the trail through it; the backup commands work in a temporary folder and, once they have
 * succeeded, add an event to the trail. Results go to out and troubles to err, so a script can
 * read the two apart.
 */
#include "cli/auditcommandline.h"

#include "cli/registercommandline.h"
#include "platform/oneline.h"
#include "platform/say.h"
#include "register/auditanchors.h"
#include "register/audittrail.h"
#include "register/registerbackup.h"
#include "register/registerconnection.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cstring>
#include <map>

namespace {

constexpr char kConnectionName[] = "kel-audit-command";

// The command line speaks English, as the other register commands do: its
// lines are read by scripts.
QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

// A field of a line: escaped, so that one event is always one line.
QByteArray Field(const QString& text)
{
    return OneLine::Escape(text);
}

// Joins the fields as they are, so free text has to pass through Field first. The length is given
// to fwrite, so a zero byte in a field would not cut the line short.
void Print(std::FILE* out, const QList<QByteArray>& fields)
{
    const QByteArray line = QByteArrayList(fields).join('\t') + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), out);
}

// The SHA-256 of the file in hex, read through the device and not loaded whole. Empty when the
// file cannot be opened or read.
QString FileSum(const QString& file)
{
    QFile in(file);
    QCryptographicHash sum(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !sum.addData(&in))
        return QString();
    return QString::fromLatin1(sum.result().toHex());
}

// Records a backup's event where the register can take it; a backup is
// whole without it, so a refusal is only said.
void RecordEvent(RegisterConnection& connection, AuditEvent::Kind kind, const QString& file, std::FILE* err)
{
    AuditEvent event;
    event.kind = kind;
    event.target = QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
    event.sha256 = FileSum(file);
    event.kelVersion = QCoreApplication::applicationVersion();
    AuditTrail trail(connection);
    // A read-only register is passed over without a message. A failed Record prints one, but
    // nothing is returned, so the caller's exit code stays as it was.
    if (!connection.IsReadOnly() && !trail.Record(event))
        Say(err,
            Text("the audit trail did not take the event: %1").arg(trail.LastFault().Message(connection.Config())));
}

}

namespace AuditCommandLine {

bool Requested(int argc, char** argv)
{
    // Works on the raw arguments, so it needs no application object. Only the first argument
    // counts: in "kel x --audit" the switch is not seen.
    if (argc < 2)
        return false;
    for (const char* s : {kAuditSwitch, kAuditVerifySwitch, kBackupSwitch, kBackupVerifySwitch, kRestoreSwitch})
        if (std::strcmp(argv[1], s) == 0)
            return true;
    return false;
}

int Audit(const QString& typed, RegisterConfig config, std::FILE* out, std::FILE* err)
{
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    if (!RegisterCommandLine::Open(connection, config, err, false))
        return kCannot;
    RegisterFault fault;
    // Keyed by examination id, which gives both the ids to ask the trail for and the patient to
    // print beside each event. The key is copied before the row is moved from, as a pair builds
    // its first member first.
    std::map<QString, ExamRow> exams;
    for (ExamRow& row : RegisterSearch(connection).MatchingExaminations(typed, fault))
        exams.emplace(row.id, std::move(row));
    std::vector<AuditRow> rows;
    AuditTrail trail(connection);
    AuditChain::Mark head;
    QStringList ids;
    for (const auto& [id, row] : exams)
        ids << id;
    // A fault in the search ends this before the trail is read, which is why the message below
    // prefers that fault to the trail's own. Blank text reads the whole trail and not just the
    // events of the examinations found, so events that belong to no examination are listed too.
    const bool read = !fault && (typed.trimmed().isEmpty() ? trail.ReadAll(rows, head) : trail.ReadFor(ids, rows));
    if (!read) {
        Say(err, (fault ? fault : trail.LastFault()).Message(config));
        return kCannot;
    }
    for (const AuditRow& row : rows) {
        const AuditEvent& e = row.event;
        const auto exam = exams.find(e.examinationId);
        // An event without a known examination, such as the backup events RecordEvent makes, gets
        // a default identity, so the line still has its eight columns.
        const PatientIdentity who = exam == exams.end() ? PatientIdentity() : exam->second.identity;
        Print(out,
              {Field(RegisterStamp::TimeText(e.at)), Field(e.osUser + u'@' + e.host), AuditWords::KindWord(e.kind),
               Field(who.family), Field(who.name), Field(who.number), QByteArray::number(e.version), Field(e.target)});
    }
    // A search that finds no event returns 1, so a script can tell it from a hit; an empty trail
    // listed without a search text returns 0.
    return rows.empty() && !typed.trimmed().isEmpty() ? kFault : kDone;
}

int AuditVerify(RegisterConfig config, const QString& anchorsFile, std::FILE* out, std::FILE* err)
{
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    if (!RegisterCommandLine::Open(connection, config, err, false))
        return kCannot;
    RegisterFault fault;
    const std::vector<AuditChain::Mark> anchors = AuditAnchors::Read(anchorsFile, config);
    const AuditChain::Verdict verdict = AuditTrail(connection).Verify(anchors, fault);
    // Looked at before the verdict: a trail that could not be read through is neither intact nor
    // broken, and gets kCannot instead of kFault.
    if (fault) {
        Say(err, fault.Message(config));
        return kCannot;
    }
    if (!verdict.intact) {
        Say(err, Text("the audit trail is not intact: %1").arg(verdict.reason));
        return kFault;
    }
    Say(out, Text("the audit trail is intact: %1 rows").arg(verdict.rows));
    return kDone;
}

int Backup(const QString& file, RegisterConfig config, std::FILE* out, std::FILE* err)
{
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    if (!RegisterCommandLine::Open(connection, config, err, false))
        return kFault;
    // Declared before the backup that works in it, so it outlives the backup; the folder and what
    // is left in it go when the function returns, on failure too.
    QTemporaryDir scratch;
    RegisterBackup backup(scratch.path());
    BackupManifest manifest;
    // Without a scratch folder Write is never called and backup has no error to tell, so the
    // message then takes the folder's own.
    if (!scratch.isValid() || !backup.Write(connection, file, &manifest)) {
        Say(err, Text("no backup was made: %1").arg(scratch.isValid() ? backup.Error() : scratch.errorString()));
        return kFault;
    }
    // Only now is the file complete and its checksum final. The backup therefore cannot hold the
    // event of its own making.
    RecordEvent(connection, AuditEvent::Kind::BackedUp, file, err);
    Say(out,
        Text("%1: %2 examinations of %3 patients, %4 audit events")
            .arg(QDir::toNativeSeparators(file))
            .arg(manifest.Rows(QStringLiteral("kel_examination")))
            .arg(manifest.Rows(QStringLiteral("kel_patient")))
            .arg(manifest.auditRows));
    return kDone;
}

int BackupVerify(const QString& file, RegisterConfig config, std::FILE* out, std::FILE* err)
{
    QTemporaryDir scratch;
    RegisterBackup backup(scratch.path());
    BackupManifest manifest;
    if (!scratch.isValid() || !backup.Verify(file, &manifest)) {
        Say(err, Text("the backup is not whole: %1").arg(scratch.isValid() ? backup.Error() : scratch.errorString()));
        return kFault;
    }
    Say(out,
        Text("%1 is whole and restores: %2 examinations, taken %3 from %4")
            .arg(QDir::toNativeSeparators(file))
            .arg(manifest.Rows(QStringLiteral("kel_examination")))
            .arg(RegisterStamp::TimeText(manifest.createdAt), manifest.source));
    // The register learns that a verified backup exists, when it can be reached.
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    // The verdict is already printed and stands whatever happens here: a register that cannot be
    // opened adds a line on err, but the exit code stays kDone. With the engine off no connection
    // is tried.
    if (config.engine != RegisterConfig::Engine::Off && RegisterCommandLine::Open(connection, config, err, false))
        RecordEvent(connection, AuditEvent::Kind::BackupVerified, file, err);
    return kDone;
}

int Restore(const QString& file, RegisterConfig config, std::FILE* out, std::FILE* err)
{
    // Opened before the backup is touched, so a register that cannot be used ends the command with
    // nothing changed.
    RegisterConnection connection(config, QLatin1String(kConnectionName));
    if (!RegisterCommandLine::Open(connection, config, err, true))
        return kFault;
    QTemporaryDir scratch;
    RegisterBackup backup(scratch.path());
    BackupManifest manifest;
    if (!scratch.isValid() || !backup.Restore(file, connection, &manifest)) {
        Say(err, Text("nothing was restored: %1").arg(scratch.isValid() ? backup.Error() : scratch.errorString()));
        return kFault;
    }
    // Recorded after the restore, so that the event goes into the trail as the restore left it.
    RecordEvent(connection, AuditEvent::Kind::BackupRestored, file, err);
    Say(out,
        Text("%1 restored into %2 and checked: %3 examinations")
            .arg(QDir::toNativeSeparators(file), config.Describe())
            .arg(manifest.Rows(QStringLiteral("kel_examination"))));
    return kDone;
}

int Run(const QString& command, const QStringList& operands, RegisterConfig config, std::FILE* out, std::FILE* err)
{
    const QByteArray c = command.toLatin1();
    // The words are joined, so --audit Anna Berg searches for "Anna Berg" without quotes; no words
    // give an empty text, which lists every event.
    if (c == kAuditSwitch)
        return Audit(operands.join(u' '), config, out, err);
    if (c == kAuditVerifySwitch)
        return operands.isEmpty() ? AuditVerify(config, AuditAnchors::DefaultFile(), out, err) : kCannot;
    // The commands below read operands[0], so this check has to come first. A path with a space
    // typed without quotes arrives as two operands and is turned away.
    if (operands.size() != 1) {
        Say(err, Text("%1 needs the backup's file name").arg(command));
        return kCannot;
    }
    if (c == kBackupSwitch)
        return Backup(operands[0], config, out, err);
    if (c == kBackupVerifySwitch)
        return BackupVerify(operands[0], config, out, err);
    // Whatever matched no switch above ends up here, so Run must only be given commands that
    // Requested accepts: a new switch needs its own test before this line.
    return Restore(operands[0], config, out, err);
}

}
