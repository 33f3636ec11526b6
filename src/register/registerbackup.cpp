/*
 * Writes the whole register into one archive file, checks such an archive and restores it. Write
 * copies the tables into a scratch SQLite file inside one read of the source, then wraps that file
 * with a manifest and sums. Verify and Restore both go through OpenArchive, which unpacks the
 * file, compares the sums and checks the rows, and then through CopyInto, which fills a target and
 * checks it the same way; Verify's target is a scratch register, Restore's the caller's. The steps
 * share m_strError, where the first failure stays until the next Write, Verify or Restore.
 */
#include "register/registerbackup.h"

#include "register/audittrail.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSqlQuery>

namespace {

constexpr char kMagic[] = "KEL-REGISTER-BACKUP 1";
// 1 MiB: the register file is written and read in pieces of this size, so its length does not
// decide how much memory is needed.
constexpr qint64 kChunk = 1 << 20;
// A manifest is small; a larger length is a damaged archive, not one to read.
constexpr qint64 kMostManifest = 64 << 20;

QJsonObject ToJson(const BackupManifest& m)
{
    QJsonArray tables;
    // Row counts go in as strings and keep all their 64 bits; a reader that holds JSON numbers as
    // doubles is exact only up to 2^53.
    for (const RegisterTables::Digest& d : m.tables)
        tables.append(QJsonObject{{"table", d.table}, {"rows", QString::number(d.rows)}, {"sha256", d.sha256}});
    return {{"format", m.format},
            {"created", RegisterStamp::TimeText(m.createdAt)},
            {"source", m.source},
            {"kel", m.kelVersion},
            {"schema", m.schema},
            {"tables", tables},
            {"audit", QJsonObject{{"rows", QString::number(m.auditRows)}, {"head", m.auditHead}}},
            {"payload_sha256", m.payloadSha256}};
}

bool FromJson(const QByteArray& bytes, BackupManifest& m)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    m.format = o.value("format").toInt();
    m.createdAt = RegisterStamp::ParseTime(o.value("created").toString());
    m.source = o.value("source").toString();
    m.kelVersion = o.value("kel").toString();
    m.schema = o.value("schema").toInt();
    // The manifest passed in may already hold tables, and the loop below only appends.
    m.tables.clear();
    for (const QJsonValue& t : o.value("tables").toArray()) {
        const QJsonObject to = t.toObject();
        m.tables.push_back(
            {to.value("table").toString(), to.value("rows").toString().toLongLong(), to.value("sha256").toString()});
    }
    const QJsonObject audit = o.value("audit").toObject();
    m.auditRows = audit.value("rows").toString().toLongLong();
    m.auditHead = audit.value("head").toString();
    m.payloadSha256 = o.value("payload_sha256").toString();
    // A missing format reads as 0 and is refused like any other than 1. The payload's sum must be
    // there because Unpack compares the register file with it.
    return m.format == 1 && !m.payloadSha256.isEmpty();
}

// Writes bytes to the archive and into its running digest.
bool Put(QSaveFile& out, QCryptographicHash& all, const QByteArray& bytes)
{
    all.addData(bytes);
    return out.write(bytes) == bytes.size();
}

// Reads one line of the archive ("name length"), into its running digest.
bool Line(QFile& in, QCryptographicHash& all, QByteArray& line)
{
    // The limit of 256 bytes keeps a file without line breaks from being read whole as one line. A
    // line cut off by the limit or by the file's end has no newline and is refused.
    line = in.readLine(256);
    all.addData(line);
    if (!line.endsWith('\n'))
        return false;
    line.chop(1);
    return true;
}

// The number of a "name length" line, or -1 when the line is anything else. For the name
// "register", "register 4096" gives 4096, while "manifest 4096", "register -5" and "register 4096
// x" give -1.
qint64 Length(const QByteArray& line, const char* name)
{
    const QList<QByteArray> parts = line.split(' ');
    bool ok = false;
    const qint64 n = parts.size() == 2 && parts[0] == name ? parts[1].toLongLong(&ok) : -1;
    return ok && n >= 0 ? n : -1;
}

}

qint64 BackupManifest::Rows(const QString& table) const
{
    for (const RegisterTables::Digest& d : tables)
        if (d.table == table)
            return d.rows;
    // A table the manifest does not list counts as 0 rows, the same as one listed as empty.
    return 0;
}

RegisterBackup::RegisterBackup(QString scratchFolder)
    : m_strScratch(std::move(scratchFolder))
{
}

bool RegisterBackup::Fail(const QString& error)
{
    // The innermost step fails first and knows the most, so its message stays when the callers add
    // their more general ones on the way out. The result is false so that a caller can return it
    // directly.
    if (m_strError.isEmpty())
        m_strError = error;
    return false;
}

QString RegisterBackup::ScratchFile(const QString& name) const
{
    return QDir(m_strScratch).filePath(name);
}

std::unique_ptr<RegisterConnection> RegisterBackup::ScratchRegister(const QString& file)
{
    RegisterConfig config;
    config.engine = RegisterConfig::Engine::File;
    config.file = file;
    // The object's address and a running count make each name different; Verify has two scratch
    // registers open at once, and they must not share a connection name.
    const QString name = QStringLiteral("kel-backup-%1-%2").arg(quintptr(this)).arg(++m_nConnections);
    return std::make_unique<RegisterConnection>(config, name);
}

bool RegisterBackup::Write(RegisterConnection& source, const QString& file, BackupManifest* written)
{
    m_strError.clear();
    if (RegisterFault fault = source.Open())
        return Fail(fault.Message(source.Config()));
    const QString copyFile = ScratchFile(QStringLiteral("snapshot.sqlite"));
    // A snapshot left by an earlier run would bring its old rows along, since CopyRows clears only
    // the audit head.
    QFile::remove(copyFile);
    BackupManifest manifest;
    {
        std::unique_ptr<RegisterConnection> copy = ScratchRegister(copyFile);
        if (RegisterFault fault = copy->Open())
            return Fail(fault.Message(copy->Config()));
        if (!Snapshot(source, *copy, manifest))
            return false;
        // Closed before the file is read below, so that the sum and the archive are made from the
        // finished file.
        copy->Close();
    }
    QFile payload(copyFile);
    if (!payload.open(QIODevice::ReadOnly))
        return Fail(tr("the snapshot \"%1\" cannot be read: %2").arg(copyFile, payload.errorString()));
    // The manifest stands before the register in the archive and carries its sum, so the file is
    // read twice: once here for the sum, and again from its start for the copying.
    QCryptographicHash payloadSum(QCryptographicHash::Sha256);
    if (!payloadSum.addData(&payload))
        return Fail(tr("the snapshot \"%1\" cannot be read: %2").arg(copyFile, payload.errorString()));
    manifest.payloadSha256 = QString::fromLatin1(payloadSum.result().toHex());
    payload.seek(0);

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return Fail(tr("\"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
    QCryptographicHash all(QCryptographicHash::Sha256);
    const QByteArray json = QJsonDocument(ToJson(manifest)).toJson(QJsonDocument::Indented);
    // The archive begins with the format line, "manifest N", N bytes of JSON and a newline, then
    // "register M", M bytes of SQLite file and a newline. N counts the JSON without the newline
    // added after it, which Unpack reads back as an empty line.
    bool ok = Put(out, all, QByteArray(kMagic) + '\n')
        && Put(out, all, "manifest " + QByteArray::number(json.size()) + '\n') && Put(out, all, json + '\n')
        && Put(out, all, "register " + QByteArray::number(payload.size()) + '\n');
    while (ok && !payload.atEnd())
        ok = Put(out, all, payload.read(kChunk));
    // The last line goes past Put because it holds the digest of everything before it and cannot
    // be part of that digest.
    ok = ok && Put(out, all, "\n") && out.write("sha256 " + all.result().toHex() + '\n') > 0;
    if (!ok || !out.commit()) {
        // The reason is taken first, as cancelWriting may put its own message in its place.
        const QString why = out.errorString();
        out.cancelWriting();
        return Fail(tr("\"%1\" cannot be written: %2").arg(QDir::toNativeSeparators(file), why));
    }
    if (written)
        *written = manifest;
    return true;
}

bool RegisterBackup::Snapshot(RegisterConnection& source, RegisterConnection& copy, BackupManifest& manifest)
{
    manifest.createdAt = QDateTime::currentDateTimeUtc();
    manifest.source = source.Config().Describe();
    manifest.kelVersion = QCoreApplication::applicationVersion();
    manifest.schema = source.SchemaVersion();
    const bool server = source.Config().engine == RegisterConfig::Engine::Server;
    // One moment of the register: every table as one transaction saw it,
    // while the PCs go on saving.
    const bool done = source.InTransaction([&] {
        QSqlQuery q(source.Database());
        // The isolation level must be set before the transaction's first query. Under it the copy,
        // the digests and the audit head below all see the same rows, even when another PC saves
        // in between.
        if (server && !source.Exec(q, QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY")))
            return false;
        if (!copy.InTransaction([&] { return CopyRows(source, copy); }))
            return Fail(tr("the snapshot could not be written: %1").arg(copy.LastFault().detail));
        // Summed from the source and not from the copy, so that a row changed in copying shows up
        // when the archive is checked against the manifest.
        if (!RegisterTables::Digests(source, manifest.tables))
            return false;
        if (!source.Exec(q, QStringLiteral("SELECT seq, hash FROM kel_audit_head WHERE id = 1")))
            return false;
        if (q.next()) {
            // The head's seq serves as the row count, since Append raises it by one for each row.
            // Without a head row the manifest keeps 0 and an empty hash.
            manifest.auditRows = q.value(0).toLongLong();
            manifest.auditHead = q.value(1).toString();
        }
        return true;
    });
    // Where the lambda has already called Fail, as for a copy that could not be written, that
    // message stands and this one is dropped.
    if (!done)
        return Fail(tr("the register could not be read: %1").arg(source.LastFault().Message(source.Config())));
    return true;
}

bool RegisterBackup::CopyRows(RegisterConnection& from, RegisterConnection& to)
{
    QSqlQuery q(to.Database());
    // The head row a new register starts with gives way to the one copied.
    if (!to.Exec(q, QStringLiteral("DELETE FROM kel_audit_head")))
        return false;
    for (const QString& table : RegisterTables::DataTables(from)) {
        QString insert;
        const bool copied =
            RegisterTables::ForEachRow(from, table, [&](const QStringList& columns, const QVariantList& values) {
                // Built from the first row's column names and used again for the rest of the
                // table: columns a and b give "(a,b) VALUES (?,?)". A table without rows builds no
                // statement.
                if (insert.isEmpty())
                    insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(table, columns.join(u','),
                                      QStringList(columns.size(), QStringLiteral("?")).join(u','));
                return to.Exec(q, insert, values);
            });
        // Either side can have stopped the loop: a fault of the writing side is shown first,
        // otherwise that of the reading side.
        if (!copied)
            return Fail(tr("the table %1 could not be copied: %2")
                            .arg(table, (to.LastFault() ? to.LastFault() : from.LastFault()).detail));
    }
    return true;
}

bool RegisterBackup::Unpack(const QString& file, const QString& registerFile, BackupManifest& manifest)
{
    const QString shown = QDir::toNativeSeparators(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return Fail(tr("\"%1\" cannot be read: %2").arg(shown, in.errorString()));
    const QString damaged = tr("\"%1\" is damaged: %2");
    QCryptographicHash all(QCryptographicHash::Sha256);
    QByteArray line;
    if (!Line(in, all, line) || line != kMagic)
        return Fail(tr("\"%1\" is not a backup of Kel's register").arg(shown));
    // A line that cannot be read counts as -1, like one of the wrong form. The upper limit is
    // tested before the read below asks for that many bytes.
    const qint64 manifestSize = Line(in, all, line) ? Length(line, "manifest") : -1;
    if (manifestSize < 0 || manifestSize > kMostManifest)
        return Fail(damaged.arg(shown, tr("its manifest cannot be found")));
    const QByteArray json = in.read(manifestSize);
    all.addData(json);
    // The order matters: the JSON must have its full length, then Line takes the newline after it,
    // which must leave an empty line, and only then is the JSON parsed.
    if (json.size() != manifestSize || !Line(in, all, line) || !line.isEmpty() || !FromJson(json, manifest))
        return Fail(damaged.arg(shown, tr("its manifest cannot be read")));
    const qint64 payloadSize = Line(in, all, line) ? Length(line, "register") : -1;
    if (payloadSize < 0)
        return Fail(damaged.arg(shown, tr("the register it carries cannot be found")));
    QFile out(registerFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(tr("\"%1\" cannot be written: %2").arg(registerFile, out.errorString()));
    QCryptographicHash payloadSum(QCryptographicHash::Sha256);
    // Written and summed in one pass: 2621440 bytes (2.5 MiB) come as two chunks of 1048576 and
    // one of 524288. An empty chunk while bytes are still due means that the file ended early or
    // could not be read.
    for (qint64 left = payloadSize; left > 0;) {
        const QByteArray chunk = in.read(std::min(left, kChunk));
        if (chunk.isEmpty())
            return Fail(damaged.arg(shown, tr("it ends before the register it carries does")));
        all.addData(chunk);
        payloadSum.addData(chunk);
        if (out.write(chunk) != chunk.size())
            return Fail(tr("\"%1\" cannot be written: %2").arg(registerFile, out.errorString()));
        left -= chunk.size();
    }
    // Closed before OpenArchive opens the same file as a register.
    out.close();
    if (!Line(in, all, line) || !line.isEmpty())
        return Fail(damaged.arg(shown, tr("the register it carries is not whole")));
    // Taken before the last line is read, and that line is read without Line, so that it stays out
    // of the digest as it did in Write. Bytes after it are refused too.
    const QByteArray sum = all.result().toHex();
    if (in.readLine(256) != "sha256 " + sum + '\n' || !in.atEnd())
        return Fail(damaged.arg(shown, tr("its SHA-256 sum does not match its contents")));
    // The sum over the archive shows that it is as it was written; this one shows that the
    // manifest belongs to this register file.
    if (payloadSum.result().toHex() != manifest.payloadSha256.toLatin1())
        return Fail(damaged.arg(shown, tr("the register it carries does not match its manifest's SHA-256")));
    return true;
}

bool RegisterBackup::CheckHolds(RegisterConnection& connection, const BackupManifest& manifest, const QString& what)
{
    std::vector<RegisterTables::Digest> digests;
    if (!RegisterTables::Digests(connection, digests))
        return Fail(tr("%1 could not be read: %2").arg(what, connection.LastFault().detail));
    for (const RegisterTables::Digest& expected : manifest.tables) {
        const auto found = std::find_if(digests.begin(), digests.end(),
                                        [&](const RegisterTables::Digest& d) { return d.table == expected.table; });
        if (found == digests.end())
            return Fail(tr("%1 has no table %2").arg(what, expected.table));
        // The count is compared before the digest, because a message with both numbers says more
        // than one about differing sums.
        if (found->rows != expected.rows)
            return Fail(tr("%1 holds %2 rows of %3, the manifest says %4")
                            .arg(what, QString::number(found->rows), expected.table, QString::number(expected.rows)));
        if (found->sha256 != expected.sha256)
            return Fail(tr("the rows of %2 in %1 are not those the manifest sums").arg(what, expected.table));
    }
    int bad = 0;
    QString first;
    const bool read = RegisterTables::ForEachRow(
        connection, QStringLiteral("kel_examination"), [&](const QStringList& columns, const QVariantList& values) {
            // The columns are found by name, as the values come in the order of the column list
            // handed over with them.
            const QByteArray document = values[columns.indexOf(QStringLiteral("document"))].toByteArray();
            // The count goes up only on a mismatch, and the path is kept only while it was still
            // 0: with three bad documents bad ends at 3 and first names the earliest. The loop
            // goes on after a mismatch so that the message can give the full number.
            if (RegisterStamp::Sha256(document) != values[columns.indexOf(QStringLiteral("sha256"))].toString()
                && bad++ == 0)
                first = values[columns.indexOf(QStringLiteral("path"))].toString();
            return true;
        });
    if (!read)
        return Fail(tr("%1 could not be read: %2").arg(what, connection.LastFault().detail));
    if (bad > 0)
        return Fail(tr("%1: %2 documents do not match their SHA-256, the first \"%3\"").arg(what).arg(bad).arg(first));
    RegisterFault fault;
    // No anchors are given, so the chain is checked against its own rows and head. A trail that
    // cannot be read also comes back as not intact, with its reason, so fault needs no test of its
    // own.
    const AuditChain::Verdict verdict = AuditTrail(connection).Verify({}, fault);
    if (!verdict.intact)
        return Fail(tr("%1: its audit trail is not intact: %2").arg(what, verdict.reason));
    return true;
}

std::unique_ptr<RegisterConnection> RegisterBackup::OpenArchive(const QString& file, BackupManifest& manifest)
{
    const QString unpacked = ScratchFile(QStringLiteral("unpacked.sqlite"));
    // The sums are compared before SQLite opens the file, and the rows only after that. The
    // connection returned works on the unpacked file, so the scratch folder must outlast it.
    if (!Unpack(file, unpacked, manifest))
        return nullptr;
    std::unique_ptr<RegisterConnection> archived = ScratchRegister(unpacked);
    if (RegisterFault fault = archived->Open()) {
        Fail(tr("the register the backup carries cannot be opened: %1").arg(fault.detail));
        return nullptr;
    }
    if (!CheckHolds(*archived, manifest, tr("the backup")))
        return nullptr;
    return archived;
}

bool RegisterBackup::CopyInto(RegisterConnection& archived, RegisterConnection& target, const BackupManifest& manifest,
                              const QString& what)
{
    if (!target.InTransaction([&] { return CopyRows(archived, target); }))
        return Fail(tr("the backup could not be restored: %1").arg(target.LastFault().Message(target.Config())));
    // Runs after the transaction has ended, so it reads what the target kept; a false from here
    // does not take the copied rows out again.
    return CheckHolds(target, manifest, what);
}

bool RegisterBackup::Verify(const QString& file, BackupManifest* read)
{
    m_strError.clear();
    BackupManifest manifest;
    const std::unique_ptr<RegisterConnection> archived = OpenArchive(file, manifest);
    if (!archived)
        return false;
    // And that it restores: into a register of its own, checked the same way.
    const QString trial = ScratchFile(QStringLiteral("trial.sqlite"));
    // The trial needs an empty register, and a file left by an earlier Verify would still hold its
    // rows.
    QFile::remove(trial);
    std::unique_ptr<RegisterConnection> target = ScratchRegister(trial);
    if (RegisterFault fault = target->Open())
        return Fail(fault.Message(target->Config()));
    if (!CopyInto(*archived, *target, manifest, tr("the trial restore")))
        return false;
    // The caller's manifest is filled only when every check has passed; after a failure it is
    // untouched.
    if (read)
        *read = manifest;
    return true;
}

bool RegisterBackup::IsEmpty(RegisterConnection& connection)
{
    for (const QString& table : RegisterTables::DataTables(connection)) {
        QSqlQuery q(connection.Database());
        // A new register already has a head row with seq 0, so that table counts as empty until an
        // event is recorded: a head at seq 3 gives a count of 1 and is refused. In the other
        // tables any row is too many.
        const bool head = table == QLatin1String("kel_audit_head");
        const QString sql = head ? QStringLiteral("SELECT COUNT(*) FROM kel_audit_head WHERE seq <> 0")
                                 : QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);
        if (!connection.Exec(q, sql) || !q.next())
            return Fail(tr("the register could not be read: %1").arg(connection.LastFault().detail));
        if (q.value(0).toLongLong() > 0)
            return Fail(
                tr("%1 is not empty (the table %2 holds rows): a backup is restored only into an empty register")
                    .arg(connection.Config().Describe(), table));
    }
    return true;
}

bool RegisterBackup::Restore(const QString& file, RegisterConnection& target, BackupManifest* read)
{
    m_strError.clear();
    BackupManifest manifest;
    // The archive is unpacked and checked in full before the target is opened, so a damaged one
    // leaves the target untouched.
    const std::unique_ptr<RegisterConnection> archived = OpenArchive(file, manifest);
    if (!archived)
        return false;
    if (RegisterFault fault = target.Open())
        return Fail(fault.Message(target.Config()));
    if (target.IsReadOnly())
        return Fail(target.LastFault().Message(target.Config()));
    // IsEmpty must come first: CopyRows deletes the target's audit head and adds the archive's
    // rows to whatever is there.
    if (!IsEmpty(target) || !CopyInto(*archived, target, manifest, tr("the restored register")))
        return false;
    if (read)
        *read = manifest;
    return true;
}
