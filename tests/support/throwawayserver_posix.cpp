/*
 * Runs a real PostgreSQL server through its own command-line programs, with one helper that starts
 * a program, waits for it and keeps its output as the error text. Construction follows a fixed
 * order: find the programs, open the folder to the server's user, make the cluster, start it, and
 * only then fork the watchdog. If the programs are missing or the cluster cannot be made or
 * started, the rest is skipped and Running() stays false. Data, socket, log and password file
 * share one temporary folder.
 */
#include "throwawayserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Debian's PostgreSQL 15; another folder with the same programs may be named in KEL_PG_BIN.
constexpr char kDefaultBin[] = "/usr/lib/postgresql/15/bin";
constexpr char kServerUser[] = "postgres";
constexpr int kProgramTimeoutMs = 60000;

bool AsRoot()
{
    return ::geteuid() == 0;
}

// The command line that runs a server program as the server's user.
QStringList AsServerUser(const QString& program, const QStringList& args)
{
    // As root, "psql -X" becomes "runuser -u postgres -- psql -X"; the "--" keeps runuser from
    // taking the program's options as its own.
    if (!AsRoot())
        return QStringList{program} + args;
    return QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QLatin1String(kServerUser),
                       QStringLiteral("--"), program}
    + args;
}

}

QString ThrowawayServer::ProgramFolder(QString* why)
{
    const QString bin = qEnvironmentVariable("KEL_PG_BIN", QLatin1String(kDefaultBin));
    // One missing program counts as no installation, so a test learns it before anything is
    // started.
    for (const char* program : {"initdb", "pg_ctl", "postgres", "psql"}) {
        if (!QFileInfo(QDir(bin).filePath(QLatin1String(program))).isExecutable()) {
            if (why)
                *why = QStringLiteral("the PostgreSQL server programs are not installed (no %1 in %2; "
                                      "scripts/deps.sh installs them)")
                           .arg(QLatin1String(program), bin);
            return QString();
        }
    }
    return bin;
}

ThrowawayServer::ThrowawayServer()
{
    m_strBin = ProgramFolder(&m_strError);
    if (m_strBin.isEmpty())
        return;
    if (!m_dir.isValid()) {
        m_strError = QStringLiteral("no temporary folder");
        return;
    }
    // The server's user must reach its folder: the temporary folder is private by default.
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    // initdb runs as the server's user and has to create the data folder inside this one, which
    // root made.
    if (AsRoot() && !Run(QStringLiteral("chown"), {QLatin1String(kServerUser), m_dir.path()}))
        return;
    if (InitDatabaseCluster() && Start())
        StartWatchdog();
}

ThrowawayServer::~ThrowawayServer()
{
    // Immediate mode skips the orderly shutdown, as the data is thrown away anyway. "-w" waits for
    // the server to be gone, because m_dir removes the folder right after this body.
    if (m_bRunning)
        Run(QDir(m_strBin).filePath(QStringLiteral("pg_ctl")),
            {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    if (m_nWatchdogPipe >= 0) {
        // The watchdog has nothing left to do.
        (void)!::write(m_nWatchdogPipe, "stopped\n", 8);
        ::close(m_nWatchdogPipe);
    }
}

QString ThrowawayServer::SocketFolder() const
{
    return m_dir.path();
}

bool ThrowawayServer::Run(const QString& program, const QStringList& args, QString* output)
{
    // Only programs from the server's folder change user: psql there goes through runuser, while
    // chown stays root, which it needs.
    const bool serverProgram = program.startsWith(m_strBin) && !m_strBin.isEmpty();
    const QStringList command = serverProgram ? AsServerUser(program, args) : QStringList{program} + args;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // psql takes the password from here; otherwise it would prompt for it, with nobody to answer.
    env.insert(QStringLiteral("PGPASSWORD"), QLatin1String(kSuperPassword));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(m_dir.path());
    // Error output joins the normal output, so the error text below holds the program's own
    // complaint.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(command.first(), command.mid(1));
    const bool finished = process.waitForFinished(kProgramTimeoutMs);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    // A program that did not start, ran out of time, crashed or returned non-zero is a failure
    // alike. Success does not clear an older error, so Error() tells something only after a false.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_strError = QStringLiteral("%1 failed: %2").arg(command.join(u' '), text.trimmed());
        return false;
    }
    return true;
}

bool ThrowawayServer::InitDatabaseCluster()
{
    const QString passwordFile = m_dir.filePath(QStringLiteral("superuser"));
    QFile file(passwordFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(kSuperPassword) < 0)
        return false;
    // Closed first, so that the password is written out before initdb reads it.
    file.close();
    // Others may read it because, under root, the file is root's while initdb runs as another
    // user.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // Passwords asked for on the socket, as a clinic's server asks them over the network.
    return Run(QDir(m_strBin).filePath(QStringLiteral("initdb")),
               {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-U"),
                QLatin1String(kSuperUser), QStringLiteral("--pwfile=") + passwordFile,
                QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--encoding=UTF8"),
                QStringLiteral("--locale=C.UTF-8"), QStringLiteral("--no-sync")});
}

bool ThrowawayServer::Start()
{
    // With no listen address the socket in the folder is the only way in. The port still counts,
    // as it is part of the socket's name: .s.PGSQL.54329. Without fsync, written data still
    // outlives a killed server, since the kernel holds it.
    const QString options =
        QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off").arg(m_dir.path()).arg(kPort);
    // "-w" returns once the server accepts connections, so SQL can follow at once.
    m_bRunning = Run(QDir(m_strBin).filePath(QStringLiteral("pg_ctl")),
                     {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-o"), options,
                      QStringLiteral("-l"), m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
                      QStringLiteral("start")});
    return m_bRunning;
}

bool ThrowawayServer::Kill()
{
    const bool stopped = Run(QDir(m_strBin).filePath(QStringLiteral("pg_ctl")),
                             {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                              QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    // A failed stop leaves the flag as it was, so the destructor tries again. After a successful
    // one, Start() recovers the data from the server's write-ahead log.
    m_bRunning = m_bRunning && !stopped;
    return stopped;
}

void ThrowawayServer::StartWatchdog()
{
    // The child waits for the end of the pipe, which comes when this process
    // ends in whatever way; then it stops the server and removes its folder.
    int fds[2];
    // Programs started later must not inherit the write end: a copy in a surviving server would
    // keep the pipe open after this process has died.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    const QStringList stop = AsServerUser(QDir(m_strBin).filePath(QStringLiteral("pg_ctl")),
                                          {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")),
                                           QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    // The line "stopped" ends the script with nothing done; the bare end of the pipe leaves the
    // line empty, and the clean-up runs. The text is built before the fork, as allocating memory
    // in the child of a threaded program can hang.
    const QByteArray script =
        QStringLiteral("read -r line; [ \"$line\" = stopped ] || { %1 >/dev/null 2>&1; rm -rf '%2'; }")
            .arg(stop.join(u' '), m_dir.path())
            .toLocal8Bit();
    const pid_t pid = ::fork();
    // setsid() takes the child out of the tests' session, so that Ctrl+C in the terminal does not
    // end it with them.
    if (pid == 0) {
        ::dup2(fds[0], STDIN_FILENO);
        // Nothing else of this process's: its connections end when it does.
        ::close_range(3, ~0U, 0);
        ::setsid();
        ::execl("/bin/sh", "sh", "-c", script.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[0]);
    // The parent keeps the write end open for as long as it lives. After a failed fork it is
    // closed, and -1 tells the destructor that there is no watchdog.
    m_nWatchdogPipe = pid > 0 ? fds[1] : (::close(fds[1]), -1);
}

bool ThrowawayServer::Sql(const QString& sql, const QString& database)
{
    // "-X" keeps a user's psqlrc from changing the outcome. An SQL error gives a non-zero exit
    // code, which Run() turns into false with psql's message.
    return Run(QDir(m_strBin).filePath(QStringLiteral("psql")),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                QStringLiteral("-h"), m_dir.path(), QStringLiteral("-p"), QString::number(kPort), QStringLiteral("-U"),
                QLatin1String(kSuperUser), QStringLiteral("-d"), database, QStringLiteral("-c"), sql});
}

bool ThrowawayServer::CreateDatabase(const QString& name, const QString& owner)
{
    // Sent alone, because PostgreSQL refuses CREATE DATABASE in a transaction, and several
    // statements in one "-c" run as one.
    return Sql(QStringLiteral("CREATE DATABASE \"%1\" OWNER \"%2\"").arg(name, owner));
}

bool ThrowawayServer::CreateUser(const QString& name, const QString& password)
{
    return Sql(QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD '%2'").arg(name, password));
}

QString ThrowawayServer::ConnectionString(const QString& database, const QString& user) const
{
    // A host that begins with "/" is taken as a socket folder, as in host=/tmp/x port=54329
    // dbname=a user=b.
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4").arg(m_dir.path()).arg(kPort).arg(database, user);
}

bool ThrowawayServer::Freeze(int pid)
{
    // A process cannot catch or ignore SIGSTOP, and its sockets stay open, so clients see silence
    // rather than a lost connection.
    return ::kill(pid, SIGSTOP) == 0;
}

bool ThrowawayServer::Thaw(int pid)
{
    return ::kill(pid, SIGCONT) == 0;
}
