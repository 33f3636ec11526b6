#include "archive/workingfile.h"

#include "platform/messagebox.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString WriteFailureText(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::DriveC: return QStringLiteral("Fail writing on drive C:");
    case WriteFailure::Disk: return QStringLiteral("Fail writing on Disk");
    case WriteFailure::FailingDisk: return QStringLiteral("Failing to write on disk");
    case WriteFailure::Silent: break;
    }
    return QString();
}

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in the count that
    // write() returns; a buffered write hides it and the commit would succeed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

bool SaveWorkingFile(const QString& path, const std::function<void(ArchiveWriter&)>& fields,
                     WriteFailure failure, QWidget* owner)
{
    ArchiveWriter writer;
    fields(writer);
    if (ReplaceFile(path, writer.Bytes()))
        return true;
    if (failure != WriteFailure::Silent)
        ShowMessageBox(WriteFailureText(failure), Mb::Ok, owner);
    return false;
}

LoadResult LoadWorkingFile(const QString& path, const std::function<void(ArchiveReader&)>& fields)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::Missing;
    ArchiveReader reader(file.readAll());
    try {
        fields(reader);
    } catch (const ArchiveEndOfFile&) {
        return LoadResult::Damaged;
    }
    return LoadResult::Loaded;
}

QString DamagedFileText(const QString& path)
{
    return QStringLiteral("The file \"%1\" ends before all of its values: it is damaged. "
                          "The values it holds are shown; the rest are left as they were.")
        .arg(QDir::toNativeSeparators(path));
}
