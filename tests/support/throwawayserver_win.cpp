#include "throwawayserver.h"

// The PostgreSQL server the register's tests start is Debian's, a Linux
// program that a Windows test program cannot start or stop; under Windows
// those tests skip, saying so, and run on Linux.
namespace {

constexpr char kWhy[] = "no PostgreSQL server for the Windows tests: the server tests run on Linux";

}

QString ThrowawayServer::ProgramFolder(QString* why)
{
    if (why)
        *why = QLatin1String(kWhy);
    return QString();
}

ThrowawayServer::ThrowawayServer()
    : m_strError(QLatin1String(kWhy))
{
}

ThrowawayServer::~ThrowawayServer() = default;

QString ThrowawayServer::SocketFolder() const
{
    return m_dir.path();
}

bool ThrowawayServer::Run(const QString&, const QStringList&, QString*)
{
    return false;
}

bool ThrowawayServer::InitDatabaseCluster()
{
    return false;
}

bool ThrowawayServer::Start()
{
    return false;
}

bool ThrowawayServer::Kill()
{
    return false;
}

void ThrowawayServer::StartWatchdog()
{
}

bool ThrowawayServer::Sql(const QString&, const QString&)
{
    return false;
}

bool ThrowawayServer::CreateDatabase(const QString&, const QString&)
{
    return false;
}

bool ThrowawayServer::CreateUser(const QString&, const QString&)
{
    return false;
}

QString ThrowawayServer::ConnectionString(const QString&, const QString&) const
{
    return QString();
}

bool ThrowawayServer::Freeze(int)
{
    return false;
}

bool ThrowawayServer::Thaw(int)
{
    return false;
}
