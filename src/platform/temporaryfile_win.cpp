/*
 * Deletes temporaries whose writers have ended: each entry's name yields a process number, and the
 * file is removed only if that process is not running. A file that cannot be deleted is not
 * counted.
 */
#include "platform/temporaryfile.h"

#include <QDir>
#include <QFileInfo>

#include <windows.h>

namespace {

bool IsRunning(qint64 pid)
{
    HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // there, but another user's
    // A process handle is signalled once its process ends, so a zero wait that times out means it
    // still runs. Opening alone proves nothing, as an ended process stays openable while someone
    // holds a handle.
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

}

int TemporaryFile::RemoveLeftovers(const QString& folder, const QStringList& names)
{
    QList<QByteArray> encoded;
    for (const QString& name : names)
        encoded << name.toUtf8();
    int removed = 0;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const qint64 writer = TemporaryFile::WriterOf(entry.fileName().toUtf8(), encoded);
        if (writer <= 0 || IsRunning(writer) || entry.isSymLink())
            continue;
        const std::wstring path = QDir::toNativeSeparators(entry.absoluteFilePath()).toStdWString();
        if (::DeleteFileW(path.c_str()))
            ++removed;
    }
    return removed;
}
