#include "setup/filecopy.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr qint64 kChunk = 64 * 1024;

bool CopyContents(QFile& in, QSaveFile& out)
{
    QByteArray chunk;
    while (!(chunk = in.read(kChunk)).isEmpty()) {
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return in.error() == QFileDevice::NoError;
}

}

bool CopyFileOver(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted copy is discarded, and the target left as it was.
    if (!CopyContents(in, out) || !out.commit())
        return false;
    QFile::setPermissions(target, in.permissions());
    return true;
}
