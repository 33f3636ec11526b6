// A PostgreSQL server of a test's own: made in a temporary folder, reached on a Unix socket only, stopped and removed at the end.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The server runs as the user "postgres" when the tests run as root (the
// server refuses root), else as the tests' own user. Its superuser
// "postgres" logs in with kSuperPassword over the socket; nothing listens on
// the network. A watchdog process stops the server and removes its folder if
// the test program dies without doing it itself.
class ThrowawayServer {
public:
    static constexpr char kSuperUser[] = "postgres";
    static constexpr char kSuperPassword[] = "throwaway-superuser";

    // Where the server programs are; empty (why says so) when they are not installed.
    static QString ProgramFolder(QString* why = nullptr);

    // Makes and starts the server; Error() says what failed.
    ThrowawayServer();
    ~ThrowawayServer();
    ThrowawayServer(const ThrowawayServer&) = delete;
    ThrowawayServer& operator=(const ThrowawayServer&) = delete;

    bool Running() const { return m_bRunning; }
    const QString& Error() const { return m_strError; }
    // The folder of the socket: the "host" of a connection string.
    QString SocketFolder() const;
    int Port() const { return kPort; }

    // Runs SQL as the superuser in a database; false (Error() says why) when it fails.
    bool Sql(const QString& sql, const QString& database = QStringLiteral("postgres"));
    // A database, and a login with a password (CREATEDB is not given).
    bool CreateDatabase(const QString& name, const QString& owner = QString(kSuperUser));
    bool CreateUser(const QString& name, const QString& password);
    // A connection string for a database as a user, without the password.
    QString ConnectionString(const QString& database, const QString& user = QString(kSuperUser)) const;

    // Stops the server at once (as a power cut would), and starts it again.
    bool Kill();
    bool Start();

    // Freezes one of the server's processes as an overloaded machine would
    // (the kernel still answers for it), and lets it run again.
    static bool Freeze(int pid);
    static bool Thaw(int pid);

private:
    static constexpr int kPort = 54329;
    bool Run(const QString& program, const QStringList& args, QString* output = nullptr);
    bool InitDatabaseCluster();
    void StartWatchdog();

    QTemporaryDir m_dir;
    QString m_strBin;
    QString m_strError;
    bool m_bRunning = false;
    int m_nWatchdogPipe = -1;
};
