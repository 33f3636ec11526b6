/*
 * Turns an engine's error into one kind of register fault, and a fault into the sentence the user
 * reads. FromSqlError takes the engine's words and looks for a known SQLite result code, then for
 * a known phrase, and falls back on whether a connection was being opened. Message later looks the
 * kind up in a table of texts and fills in the register's description and the stored detail. The
 * tables are constant and searched from the top, so the order of the phrases decides which kind an
 * error gets.
 */
#include "register/registerfault.h"

#include "register/registerconfig.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

using Kind = RegisterFault::Kind;

struct FaultText {
    Kind kind;
    const char* happened; // %1: the register, %2: the detail
    // A whole sentence with its own full stop and no placeholders: Message puts it in as it stands
    // after the first one.
    const char* toDo;
};

// QT_TRANSLATE_NOOP only marks these texts for translation; Message translates them when it runs,
// so the context here must stay the class's own. Each kind but None needs a row, or its message
// comes out empty.
const FaultText kTexts[] = {
    {Kind::Off, QT_TRANSLATE_NOOP("RegisterFault", "%1 is turned off."),
     QT_TRANSLATE_NOOP("RegisterFault", "Option > Register... (or KEL_REGISTER) turns it on.")},
    {Kind::DriverMissing, QT_TRANSLATE_NOOP("RegisterFault", "Kel cannot use %1: %2."),
     QT_TRANSLATE_NOOP("RegisterFault", "Install the package named, or ask the clinic's IT person to.")},
    {Kind::CannotCreate, QT_TRANSLATE_NOOP("RegisterFault", "Kel cannot make %1: %2."),
     QT_TRANSLATE_NOOP(
         "RegisterFault",
         "Check that the folder can be written to, or choose another register under Option > Register....")},
    {Kind::Damaged, QT_TRANSLATE_NOOP("RegisterFault", "%1 is damaged or is not a register (%2)."),
     QT_TRANSLATE_NOOP("RegisterFault",
                       "Move the file aside (Kel then starts a new register) or put back a copy from the backup.")},
    {Kind::Foreign, QT_TRANSLATE_NOOP("RegisterFault", "%1 holds a database that is not a Kel register."),
     QT_TRANSLATE_NOOP("RegisterFault", "Choose another file or database under Option > Register....")},
    {Kind::Unreachable, QT_TRANSLATE_NOOP("RegisterFault", "Kel cannot reach %1: %2."),
     QT_TRANSLATE_NOOP(
         "RegisterFault",
         "Check that the server is running and that this PC can reach it, or ask the clinic's IT person.")},
    {Kind::NoDatabase, QT_TRANSLATE_NOOP("RegisterFault", "The server has no database for %1: %2."),
     QT_TRANSLATE_NOOP(
         "RegisterFault",
         "Ask the clinic's IT person to create it (see \"Setting up the clinic's server\" in the user guide).")},
    {Kind::LoginRefused, QT_TRANSLATE_NOOP("RegisterFault", "The server refused the login to %1: %2."),
     QT_TRANSLATE_NOOP(
         "RegisterFault",
         "Check the user under Option > Register... and the password in ~/.pgpass, or ask the clinic's IT person.")},
    {Kind::PasswordNeeded, QT_TRANSLATE_NOOP("RegisterFault", "%1 asks for a password."),
     QT_TRANSLATE_NOOP("RegisterFault", "Put it into ~/.pgpass, or type it when Kel asks for it.")},
    {Kind::TimedOut, QT_TRANSLATE_NOOP("RegisterFault", "%1 did not answer in time: %2."),
     QT_TRANSLATE_NOOP(
         "RegisterFault",
         "Try again later; if it goes on, ask the clinic's IT person to look at the server or the network.")},
    {Kind::NotAnswering, QT_TRANSLATE_NOOP("RegisterFault", "The register on %1 does not answer (%2 s)."),
     QT_TRANSLATE_NOOP(
         "RegisterFault",
         "Kel tries again at the next call; if it goes on, ask the clinic's IT person to look at the server.")},
    {Kind::ReadOnlyRole, QT_TRANSLATE_NOOP("RegisterFault", "The login to %1 worked but this role may not write: %2."),
     QT_TRANSLATE_NOOP("RegisterFault",
                       "Ask the clinic's IT person to give the role the right to write, or choose another user under "
                       "Option > Register....")},
    {Kind::NewerSchema,
     QT_TRANSLATE_NOOP("RegisterFault", "%1 was made by a newer Kel (%2); this Kel does not write into it."),
     QT_TRANSLATE_NOOP("RegisterFault", "Install the newer Kel on this PC.")},
    {Kind::Failed, QT_TRANSLATE_NOOP("RegisterFault", "%1 reported an error: %2."),
     QT_TRANSLATE_NOOP("RegisterFault", "If it goes on, ask the clinic's IT person.")},
};

// The client library's words for the faults a connection meets, in the order
// they are looked for.
struct Phrase {
    // Written in lower case, since it is looked for in a lower-cased text; a capital letter here
    // would never match.
    const char* text;
    Kind kind;
};
// The first match wins, so a narrow phrase stands before a wider one. 'connection to server at "h"
// failed: FATAL: database "kel" does not exist' is NoDatabase because 'database "' comes before
// "connection to server"; the other way round it would be Unreachable.
const Phrase kPhrases[] = {
    {"no password supplied", Kind::PasswordNeeded},
    {"password authentication failed", Kind::LoginRefused},
    {"authentication failed", Kind::LoginRefused},
    {"no pg_hba.conf entry", Kind::LoginRefused},
    {"role \"", Kind::LoginRefused},
    // A login that worked, refused a write (the login itself is refused with
    // "permission denied for database" or "... to log in").
    {"permission denied for table", Kind::ReadOnlyRole},
    {"permission denied for sequence", Kind::ReadOnlyRole},
    {"permission denied for schema", Kind::ReadOnlyRole},
    {"read-only transaction", Kind::ReadOnlyRole},
    {"permission denied", Kind::LoginRefused},
    {"database \"", Kind::NoDatabase},
    {"timeout expired", Kind::TimedOut},
    {"statement timeout", Kind::TimedOut},
    {"lock timeout", Kind::TimedOut},
    {"database is locked", Kind::TimedOut},
    {"file is not a database", Kind::Damaged},
    {"malformed", Kind::Damaged},
    {"unable to open database file", Kind::CannotCreate},
    {"server closed the connection", Kind::Unreachable},
    {"terminating connection", Kind::Unreachable},
    {"no connection to the server", Kind::Unreachable},
    {"could not connect", Kind::Unreachable},
    {"could not translate host name", Kind::Unreachable},
    {"connection to server", Kind::Unreachable},
    {"connection refused", Kind::Unreachable},
    {"the database system is", Kind::Unreachable}, // starting up, shutting down
};

// SQLite's result codes, as its driver gives them.
struct SqliteCode {
    // Compared as a whole text, so "5" does not match an extended code such as "261" or a
    // five-character PostgreSQL state; those go on to the phrases.
    const char* code;
    Kind kind;
};
const SqliteCode kSqliteCodes[] = {
    {"5", Kind::TimedOut},      // SQLITE_BUSY
    {"11", Kind::Damaged},      // SQLITE_CORRUPT
    {"14", Kind::CannotCreate}, // SQLITE_CANTOPEN
    {"26", Kind::Damaged},      // SQLITE_NOTADB
};

}

QString RegisterFault::Message(const RegisterConfig& config) const
{
    for (const FaultText& text : kTexts) {
        if (text.kind == kind) {
            QString happened = tr(text.happened);
            // Here the placeholders take the host and the deadline, not the description and the
            // detail: with no host and 20 seconds it reads "The register on this PC does not
            // answer (20 s)."
            if (kind == Kind::NotAnswering)
                happened = happened.arg(config.host.isEmpty() ? tr("this PC") : config.host,
                                        QString::number(config.deadlineSeconds));
            else
                // The engine's words may repeat a connection string: never its password.
                happened = happened.contains(QLatin1String("%2"))
                    ? happened.arg(config.Describe(), RegisterSettings::Masked(detail))
                    : happened.arg(config.Describe());
            // Some texts start with %1, so the first letter is known only once the description is
            // in place.
            happened[0] = happened[0].toUpper();
            return tr("%1 %2 Kel goes on working with the files.").arg(happened, tr(text.toDo));
        }
    }
    // Reached for Kind::None, which has no text.
    return QString();
}

// Call it only for an error that happened: one without any text still comes back as Unreachable or
// Failed, never as None.
RegisterFault RegisterFault::FromSqlError(const QSqlError& error, bool opening)
{
    RegisterFault fault;
    // Kept here unmasked; the password is masked only when Message builds its text.
    fault.detail = (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).trimmed();
    // The client library's messages run over several lines; the first says it.
    fault.detail = fault.detail.section(u'\n', 0, 0).trimmed();
    // The texts put their own punctuation after %2, so "Connection refused." is stored as
    // "Connection refused" and the message does not end in two stops.
    if (fault.detail.endsWith(u'.'))
        fault.detail.chop(1);
    const QString native = error.nativeErrorCode();
    for (const SqliteCode& code : kSqliteCodes) {
        if (native == QLatin1String(code.code)) {
            fault.kind = code.kind;
            return fault;
        }
    }
    // Searches both texts in full, not just the detail's first line, so the phrase that decides
    // the kind may be one the user is not shown.
    const QString all = (error.databaseText() + u' ' + error.driverText()).toLower();
    for (const Phrase& phrase : kPhrases) {
        if (all.contains(QLatin1String(phrase.text))) {
            fault.kind = phrase.kind;
            return fault;
        }
    }
    // A connection that could not be made for a reason not known above.
    fault.kind = opening ? Kind::Unreachable : Kind::Failed;
    // The fallback matters to callers of IsPassing: Unreachable counts as passing, Failed does
    // not.
    return fault;
}
