// What can go wrong with the register, and the one message that names the register and says what to do.
#pragma once

#include <QCoreApplication>
#include <QString>

class QSqlError;
struct RegisterConfig;

struct RegisterFault {
    enum class Kind {
        None,
        Off,            // the register is turned off
        DriverMissing,  // Qt's driver for the engine is not installed
        CannotCreate,   // the register file or its folder cannot be made
        Damaged,        // the register file is damaged, or not an SQLite file at all
        Foreign,        // a database that holds something else than a register
        Unreachable,    // no server there, the network or the server went away
        NoDatabase,     // the server has no such database
        LoginRefused,   // the server refuses the user or the password
        PasswordNeeded, // the server asks for a password Kel does not have
        TimedOut,       // the server or the file did not answer in time
        NotAnswering,   // a call outlived its deadline: the connection was given up
        ReadOnlyRole,   // the login worked but this role may not write
        NewerSchema,    // made by a newer Kel: never written into
        Failed,         // anything else the engine reports
    };

    Kind kind = Kind::None;
    QString detail; // the engine's own words, or the versions of a newer schema

    explicit operator bool() const { return kind != Kind::None; }
    // A register that went away or did not answer: the same call may well
    // succeed later, without anything being changed.
    bool IsPassing() const { return kind == Kind::Unreachable || kind == Kind::NotAnswering || kind == Kind::TimedOut; }

    // One message: what happened to which register, what to do, and that Kel
    // goes on working with the files.
    QString Message(const RegisterConfig& config) const;

    // Sorts an engine's error out. Opening is when the connection was being made.
    static RegisterFault FromSqlError(const QSqlError& error, bool opening);

    Q_DECLARE_TR_FUNCTIONS(RegisterFault)
};
