/*
 * Turns settings or a connection string into a RegisterConfig, writes such a choice back to the
 * settings, and hides passwords in texts meant for display. Choose is the entry that weighs the
 * two sources: a blank environment value leads to Read, otherwise ParseConnectionString picks
 * between the address parser and the key=value parser. Both parsers hand keys to TakeKnownKey, so
 * a port or an unknown option is treated alike in either form. The parsers fill the config as they
 * go, and after a failure it is half filled; Choose then starts again from a fresh one with the
 * register off.
 */
#include "register/registerconfig.h"

#include "platform/userdatafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The settings' keys, under the group "Register".
constexpr char kGroup[] = "Register";
// These strings are the names under which values are stored, shared by Read and Write. Renaming
// one makes the values already saved under it unreachable, and Read falls back to its default.
constexpr char kEngineKey[] = "Engine";
constexpr char kFileKey[] = "File";
constexpr char kHostKey[] = "Host";
constexpr char kPortKey[] = "Port";
constexpr char kDatabaseKey[] = "Database";
constexpr char kUserKey[] = "User";
constexpr char kOptionsKey[] = "Options";
constexpr char kDeadlineKey[] = "DeadlineSeconds";
constexpr char kEncryptedKey[] = "Encrypted";
constexpr char kCaFileKey[] = "CaFile";
// A deadline outside these bounds is taken as the default.
constexpr int kLeastDeadline = 1;
constexpr int kMostDeadline = 600;

struct EngineName {
    RegisterConfig::Engine engine;
    const char* name;
};
// Read and Write both go through this table, so a stored word and its engine match in both
// directions. An engine missing here would not be written, and the old word would stay in the
// settings.
constexpr EngineName kEngineNames[] = {
    {RegisterConfig::Engine::Off, "off"},
    {RegisterConfig::Engine::File, "file"},
    {RegisterConfig::Engine::Server, "server"},
};

constexpr char kRegisterFolder[] = "kel";
constexpr char kRegisterFile[] = "register.sqlite";

// The connection string keys that have a place of their own; any other key
// goes to the client library as it is.
bool TakeKnownKey(RegisterConfig& config, const QString& key, const QString& value)
{
    // Both spellings fill the same field, so when a string has both, the later one wins.
    if (key == QLatin1String("host") || key == QLatin1String("hostaddr")) {
        config.host = value;
    } else if (key == QLatin1String("port")) {
        bool ok = false;
        config.port = value.toInt(&ok);
        // The range check also refuses 0, which elsewhere in the config means that no port was
        // given. "port=5432" passes; "port=0", "port=70000" and "port=abc" make the caller report
        // an error.
        return ok && config.port > 0 && config.port < 65536;
    } else if (key == QLatin1String("dbname")) {
        config.database = value;
    } else if (key == QLatin1String("user")) {
        config.user = value;
    } else if (key == QLatin1String("password")) {
        config.password = value;
    } else {
        // Quoted again for the client library, blanks and quotes kept.
        QString quoted = value;
        // Backslashes are doubled first: in the other order, the backslash put before a quote
        // would itself be doubled and the quote would end the value early. The value a'b becomes
        // a\'b.
        quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'\'', QLatin1String("\\'"));
        // Options add up rather than replace one another: sslmode=require followed by
        // connect_timeout=3 gives sslmode='require' connect_timeout='3'.
        config.options +=
            (config.options.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("%1='%2'").arg(key, quoted);
    }
    return true;
}

// One value of a key=value string from position i; false when a quote is not closed.
bool ReadValue(const QString& text, qsizetype& i, QString& value)
{
    value.clear();
    if (i < text.size() && text[i] == u'\'') {
        for (++i; i < text.size(); ++i) {
            // A backslash takes the next character literally, so \' does not close the value:
            // 'it\'s' is read as it's. The bound check keeps a backslash at the very end of the
            // text from reading past it.
            if (text[i] == u'\\' && i + 1 < text.size()) {
                value += text[++i];
            } else if (text[i] == u'\'') {
                // Leaves i behind the closing quote, where ParsePairs goes on looking for the next
                // key.
                ++i;
                return true;
            } else {
                value += text[i];
            }
        }
        return false;
    }
    // An unquoted value ends at the first blank not preceded by a backslash. At the end of the
    // text the value is empty, which still counts as read.
    while (i < text.size() && !text[i].isSpace()) {
        if (text[i] == u'\\' && i + 1 < text.size())
            ++i;
        value += text[i++];
    }
    return true;
}

bool ParsePairs(const QString& text, RegisterConfig& config, QString& strError)
{
    qsizetype i = 0;
    while (true) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        if (i == text.size())
            return true;
        const qsizetype equals = text.indexOf(u'=', i);
        // Everything up to the next equals sign is taken as the key, so a stray word ends up
        // inside it: "foo host=db" gives the key "foo host", which the test for a blank refuses,
        // and the message names "foo".
        const QString key = equals < 0 ? QString() : text.mid(i, equals - i).trimmed();
        if (key.isEmpty() || key.contains(u' ')) {
            strError = QCoreApplication::translate("RegisterConfig", "\"%1\" is not a key=value pair")
                           .arg(text.mid(i).section(u' ', 0, 0));
            return false;
        }
        i = equals + 1;
        // Blanks around the equals sign are allowed, as in "port = 5432". An empty value therefore
        // needs quotes: "host= port=5432" gives the host the value "port=5432".
        while (i < text.size() && text[i].isSpace())
            ++i;
        QString value;
        if (!ReadValue(text, i, value)) {
            strError =
                QCoreApplication::translate("RegisterConfig", "the quoted value of \"%1\" is not closed").arg(key);
            return false;
        }
        if (!TakeKnownKey(config, key, value)) {
            strError = QCoreApplication::translate("RegisterConfig", "\"%1\" is not a port number").arg(value);
            return false;
        }
    }
}

bool ParseAddress(const QString& text, RegisterConfig& config, QString& strError)
{
    // Strict mode refuses a malformed address instead of repairing it. The error text of QUrl can
    // quote the address, password included, hence the masking below.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        strError = QCoreApplication::translate("RegisterConfig", "the address cannot be read (%1)")
                       .arg(RegisterSettings::Masked(url.errorString()));
        return false;
    }
    config.host = url.host();
    // 0 stands for no port in the address, the same as the config's default.
    config.port = url.port(0);
    config.user = url.userName(QUrl::FullyDecoded);
    config.password = url.password(QUrl::FullyDecoded);
    // Drops the slash that starts the path: "/kel" becomes "kel", and an address without a path
    // leaves the database empty.
    config.database = url.path(QUrl::FullyDecoded).mid(1);
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (!TakeKnownKey(config, key, value)) {
            strError = QCoreApplication::translate("RegisterConfig", "\"%1\" is not a port number").arg(value);
            return false;
        }
    }
    return true;
}

}

// The password is left out of the text. With no database given, the user's name is shown in its
// place, as PostgreSQL's client library uses it for the database too.
QString RegisterConfig::Describe() const
{
    switch (engine) {
    case Engine::Off: return tr("the register");
    case Engine::File: return tr("the register file \"%1\"").arg(QDir::toNativeSeparators(file));
    case Engine::Server: break;
    }
    // The port and the user are told only when they are given.
    return tr("the register \"%1\" on the server \"%2\"%3%4")
        .arg(database.isEmpty() ? user : database, host.isEmpty() ? tr("this PC (local socket)") : host,
             port > 0 ? tr(" (port %1)").arg(QString::number(port)) : QString(),
             user.isEmpty() ? QString() : tr(" as \"%1\"").arg(user));
}

namespace RegisterSettings {

QString DefaultFile()
{
    // The generic data folder, not the application's own: the register's place
    // does not depend on how the program was started.
    const QString data = UserDataFolder();
    return QDir(data).filePath(
        QStringLiteral("%1/%2").arg(QLatin1String(kRegisterFolder), QLatin1String(kRegisterFile)));
}

// Derived from DefaultFile, so the folder and the file cannot drift apart.
QString DataFolder()
{
    return QFileInfo(DefaultFile()).absolutePath();
}

RegisterConfig Read(QSettings& settings)
{
    RegisterConfig config;
    settings.beginGroup(QLatin1String(kGroup));
    const QString engine = settings.value(QLatin1String(kEngineKey)).toString();
    // A missing or unknown word matches nothing and leaves the engine at the struct's default, the
    // file register. The comparison minds case, unlike "off" in a connection string.
    for (const EngineName& name : kEngineNames) {
        if (engine == QLatin1String(name.name))
            config.engine = name.engine;
    }
    config.file = settings.value(QLatin1String(kFileKey)).toString();
    config.host = settings.value(QLatin1String(kHostKey)).toString();
    config.port = settings.value(QLatin1String(kPortKey), 0).toInt();
    config.database = settings.value(QLatin1String(kDatabaseKey)).toString();
    config.user = settings.value(QLatin1String(kUserKey)).toString();
    config.options = settings.value(QLatin1String(kOptionsKey)).toString();
    config.bEncrypted = settings.value(QLatin1String(kEncryptedKey), false).toBool();
    config.caFile = settings.value(QLatin1String(kCaFileKey)).toString();
    // Text that is not a number reads as 0, which is out of bounds like 601, and both give the
    // default of 10 seconds.
    const int deadline = settings.value(QLatin1String(kDeadlineKey), RegisterConfig::kDefaultDeadlineSeconds).toInt();
    config.deadlineSeconds =
        deadline >= kLeastDeadline && deadline <= kMostDeadline ? deadline : RegisterConfig::kDefaultDeadlineSeconds;
    settings.endGroup();
    if (config.file.isEmpty())
        config.file = DefaultFile();
    return config;
}

void Write(QSettings& settings, const RegisterConfig& config)
{
    settings.beginGroup(QLatin1String(kGroup));
    for (const EngineName& name : kEngineNames) {
        if (config.engine == name.engine)
            settings.setValue(QLatin1String(kEngineKey), QLatin1String(name.name));
    }
    // The default file is not written down: it follows the data folder.
    if (config.file.isEmpty() || config.file == DefaultFile())
        settings.remove(QLatin1String(kFileKey));
    else
        settings.setValue(QLatin1String(kFileKey), config.file);
    settings.setValue(QLatin1String(kHostKey), config.host);
    settings.setValue(QLatin1String(kPortKey), config.port);
    settings.setValue(QLatin1String(kDatabaseKey), config.database);
    settings.setValue(QLatin1String(kUserKey), config.user);
    settings.setValue(QLatin1String(kOptionsKey), config.options);
    settings.setValue(QLatin1String(kEncryptedKey), config.bEncrypted);
    settings.setValue(QLatin1String(kCaFileKey), config.caFile);
    // The default is left out of the settings, as with the file; Read puts it back when the key is
    // absent.
    if (config.deadlineSeconds == RegisterConfig::kDefaultDeadlineSeconds)
        settings.remove(QLatin1String(kDeadlineKey));
    else
        settings.setValue(QLatin1String(kDeadlineKey), config.deadlineSeconds);
    settings.endGroup();
}

RegisterConfig Choose(const QString& environmentValue, QSettings& settings, QString* strError)
{
    if (environmentValue.trimmed().isEmpty())
        return Read(settings);
    RegisterConfig config;
    QString error;
    if (!ParseConnectionString(environmentValue, config, error)) {
        if (strError)
            *strError = QCoreApplication::translate("RegisterConfig", "%1 cannot be read: %2. The register is off.")
                            .arg(QLatin1String(kEnvironment), Masked(error));
        // Clears whatever the parser had filled in before it failed, so no host or password of an
        // unreadable value stays in the config.
        config = RegisterConfig();
        config.engine = RegisterConfig::Engine::Off;
    }
    // Set after the reset above, so that an unreadable value is still marked as coming from the
    // environment.
    config.fromEnvironment = true;
    // The settings' deadline holds for KEL_REGISTER's server too.
    config.deadlineSeconds = Read(settings).deadlineSeconds;
    return config;
}

bool ParseConnectionString(const QString& text, RegisterConfig& config, QString& strError)
{
    // Starting afresh keeps fields of an earlier choice from mixing with the new one. The file
    // field stays empty, since a connection string gives a server or off, not a file.
    config = RegisterConfig();
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String(kOff), Qt::CaseInsensitive) == 0) {
        config.engine = RegisterConfig::Engine::Off;
        return true;
    }
    config.engine = RegisterConfig::Engine::Server;
    if (trimmed.startsWith(QLatin1String("postgresql://")) || trimmed.startsWith(QLatin1String("postgres://")))
        return ParseAddress(trimmed, config, strError);
    return ParsePairs(trimmed, config, strError);
}

QString Masked(const QString& text)
{
    // user:password@ of an address (the password runs to the last @ before
    // the host), and password=value, quoted or not, of a key=value string.
    static const QRegularExpression address(QStringLiteral("(postgres(?:ql)?://[^:/@\\s]*:)[^\\s]*@"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The closing quote is optional, so an unclosed password is masked to the end of the text. The
    // unquoted form stops at a blank or &, so "password=x&sslmode=require" keeps its second part
    // readable.
    static const QRegularExpression pair(QStringLiteral("(password\\s*=\\s*)('(?:[^'\\\\]|\\\\.)*'?|[^\\s&]*)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(address, QStringLiteral("\\1***@"));
    masked.replace(pair, QStringLiteral("\\1***"));
    return masked;
}

}
