// A backup of the whole register in one file: a consistent snapshot of every table with a manifest of SHA-256 sums; its check, and its restore into an empty register.
#pragma once

#include "register/registerconfig.h"
#include "register/registertables.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class RegisterConnection;

// What a backup holds, as its manifest says.
struct BackupManifest {
    int format = 1;
    QDateTime createdAt; // UTC
    QString source;      // the register it was taken from, without a password
    QString kelVersion;
    int schema = 0;
    std::vector<RegisterTables::Digest> tables;
    qint64 auditRows = 0;
    QString auditHead;     // the audit trail's last hash
    QString payloadSha256; // of the register file the backup carries

    qint64 Rows(const QString& table) const;
};

// The file: a first line naming the format, the manifest (JSON) and the
// register as an SQLite file, each as "name length" on a line of its own
// followed by its bytes, and last the SHA-256 of everything before it.
// Written to a temporary file renamed into place, so that a backup that
// cannot be finished leaves no file under the name.
class RegisterBackup {
    Q_DECLARE_TR_FUNCTIONS(RegisterBackup)
public:
    // scratchFolder: where the backup's register file is built and the
    // archive's is unpacked to be checked; the caller's, removed by the caller.
    explicit RegisterBackup(QString scratchFolder);

    // Takes the snapshot (one read transaction) and writes the archive.
    bool Write(RegisterConnection& source, const QString& file, BackupManifest* written = nullptr);
    // Checks every sum, then that the archive restores into a scratch
    // register and holds there what the manifest says.
    bool Verify(const QString& file, BackupManifest* read = nullptr);
    // Fills an empty register from the archive and checks it afterwards.
    bool Restore(const QString& file, RegisterConnection& target, BackupManifest* read = nullptr);

    // What went wrong, in the user's language: the first fault found.
    const QString& Error() const { return m_strError; }

private:
    bool Fail(const QString& error);
    bool Snapshot(RegisterConnection& source, RegisterConnection& copy, BackupManifest& manifest);
    bool Unpack(const QString& file, const QString& registerFile, BackupManifest& manifest);
    // The archive unpacked into a scratch register and checked; null (Error
    // says why) when it is damaged.
    std::unique_ptr<RegisterConnection> OpenArchive(const QString& file, BackupManifest& manifest);
    // The archive's rows into the target in one transaction, then checked.
    bool CopyInto(RegisterConnection& archived, RegisterConnection& target, const BackupManifest& manifest,
                  const QString& what);
    std::unique_ptr<RegisterConnection> ScratchRegister(const QString& file);
    bool CheckHolds(RegisterConnection& connection, const BackupManifest& manifest, const QString& what);
    bool CopyRows(RegisterConnection& from, RegisterConnection& to);
    bool IsEmpty(RegisterConnection& connection);
    QString ScratchFile(const QString& name) const;

    QString m_strScratch;
    QString m_strError;
    int m_nConnections = 0;
};
