#include "platform/localpeer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <vector>

#include <windows.h>

namespace {

// The user (SID) a process runs as, as text; empty when it cannot be asked.
QString UserOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(process, TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size ? size : 1);
    QString sid;
    if (::GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) {
        const auto* user = reinterpret_cast<const TOKEN_USER*>(buffer.data());
        const DWORD length = ::GetLengthSid(user->User.Sid);
        sid = QString::fromLatin1(QByteArray(static_cast<const char*>(user->User.Sid), int(length)).toHex());
    }
    ::CloseHandle(token);
    return sid;
}

QString ThisUser()
{
    static const QString user = UserOf(::GetCurrentProcess());
    return user;
}

}

QString LocalPeer::SocketName(const QString& strFolder, const QString& strName)
{
    // A named pipe (\\.\pipe\NAME): its name joins the user and the folder,
    // which Windows compares without regard to case. QLocalServer's
    // UserAccessOption lets only this user open it.
    QString canonical = QFileInfo(strFolder).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir::cleanPath(QFileInfo(strFolder).absoluteFilePath());
    const QByteArray key = (ThisUser() + u'|' + canonical.toLower()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    return strName + u'-' + QString::fromLatin1(hash);
}

bool LocalPeer::IsThisUser(qintptr descriptor, qint64* pid)
{
    const auto pipe = reinterpret_cast<HANDLE>(descriptor);
    ULONG client = 0;
    ULONG server = 0;
    ::GetNamedPipeClientProcessId(pipe, &client);
    ::GetNamedPipeServerProcessId(pipe, &server);
    const ULONG other = client != ::GetCurrentProcessId() ? client : server;
    if (other == 0)
        return false;
    if (pid)
        *pid = other;
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, other);
    if (!process)
        return false;
    const QString user = UserOf(process);
    ::CloseHandle(process);
    return !user.isEmpty() && user == ThisUser();
}
