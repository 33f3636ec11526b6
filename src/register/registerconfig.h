// Which register Kel uses: off, the file on this PC, or the clinic's PostgreSQL server; from KEL_REGISTER or the settings.
#pragma once

#include <QCoreApplication>
#include <QString>

class QSettings;

// A register choice. The password is never read from or written to the
// settings: it comes from the user's ~/.pgpass through the client library,
// or is asked for and kept in memory for the session.
struct RegisterConfig {
    enum class Engine { Off, File, Server };

    Engine engine = Engine::File;
    QString file; // the file register: the SQLite file
    QString host; // the server register: where, and as whom
    int port = 0; // 0: the client library's default (5432)
    QString database;
    QString user;
    QString password;
    // Further client-library options of a connection string ("sslmode=require"),
    // as "key=value" pairs separated by blanks.
    QString options;
    // "Encrypted connection": the server's certificate is checked against the
    // clinic's certificate authority (caFile; empty: ~/.postgresql/root.crt)
    // and its name against the host's. Without it a server reached over the
    // network is still encrypted, its certificate unchecked; an "sslmode" of
    // the options wins over both.
    bool bEncrypted = false;
    QString caFile;
    // How long one call to a server may take before Kel gives the connection
    // up and says that the register does not answer.
    static constexpr int kDefaultDeadlineSeconds = 10;
    int deadlineSeconds = kDefaultDeadlineSeconds;
    // Whether KEL_REGISTER chose it, rather than the settings.
    bool fromEnvironment = false;

    bool operator==(const RegisterConfig&) const = default;

    // "the register file "/home/sara/.local/share/kel/register.sqlite"", or
    // "the register "kel" on the server "clinic-db" (port 5432) as "sara"".
    QString Describe() const;

    Q_DECLARE_TR_FUNCTIONS(RegisterConfig)
};

namespace RegisterSettings {

// The environment variable that wins over the settings: a PostgreSQL
// connection string (key=value pairs or a postgresql:// address), or "off".
inline constexpr char kEnvironment[] = "KEL_REGISTER";
inline constexpr char kOff[] = "off";

// The register file when nothing else is said: the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share), "kel/register.sqlite".
QString DefaultFile();
// The user's data folder of Kel, the default file's: "kel" in $XDG_DATA_HOME.
QString DataFolder();

// The settings' choice; the file register in the default file when they say nothing.
RegisterConfig Read(QSettings& settings);
// Writes the choice (never a password).
void Write(QSettings& settings, const RegisterConfig& config);

// KEL_REGISTER's value when it is set (and not empty), else the settings'
// choice. strError says what is wrong with a value that cannot be read; the
// register is then off.
RegisterConfig Choose(const QString& environmentValue, QSettings& settings, QString* strError = nullptr);

// Reads a connection string: blank-separated key=value pairs (a value may
// be single-quoted, with \' and \\ inside), or a postgresql:// or postgres://
// address. "off" (any case) turns the register off. False, with the reason in
// strError, for anything else.
bool ParseConnectionString(const QString& text, RegisterConfig& config, QString& strError);

// A text that may hold a connection string, with every password in it (a
// postgresql:// address's and a password=... pair's) shown as "***".
QString Masked(const QString& text);

}
