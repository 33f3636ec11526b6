#include "platform/nativefile.h"

#include "platform/stagedreplace.h"
#include "platform/temporaryfile.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <atomic>
#include <string>

#include <windows.h>

// Windows names files in UTF-16: a path goes to the wide calls as it is, and
// what a file is comes from its handle (the volume's serial number and the
// file's index, its own 100 ns times), never from the C library's stat, whose
// inode is 0 for every file and whose times have whole seconds.

namespace {

constexpr int kTempAttempts = 100;
// FILETIME counts 100 ns from 1601; the stamps count nanoseconds from 1970.
constexpr qint64 kEpochDifference100ns = 116444736000000000LL;

std::wstring Wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

qint64 NanosecondsOf(LARGE_INTEGER t)
{
    return (t.QuadPart - kEpochDifference100ns) * 100;
}

qint64 NanosecondsOf(const FILETIME& t)
{
    LARGE_INTEGER value;
    value.LowPart = t.dwLowDateTime;
    value.HighPart = LONG(t.dwHighDateTime);
    return NanosecondsOf(value);
}

QString ErrorText(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
    ::LocalFree(text);
    // A reason stands inside the program's own sentences, as strerror's do: without its full stop.
    while (message.endsWith(u'.'))
        message.chop(1);
    if (message.isEmpty())
        message = QStringLiteral("error %1").arg(error);
    return message;
}

void SetError(QString* errorText, DWORD error)
{
    if (errorText)
        *errorText = ErrorText(error);
}

void SetText(QString* errorText, const char* text)
{
    if (errorText)
        *errorText = QCoreApplication::translate("NativeFile", text);
}

// Opens for asking what the file is: any kind of file, folders included,
// without keeping others from reading, writing or renaming it.
HANDLE OpenForQuery(const QString& path)
{
    return ::CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsFolder(const BY_HANDLE_FILE_INFORMATION& info)
{
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The stamp of an open file: the change time (metadata too) from its basic
// information, where the file system keeps one, else its last write.
NativeFile::FileStamp StampFrom(HANDLE file, const BY_HANDLE_FILE_INFORMATION& info)
{
    NativeFile::FileStamp stamp;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    stamp.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    stamp.modifiedNs = NanosecondsOf(info.ftLastWriteTime);
    FILE_BASIC_INFO basic{};
    stamp.changedNs =
        ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) && basic.ChangeTime.QuadPart
        ? NanosecondsOf(basic.ChangeTime)
        : stamp.modifiedNs;
    return stamp;
}

// What the name leads to: false when nothing (or it cannot be asked).
bool Query(const QString& path, BY_HANDLE_FILE_INFORMATION& info, NativeFile::FileStamp* stamp = nullptr)
{
    HANDLE file = OpenForQuery(path);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = ::GetFileInformationByHandle(file, &info) && ::GetFileType(file) == FILE_TYPE_DISK;
    if (ok && stamp)
        *stamp = StampFrom(file, info);
    ::CloseHandle(file);
    return ok;
}

bool WriteAll(HANDLE file, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = DWORD(std::min<qint64>(bytes.size() - done, 1 << 24));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            return false;
        if (written == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += written;
    }
    return true;
}

}

QStringList FileName::Arguments(int, char**)
{
    // argv holds the names in the ANSI code page, which cannot spell every
    // name: the command line is read again as the UTF-16 Windows keeps.
    QStringList args;
    int count = 0;
    if (LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            args << QString::fromWCharArray(wide[i]);
        ::LocalFree(wide);
    }
    return args;
}

NativeFile::ReadResult NativeFile::ReadWhole(const QString& path, QByteArray& bytes, QString* errorText,
                                             qint64 maxBytes, FileStamp* stamp)
{
    bytes.clear();
    HANDLE file =
        ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        SetError(errorText, ::GetLastError());
        return ReadResult::CannotOpen;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info) || IsFolder(info) || ::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        SetText(errorText, QT_TRANSLATE_NOOP("NativeFile", "it is not a regular file"));
        return ReadResult::NotRegularFile;
    }
    const FileStamp seen = StampFrom(file, info);
    const auto tooLarge = [&] {
        ::CloseHandle(file);
        bytes.clear();
        if (errorText)
            *errorText =
                QCoreApplication::translate("NativeFile", "it is larger than %1 bytes").arg(QString::number(maxBytes));
        return ReadResult::TooLarge;
    };
    if (maxBytes >= 0 && seen.size > maxBytes)
        return tooLarge();
    bytes.reserve(qsizetype(seen.size));
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
            SetError(errorText, ::GetLastError());
            ::CloseHandle(file);
            bytes.clear();
            return ReadResult::ReadError;
        }
        if (got == 0)
            break;
        if (maxBytes >= 0 && bytes.size() + got > maxBytes)
            return tooLarge();
        bytes.append(buffer, qsizetype(got));
    }
    ::CloseHandle(file);
    if (stamp)
        *stamp = seen;
    return ReadResult::Read;
}

std::optional<NativeFile::FileStamp> NativeFile::StampOf(const QString& path)
{
    BY_HANDLE_FILE_INFORMATION info{};
    FileStamp stamp;
    if (!Query(path, info, &stamp) || IsFolder(info))
        return std::nullopt;
    return stamp;
}

std::optional<NativeFile::FileStamp> NativeFile::FolderStampOf(const QString& path)
{
    BY_HANDLE_FILE_INFORMATION info{};
    FileStamp stamp;
    if (!Query(path, info, &stamp) || !IsFolder(info))
        return std::nullopt;
    return stamp;
}

namespace {

// One file on its way to replacement: the new bytes wait in a file of their
// own beside it, or, where the folder takes no new file, are written into the
// file itself at commit, its old contents kept to put back.
struct Staged {
    QString target;
    QString temp;
    const QByteArray* bytes = nullptr;
    bool exists = false;
    bool inPlace = false;
    bool flush = true;
};

QString TemporaryBeside(const QString& target)
{
    static std::atomic<unsigned> counter{0};
    const qsizetype slash = target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : target.left(slash);
    const QString base = target.mid(slash + 1);
    return folder + QStringLiteral("/.") + base + u'.' + QString::number(::GetCurrentProcessId()) + u'-'
        + QString::number(counter++) + QString::fromLatin1(TemporaryFile::kSuffix);
}

// Writes the whole of bytes into a new temporary beside the target and, when
// durable, waits for them to reach the disk. The error code on failure.
DWORD WriteTemporary(Staged& staged)
{
    for (int attempt = 0; attempt < kTempAttempts; ++attempt) {
        staged.temp = TemporaryBeside(staged.target);
        HANDLE file = ::CreateFileW(Wide(staged.temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
                continue;
            staged.temp.clear();
            return error;
        }
        const bool ok = WriteAll(file, *staged.bytes) && (!staged.flush || ::FlushFileBuffers(file));
        const DWORD error = ok ? ERROR_SUCCESS : ::GetLastError();
        ::CloseHandle(file);
        if (!ok) {
            ::DeleteFileW(Wide(staged.temp).c_str());
            staged.temp.clear();
        }
        return error;
    }
    staged.temp.clear();
    return ERROR_FILE_EXISTS;
}

bool Stage(const QString& path, const QByteArray& bytes, NativeFile::Durable durable, Staged& staged,
           QString* errorText)
{
    staged.target = QDir::fromNativeSeparators(path);
    staged.bytes = &bytes;
    staged.flush = durable == NativeFile::Durable::Yes;
    const DWORD attributes = ::GetFileAttributesW(Wide(staged.target).c_str());
    staged.exists = attributes != INVALID_FILE_ATTRIBUTES;
    BY_HANDLE_FILE_INFORMATION info{};
    if (staged.exists && (!Query(staged.target, info) || IsFolder(info))) {
        SetText(errorText, QT_TRANSLATE_NOOP("NativeFile", "it is not a regular file"));
        return false;
    }
    if (staged.exists && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetText(errorText, QT_TRANSLATE_NOOP("NativeFile", "the file is read-only"));
        return false;
    }
    const DWORD error = WriteTemporary(staged);
    if (error == ERROR_SUCCESS)
        return true;
    // A folder that lets its files be changed but takes no new one.
    if (staged.exists && error == ERROR_ACCESS_DENIED) {
        staged.inPlace = true;
        return true;
    }
    SetError(errorText, error);
    return false;
}

// Puts bytes into the file where it is; false with the error set on failure.
bool WriteInPlace(const QString& target, const QByteArray& bytes, bool flush)
{
    HANDLE file = ::CreateFileW(Wide(target).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = WriteAll(file, bytes) && ::SetEndOfFile(file) && (!flush || ::FlushFileBuffers(file));
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    ::SetLastError(error);
    return ok;
}

// The files rewritten in place, all or none: a failure puts back every one
// already written. -1 on success, else the index of the failure.
int CommitInPlace(std::vector<Staged>& staged, QString* errorText)
{
    std::vector<QByteArray> old(staged.size());
    for (size_t i = 0; i < staged.size(); ++i) {
        if (!staged[i].inPlace)
            continue;
        if (NativeFile::ReadWhole(staged[i].target, old[i], errorText) != NativeFile::ReadResult::Read)
            return int(i);
    }
    for (size_t i = 0; i < staged.size(); ++i) {
        if (!staged[i].inPlace || WriteInPlace(staged[i].target, *staged[i].bytes, staged[i].flush))
            continue;
        SetError(errorText, ::GetLastError());
        for (size_t k = 0; k <= i; ++k) {
            if (staged[k].inPlace)
                WriteInPlace(staged[k].target, old[k], true);
        }
        return int(i);
    }
    return -1;
}

// The new file takes the old one's name in one step. ReplaceFileW keeps the
// old file's attributes and permissions; a new name (or a file system that
// cannot) takes MoveFileExW, written through to the disk before it returns.
bool Commit(Staged& staged, QString* errorText)
{
    if (staged.temp.isEmpty())
        return true;
    const std::wstring target = Wide(staged.target);
    const std::wstring temp = Wide(staged.temp);
    bool ok = staged.exists
        && ::ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    if (!ok)
        ok = ::MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        SetError(errorText, ::GetLastError());
        ::DeleteFileW(temp.c_str());
    }
    staged.temp.clear();
    return ok;
}

void Abandon(Staged& staged)
{
    if (!staged.temp.isEmpty())
        ::DeleteFileW(Wide(staged.temp).c_str());
    staged.temp.clear();
}

}

bool NativeFile::Replace(const QString& path, const QByteArray& bytes, QString* errorText, Durable durable, Links)
{
    // Windows' replacement (ReplaceFileW, MoveFileExW) takes the name's own
    // entry, a link's too: both ways end in a new file under the name.
    std::vector<Staged> staged(1);
    return Stage(path, bytes, durable, staged[0], errorText) && CommitInPlace(staged, errorText) < 0
        && Commit(staged[0], errorText);
}

int NativeFile::ReplaceAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* errorText,
                           Durable durable)
{
    return StagedReplace::ReplaceAll<Staged>(
        files, errorText,
        [durable](const QString& path, const QByteArray& bytes, Staged& staged, QString* error) {
            return Stage(path, bytes, durable, staged, error);
        },
        CommitInPlace, Commit, Abandon);
}

bool NativeFile::CanReplace(const QString& path)
{
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
    const QString target = QDir::fromNativeSeparators(path);
    const qsizetype slash = target.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : target.left(slash + (slash == 2 ? 1 : 0));
    const DWORD folderAttributes = ::GetFileAttributesW(Wide(folder).c_str());
    return folderAttributes != INVALID_FILE_ATTRIBUTES && (folderAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool NativeFile::SameFile(const QString& first, const QString& second)
{
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    return Query(first, a) && Query(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber
        && a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

void NativeFile::IgnoreFileSizeSignal()
{
}
