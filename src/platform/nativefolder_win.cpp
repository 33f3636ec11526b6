/*
 * Answers the same folder questions through the wide Win32 calls, with paths turned to backslashes
 * and UTF-16 by Wide. What an entry is comes from its attributes, while the file it leads to is
 * identified by NativeFile::StampOf, which opens it.
 */
#include "platform/nativefolder.h"

#include "platform/nativefile.h"

#include <QDir>

#include <string>

#include <windows.h>

namespace {

std::wstring Wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString Why(DWORD error)
{
    wchar_t* text = nullptr;
    // The system allocates the text, so LocalFree must release it; when there is no text the
    // pointer stays null and the number is shown instead. Ignoring inserts matters because no
    // arguments are passed for placeholders such as %1.
    const DWORD length =
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message =
        length ? QString::fromWCharArray(text, int(length)).trimmed() : QStringLiteral("error %1").arg(error);
    ::LocalFree(text);
    return message;
}

}

bool NativeFolder::List(const QString& folder, std::vector<QString>& names, QString* why)
{
    WIN32_FIND_DATAW found{};
    HANDLE find = ::FindFirstFileW(Wide(folder + QStringLiteral("/*")).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        if (why)
            *why = Why(::GetLastError());
        return false;
    }
    // FindFirstFileW has already filled in the first entry, so the body runs before the next one
    // is asked for.
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.push_back(name);
    } while (::FindNextFileW(find, &found));
    ::FindClose(find);
    return true;
}

NativeFolder::Entry NativeFolder::Look(const QString& path)
{
    Entry entry;
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return entry;
    const bool link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    // The attributes are those of the entry itself: a junction or a link to a folder is Other,
    // which keeps a walk over Folder entries from following it. A link to a file still counts as
    // File.
    entry.kind =
        (attributes & FILE_ATTRIBUTE_DIRECTORY) ? (link ? Entry::Kind::Other : Entry::Kind::Folder) : Entry::Kind::File;
    if (const auto stamp = NativeFile::StampOf(path)) {
        entry.leadsToFile = true;
        entry.device = stamp->device;
        entry.inode = stamp->inode;
    }
    return entry;
}

bool NativeFolder::CanRead(const QString& path, QString* why)
{
    // Opening the file is the test itself. Sharing everything keeps other programs' open handles
    // from being refused needlessly, and without backup semantics a folder fails to open.
    HANDLE file =
        ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        if (why)
            *why = Why(::GetLastError());
        return false;
    }
    ::CloseHandle(file);
    return true;
}

bool NativeFolder::MakePath(const QString& folder)
{
    return QDir().mkpath(folder);
}
