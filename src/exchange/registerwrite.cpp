/*
 * Wraps a change in the connection's transaction and reads the register's clock, choosing the SQL
 * by engine: file or server.
 */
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
    // The connection's transaction holds the file's write lock from its start.
    return connection.InTransaction([&] {
        QSqlQuery query(connection.Database());
        // Must run before body, so that what body reads cannot be changed by another writer before
        // it writes. The lock ends with the transaction.
        if (!IsFile(connection) && serverTable
            && !connection.Exec(
                query, QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(QLatin1String(serverTable))))
            return false;
        return body();
    });
}

QDateTime RegisterWrite::Now(RegisterConnection& connection)
{
    QSqlQuery query(connection.Database());
    // SQLite gives UTC text with milliseconds, such as 2025-03-10T08:15:30.250Z, which is parsed;
    // the server's value arrives as a date and time and is only turned to UTC.
    const QString sql = IsFile(connection) ? QStringLiteral("SELECT strftime('%Y-%m-%dT%H:%M:%fZ', 'now')")
                                           : QStringLiteral("SELECT now()");
    if (!connection.Exec(query, sql) || !query.next())
        return {};
    const QVariant value = query.value(0);
    return IsFile(connection) ? RegisterStamp::ParseTime(value.toString()) : value.toDateTime().toUTC();
}
