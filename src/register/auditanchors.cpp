/*
 * Keeps audit marks in a text file, one line each with number, hash and register, the lines of
 * several registers side by side. Reading picks out one register's lines; remembering reads the
 * whole file, appends a mark, thins that register's lines and replaces the file through QSaveFile,
 * so that the old one stands until the new one is complete.
 */
#include "register/auditanchors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Marks kept per register: enough to span a rewrite, small enough to read at once.
constexpr int kKept = 64;

// The register a line belongs to, as one field (no tab or line break).
QString Which(const RegisterConfig& config)
{
    // This text is the key lines are matched by: the same register reached by another path or host
    // name counts as a different one.
    QString which = config.engine == RegisterConfig::Engine::File
        ? QStringLiteral("file ") + QFileInfo(config.file).absoluteFilePath()
        : QStringLiteral("server %1:%2/%3").arg(config.host).arg(config.port).arg(config.database);
    which.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return which;
}

struct Line {
    QString which;
    AuditChain::Mark mark;
};

std::vector<Line> ReadLines(const QString& file)
{
    std::vector<Line> lines;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return lines;
    while (!in.atEnd()) {
        const QStringList fields = QString::fromUtf8(in.readLine()).chopped(1).split(u'\t');
        bool ok = false;
        // A line without three fields and a positive number is passed over, and so is gone after
        // the next Remember.
        const qint64 seq = fields.size() == 3 ? fields[0].toLongLong(&ok) : 0;
        if (ok && seq > 0)
            lines.push_back({fields[2], {seq, fields[1]}});
    }
    return lines;
}

}

namespace AuditAnchors {

QString DefaultFile()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("kel/audit-anchors"));
}

std::vector<AuditChain::Mark> Read(const QString& file, const RegisterConfig& config)
{
    std::vector<AuditChain::Mark> marks;
    const QString which = Which(config);
    for (const Line& line : ReadLines(file)) {
        if (line.which == which)
            marks.push_back(line.mark);
    }
    return marks;
}

bool Remember(const QString& file, const RegisterConfig& config, const AuditChain::Mark& mark)
{
    const QString which = Which(config);
    std::vector<Line> lines = ReadLines(file);
    lines.push_back({which, mark});
    // Counts this register's lines, the new one included. With 66, the loop below sees 66 and 65
    // and drops those two, then keeps the last 64; other registers' lines never lower the count.
    int mine = 0;
    for (const Line& line : lines)
        mine += line.which == which;
    QDir().mkpath(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const Line& line : lines) {
        // The oldest marks of this register give way to the newest.
        if (line.which == which && mine-- > kKept)
            continue;
        out.write(QStringLiteral("%1\t%2\t%3\n").arg(line.mark.seq).arg(line.mark.hash, line.which).toUtf8());
    }
    return out.commit();
}

}
