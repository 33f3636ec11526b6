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

bool CopyFileOver(const QString& source, const QString& target, QString* pError)
{
    const auto fail = [pError](const QString& why) {
        if (pError)
            *pError = why;
        return false;
    };
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return fail(QFile::exists(source) ? QStringLiteral("it cannot be read (%1)").arg(in.errorString())
                                          : QStringLiteral("it is not on the installation medium"));
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("\"%1\" cannot be written (%2)").arg(target, out.errorString()));
    // An uncommitted copy is discarded, and the target left as it was.
    if (!CopyContents(in, out) || !out.commit()) {
        const QString why = in.error() != QFileDevice::NoError ? in.errorString() : out.errorString();
        return fail(QStringLiteral("\"%1\" cannot be written (%2)").arg(target, why));
    }
    QFile::setPermissions(target, in.permissions());
    return true;
}
