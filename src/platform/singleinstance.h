// One program per folder: a lock file held while it runs, and a local socket on which a later start hands over a file.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

// The lock decides who owns the folder; the socket only carries requests to
// the owner. The socket lives in the user's private runtime folder, named
// after the folder's canonical path, so that neither another user nor
// another folder's program can receive or send them, and both ends check
// that the other belongs to the same user. A request is a file's path and
// nothing else, limited in length; the owner opens it as the user would.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Paths longer than this are no request.
    static constexpr int kMaxPathBytes = 4096;

    enum class Claim {
        Owner, // the lock is held: this program owns the folder
        InUse, // a running program holds it
        NoLock // the lock file cannot be made (a folder that may not be written)
    };

    // strName names the lock file in the folder (NAME.lock) and the socket.
    SingleInstance(const QString& strFolder, const QString& strName);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Tries the lock once. The lock of a program that is no longer running
    // (killed, crashed) is taken over; a running one's is never, however old.
    Claim TryClaim();
    // Who holds the lock, for messages: "process 1234 on clinic-pc".
    QString HolderText() const;
    // Why the lock could not be made (NoLock).
    QString LockError() const { return m_strLockError; }

    // The owner: takes requests from later starts; each arrives as Requested,
    // from the event loop. False, with the reason, when it cannot listen.
    bool Listen(QString* pError = nullptr);
    // A later start: hands the path (empty: "come to the front") to the
    // owner. False, with the reason, when no owner of this user answers in time.
    bool HandOver(const QString& strPath, int nTimeoutMs, QString* pError = nullptr) const;

    // The lock file's path.
    QString LockPath() const;
    // Where the socket of the folder is (empty when the user has no private
    // runtime folder).
    QString SocketPath() const;

signals:
    void Requested(const QString& strPath);

private:
    void OnConnection();
    void OnReadable(QLocalSocket* pSocket);

    QString m_strFolder;
    QString m_strName;
    std::unique_ptr<QLockFile> m_lock;
    QString m_strLockError;
    QLocalServer* m_pServer = nullptr;
};
