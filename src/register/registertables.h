// The register's tables as data: which there are, the key that orders each one's rows, and a digest of a table's rows that does not depend on the engine.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class RegisterConnection;

namespace RegisterTables {

// What a table holds, by count and by a SHA-256 over its rows that is the
// same on both engines (rows and columns taken in a fixed order of their own,
// values by their text or bytes).
struct Digest {
    QString table;
    qint64 rows = 0;
    QString sha256;

    bool operator==(const Digest&) const = default;
};

// Every table of the register whose rows make the register: Kel's tables,
// the schema's version table left out (it says when the schema was made,
// not what the register holds), and the search index's (made from the patients). Each table before those that refer to it.
QStringList DataTables(RegisterConnection& connection);
// The columns that order a table's rows, its key: known for Kel's tables,
// every column for one this Kel does not know.
QStringList KeyOf(const QString& table, const QStringList& columns);

// Walks a table in key order, a page at a time, so that no statement runs
// long and no answer is large; row gets the columns' names and values.
// False when a statement fails or row says stop.
bool ForEachRow(RegisterConnection& connection, const QString& table,
                const std::function<bool(const QStringList& columns, const QVariantList& values)>& row);

// The digest of each data table, in DataTables' order.
bool Digests(RegisterConnection& connection, std::vector<Digest>& digests);

}
