#include "archive/workingfile.h"

#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QDir>

QString WriteFailureText(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::DriveC: return QCoreApplication::translate("WorkingFile", "Fail writing on drive C:");
    case WriteFailure::Disk: return QCoreApplication::translate("WorkingFile", "Fail writing on Disk");
    case WriteFailure::FailingDisk: return QCoreApplication::translate("WorkingFile", "Failing to write on disk");
    case WriteFailure::Silent: break;
    }
    return QString();
}

QString WriteFaultText(WriteFailure failure, const WriteFault& fault)
{
    if (failure == WriteFailure::Silent)
        return QString();
    return WriteFailureText(failure) + u'\n'
        + QCoreApplication::translate("WorkingFile", "\"%1\" cannot be written: %2.")
              .arg(QDir::toNativeSeparators(fault.path), fault.reason);
}

bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    return !ReplaceWorkingFile(path, bytes);
}

std::optional<WriteFault> ReplaceWorkingFile(const QString& path, const QByteArray& bytes)
{
    if (FileHolds(path, bytes))
        return std::nullopt;
    // The working files are rewritten at every tab change and reading; the
    // patient document, written by Save, is the one waited on to the disk.
    QString reason;
    if (NativeFile::Replace(path, bytes, &reason, NativeFile::Durable::No))
        return std::nullopt;
    return WriteFault{path, reason};
}

bool FileHolds(const QString& path, const QByteArray& bytes)
{
    // A file of another size is read no further.
    const std::optional<NativeFile::FileStamp> stamp = NativeFile::StampOf(path);
    if (!stamp || stamp->size != bytes.size())
        return false;
    QByteArray held;
    return NativeFile::ReadWhole(path, held) == NativeFile::ReadResult::Read && held == bytes;
}

std::optional<WriteFault> WriteWorkingFile(const QString& path, const std::function<void(ArchiveWriter&)>& fields)
{
    ArchiveWriter writer;
    fields(writer);
    return ReplaceWorkingFile(path, writer.Bytes());
}

LoadResult LoadWorkingFile(const QString& path, const std::function<void(ArchiveReader&)>& fields)
{
    QByteArray bytes;
    switch (NativeFile::ReadWhole(path, bytes)) {
    case NativeFile::ReadResult::Read: break;
    case NativeFile::ReadResult::CannotOpen: return LoadResult::Missing;
    // Something that is not a file stands where the file should be: nothing
    // can be read from it, and waiting on it (a FIFO) would hold the program.
    case NativeFile::ReadResult::NotRegularFile:
    case NativeFile::ReadResult::ReadError:
    case NativeFile::ReadResult::TooLarge: return LoadResult::Damaged; // not asked for here: no limit is given
    }
    ArchiveReader reader(std::move(bytes));
    try {
        fields(reader);
    } catch (const ArchiveEndOfFile&) {
        return LoadResult::Damaged;
    }
    return LoadResult::Loaded;
}

QString DamagedFileText(const QString& path)
{
    return QCoreApplication::translate("WorkingFile",
                                       "The file \"%1\" ends before all of its values: it is damaged. "
                                       "The values it holds are shown; the rest are left as they were. %2")
        .arg(QDir::toNativeSeparators(path), DamagedCopyText(path));
}

QString DamagedCopyPath(const QString& path)
{
    return path + QStringLiteral(".damaged");
}

QString DamagedCopyText(const QString& path)
{
    return QCoreApplication::translate("WorkingFile",
                                       "The file stays as it is until something on the page is changed; it is "
                                       "then kept as \"%1\".")
        .arg(QDir::toNativeSeparators(DamagedCopyPath(path)));
}

std::optional<WriteFault> KeepDamagedCopy(const QString& path, const QByteArray& bytes)
{
    return ReplaceWorkingFile(DamagedCopyPath(path), bytes);
}
