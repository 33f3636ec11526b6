#include "exchange/registerwrite.h"

#include "register/registerconnection.h"
#include "register/registerstamp.h"

#include <QSqlQuery>

namespace {

bool IsFile(const RegisterConnection& connection)
{
    return connection.Config().engine == RegisterConfig::Engine::File;
}

}

bool RegisterWrite::Run(RegisterConnection& connection, const char* serverTable, const std::function<bool()>& body)
{
    QSqlQuery query(connection.Database());
    const bool begun = IsFile(connection)
                           ? connection.Exec(query, QStringLiteral("BEGIN IMMEDIATE"))
                           : connection.Exec(query, QStringLiteral("BEGIN"))
                                 && (!serverTable
                                     || connection.Exec(query, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE")
                                                                   .arg(QLatin1String(serverTable))));
    if (begun && body() && connection.Exec(query, QStringLiteral("COMMIT")))
        return true;
    if (connection.IsOpen()) {
        // The fault kept is the one that stopped the change, not the rollback's.
        QSqlQuery rollback(connection.Database());
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
    return false;
}

QDateTime RegisterWrite::Now(RegisterConnection& connection)
{
    QSqlQuery query(connection.Database());
    const QString sql = IsFile(connection) ? QStringLiteral("SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now')")
                                           : QStringLiteral("SELECT now()");
    if (!connection.Exec(query, sql) || !query.next())
        return {};
    const QVariant value = query.value(0);
    return IsFile(connection) ? RegisterStamp::ParseTime(value.toString()) : value.toDateTime().toUTC();
}
