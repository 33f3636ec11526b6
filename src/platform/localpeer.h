// Where a folder's program listens for later starts, and whether the program at the other end belongs to this user.
#pragma once

#include <QString>
#include <QtGlobal>

namespace LocalPeer {

// The local socket's name for the folder's program called strName: the same
// for every start in the folder by this user, another for another folder or
// user; empty when the system gives the user no private place for it.
QString SocketName(const QString& strFolder, const QString& strName);
// Whether the process at the other end of a connected local socket
// (QLocalSocket::socketDescriptor) runs as this user; its id goes to pid.
bool IsThisUser(qintptr descriptor, qint64* pid = nullptr);

}
