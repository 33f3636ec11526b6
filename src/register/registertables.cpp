/*
 * Reduces each table of the register to a row count and one SHA-256 that can be compared between
 * engines. Digests takes the table names from DataTables and has ForEachRow hand it the rows,
 * which RowBytes and ValueBytes turn into bytes to hash. DataTables and KeyOf both read kKeys, so
 * its order sets the order of the tables and its columns steer the paging.
 */
#include "register/registertables.h"

#include "register/registerconnection.h"
#include "register/registerschema.h"

#include <QCryptographicHash>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Rows read per statement.
constexpr int kPage = 200;

// Kel's tables, each before the tables that refer to it, with the columns that order its rows.
struct Key {
    const char* table;
    // Together these must be unique in the table: a page starts strictly after the last key read,
    // so a row sharing that key would be passed over.
    const char* columns;
};
const Key kKeys[] = {
    {"kel_patient", "id"}, {"kel_examination", "id"}, {"kel_revision", "examination_id,version"},
    {"kel_audit", "seq"},  {"kel_audit_head", "id"},
};

// A value as the same bytes whatever engine gave it: numbers by their
// decimal text, texts by their UTF-8, bytes as they are, NULL apart.
QByteArray ValueBytes(const QVariant& value)
{
    // The letter in front keeps kinds apart: the number 42 gives "i42", the text "42" gives "s42",
    // and an empty text gives "s" where NULL gives "n".
    if (value.isNull())
        return QByteArrayLiteral("n");
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return 'i' + QByteArray::number(value.toLongLong());
    case QMetaType::QByteArray: return 'b' + value.toByteArray();
    default: return 's' + value.toString().toUtf8();
    }
}

// Columns are taken by name, since their order in the table may differ between registers. The
// length before each value keeps its end clear even when it holds '=' or ';': an id of "a7"
// becomes "id=3:sa7;".
QByteArray RowBytes(const QStringList& columns, const QVariantList& values)
{
    QList<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return columns[a] < columns[b]; });
    QByteArray out;
    for (int i : order) {
        const QByteArray bytes = ValueBytes(values[i]);
        out += columns[i].toUtf8() + '=' + QByteArray::number(bytes.size()) + ':' + bytes + ';';
    }
    return out;
}

}

namespace RegisterTables {

QStringList DataTables(RegisterConnection& connection)
{
    QStringList found;
    for (const QString& table : connection.Database().tables()) {
        if (table.startsWith(QLatin1String("kel_")) && table != QLatin1String(RegisterSchema::kVersionTable)
            && !RegisterSchema::IsSearchIndexTable(table.toLatin1().constData()))
            found << table;
    }
    // Kel's own tables in the order their references need, then any other.
    QStringList tables;
    for (const Key& key : kKeys) {
        // Taking the known names out of found leaves there just the tables that kKeys does not
        // list.
        if (found.removeAll(QLatin1String(key.table)) > 0)
            tables << QLatin1String(key.table);
    }
    found.sort();
    return tables + found;
}

QStringList KeyOf(const QString& table, const QStringList& columns)
{
    for (const Key& key : kKeys) {
        if (table == QLatin1String(key.table))
            return QString::fromLatin1(key.columns).split(u',');
    }
    return columns;
}

bool ForEachRow(RegisterConnection& connection, const QString& table,
                const std::function<bool(const QStringList& columns, const QVariantList& values)>& row)
{
    // The SELECT names the columns in this order, so value i of a row belongs to columns[i].
    const QSqlRecord record = connection.Database().record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    const QStringList key = KeyOf(table, columns);
    QList<int> keyAt;
    for (const QString& k : key)
        keyAt << columns.indexOf(k);
    const QString select = QStringLiteral("SELECT %1 FROM %2").arg(columns.join(u','), table);
    const QString order = QStringLiteral(" ORDER BY %1 LIMIT %2").arg(key.join(u','), QString::number(kPage));
    // Compares the whole key at once: after examination x, version 3, the next page begins at x,
    // version 4, or at the next examination. One "?" stands for each key column, bound from last.
    const QString after = QStringLiteral(" WHERE (%1) > (%2)")
                              .arg(key.join(u','), QStringList(key.size(), QStringLiteral("?")).join(u','));
    QVariantList last;
    for (;;) {
        QSqlQuery q(connection.Database());
        q.setForwardOnly(true);
        if (!connection.Exec(q, select + (last.isEmpty() ? QString() : after) + order, last))
            return false;
        int n = 0;
        QVariantList values;
        while (connection.Next(q)) {
            ++n;
            values.clear();
            for (int i = 0; i < columns.size(); ++i)
                values << q.value(i);
            if (!row(columns, values))
                return false;
        }
        // A short page is the last one. With exactly 400 rows, a third statement is needed, which
        // finds none.
        if (n < kPage)
            return true;
        // The page was full, so values still holds its last row, whose key the next page starts
        // after.
        last.clear();
        for (int i : keyAt)
            last << values[i];
    }
}

// Holds 32 bytes for each row of the table at hand, not the row itself. Equal rows each count, and
// an empty table gives 0 rows and the SHA-256 of no data. On false, digests holds just the tables
// finished before the failure.
bool Digests(RegisterConnection& connection, std::vector<Digest>& digests)
{
    digests.clear();
    for (const QString& table : DataTables(connection)) {
        // Rows by their own digests, sorted: the engines order texts differently.
        std::vector<QByteArray> rows;
        const bool read = ForEachRow(connection, table, [&](const QStringList& columns, const QVariantList& values) {
            rows.push_back(QCryptographicHash::hash(RowBytes(columns, values), QCryptographicHash::Sha256));
            return true;
        });
        if (!read)
            return false;
        std::sort(rows.begin(), rows.end());
        QCryptographicHash all(QCryptographicHash::Sha256);
        for (const QByteArray& r : rows)
            all.addData(r);
        digests.push_back({table, qint64(rows.size()), QString::fromLatin1(all.result().toHex())});
    }
    return true;
}

}
