/*
 * Takes a temporary's name apart from the right to find the process that wrote it, and cuts a path
 * down to its folder; both work on bytes alone and touch no disk.
 */
#include "platform/temporaryfile.h"

namespace {

bool AllDigits(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

}

// A temporary's name: ".", a name, ".", digits (the writer), "-", digits, ".new".
qint64 TemporaryFile::WriterOf(const QByteArray& entry, const QList<QByteArray>& names)
{
    if (!entry.startsWith('.') || !entry.endsWith(kSuffix))
        return 0;
    const QByteArray middle = entry.mid(1, entry.size() - 1 - qsizetype(sizeof kSuffix - 1));
    // With "a.txt" among the names, ".a.txt.412-3.new" leaves "a.txt.412-3": the last dash is at
    // 9, the dot before it at 5, so the writer is 412.
    const qsizetype dash = middle.lastIndexOf('-');
    const qsizetype dot = middle.lastIndexOf('.', dash);
    if (dash < 0 || dot <= 0 || !names.contains(middle.left(dot)))
        return 0;
    const QByteArray pid = middle.mid(dot + 1, dash - dot - 1);
    if (!AllDigits(pid) || !AllDigits(middle.mid(dash + 1)) || pid.size() > 9)
        return 0;
    return pid.toLongLong();
}

QByteArray TemporaryFile::FolderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}
