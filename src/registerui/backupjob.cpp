/*
 * Writes a backup of the register to a file, then reads that file back to prove it restores. Run
 * fills its Outcome step by step and returns at the first step that stops it, so written without
 * verified means that the file exists but failed its check.
 */
#include "registerui/backupjob.h"

#include "register/registerconnection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An empty result means that the file could not be opened or read to its end.
QString FileSum(const QString& file)
{
    QFile in(file);
    QCryptographicHash sum(QCryptographicHash::Sha256);
    if (!in.open(QIODevice::ReadOnly) || !sum.addData(&in))
        return QString();
    return QString::fromLatin1(sum.result().toHex());
}

}

BackupJob::Outcome BackupJob::Run(const RegisterConfig& config, const QString& file, const QString& connectionName)
{
    Outcome outcome;
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        outcome.error = scratch.errorString();
        return outcome;
    }
    {
        // This block ends the connection before the archive is summed and checked, as neither step
        // needs the register.
        RegisterConnection connection(config, connectionName);
        if (const RegisterFault fault = connection.Open()) {
            outcome.error = fault.Message(config);
            return outcome;
        }
        RegisterBackup backup(scratch.path());
        if (!backup.Write(connection, file, &outcome.manifest)) {
            outcome.error = backup.Error();
            return outcome;
        }
    }
    outcome.written = true;
    outcome.sha256 = FileSum(file);
    // A backup counts once it is known to come back: read it whole, as a restore would.
    QTemporaryDir checkScratch;
    // A scratch folder of its own keeps the check apart from what writing left behind; the first
    // folder serves when a second cannot be made.
    RegisterBackup check(checkScratch.isValid() ? checkScratch.path() : scratch.path());
    outcome.verified = check.Verify(file);
    if (!outcome.verified)
        outcome.error = check.Error();
    return outcome;
}
