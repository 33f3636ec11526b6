#include "platform/privatefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <string>

#include <windows.h>

// On Windows a folder or file takes the access list of the folder it is made
// in: under the user's profile (where the working folder and the register
// live) only the user, the system and the administrators may read it, which is
// what the modes 0700 and 0600 give on Linux.

namespace {

std::wstring Wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

bool Failed(QString* errorText, const QString& path, DWORD error)
{
    if (errorText) {
        wchar_t* text = nullptr;
        const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                                  | FORMAT_MESSAGE_IGNORE_INSERTS,
                                              nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        QString reason = length ? QString::fromWCharArray(text, int(length)).trimmed() : QString();
        ::LocalFree(text);
        if (reason.isEmpty())
            reason = QStringLiteral("error %1").arg(error);
        *errorText = QCoreApplication::translate("PrivateFolder", "\"%1\" cannot be made (%2)")
                         .arg(QDir::toNativeSeparators(path), reason);
    }
    return false;
}

}

namespace PrivateFolder {

bool Make(const QString& path, QString* errorText)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    const QString parent = QFileInfo(absolute).path();
    if (parent != absolute && !Make(parent, errorText))
        return false;
    if (!::CreateDirectoryW(Wide(absolute).c_str(), nullptr)) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_ALREADY_EXISTS)
            return Failed(errorText, absolute, error);
    }
    return true;
}

bool MakeFile(const QString& path, QString* errorText)
{
    const HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        ::CloseHandle(file);
        return true;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || Failed(errorText, path, error);
}

}
