// A change to the hospital link's tables in the register: one transaction that holds the write lock from its start, and the register's own clock.
#pragma once

#include <QDateTime>

#include <functional>

class RegisterConnection;

namespace RegisterWrite {

// Runs body in one transaction, committed when it returns true. The file is
// locked for writing from the start (BEGIN IMMEDIATE), so that its reads
// never have to become a write another PC holds; on the server the table
// named, if any, is locked against other writers (its readers go on).
bool Run(RegisterConnection& connection, const char* serverTable, const std::function<bool()>& body);

// Now by the register's clock, the one every PC's claims are measured by;
// invalid when the register cannot say.
QDateTime Now(RegisterConnection& connection);

}
