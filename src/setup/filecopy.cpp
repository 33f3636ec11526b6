#include "setup/filecopy.h"

#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QFile>

bool CopyFileOver(const QString& source, const QString& target, QString* pError)
{
    const auto fail = [pError](const QString& why) {
        if (pError)
            *pError = why;
        return false;
    };
    QByteArray bytes;
    QString why;
    switch (NativeFile::ReadWhole(source, bytes, &why)) {
    case NativeFile::ReadResult::Read: break;
    case NativeFile::ReadResult::CannotOpen:
        if (!QFile::exists(source))
            return fail(QCoreApplication::translate("FileCopy", "it is not on the installation medium"));
        [[fallthrough]];
    default: return fail(QCoreApplication::translate("FileCopy", "it cannot be read (%1)").arg(why));
    }
    // A copy from a read-only medium is read-only too: setup replaces its own files all the same.
    const QFile::Permissions existing = QFile::permissions(target);
    const bool madeWritable = QFile::exists(target) && !(existing & QFile::WriteOwner)
        && QFile::setPermissions(target, existing | QFile::WriteOwner);
    // Every write checked, waited on to the disk and renamed over the target:
    // a full disk leaves the old file, or none, never the first part of the new one.
    if (!NativeFile::Replace(target, bytes, &why)) {
        if (madeWritable)
            QFile::setPermissions(target, existing);
        return fail(QCoreApplication::translate("FileCopy", "\"%1\" cannot be written (%2)").arg(target, why));
    }
    QFile::setPermissions(target, QFile::permissions(source));
    return true;
}
