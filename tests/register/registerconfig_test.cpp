// Choosing the register (KEL_REGISTER over the settings, connection strings) and folding names for the search.
#include "register/registerconfig.h"
#include "register/registerconnection.h"
#include "register/searchkey.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Engine = RegisterConfig::Engine;

TEST(RegisterConfig, ReadsConnectionStrings)
{
    const struct {
        const char* text;
        bool ok;
        Engine engine;
        const char* host;
        int port;
        const char* database;
        const char* user;
        const char* password;
        const char* options;
    } cases[] = {
        {"off", true, Engine::Off, "", 0, "", "", "", ""},
        {" OFF ", true, Engine::Off, "", 0, "", "", "", ""},
        {"host=db.clinic port=5433 dbname=kel user=sara", true, Engine::Server, "db.clinic", 5433, "kel", "sara", "",
         ""},
        {"host = /run/pg  dbname='kel register' password='it\\'s'", true, Engine::Server, "/run/pg", 0, "kel register",
         "", "it's", ""},
        {"host=db sslmode=require application_name='Kel PC'", true, Engine::Server, "db", 0, "", "", "",
         "sslmode='require' application_name='Kel PC'"},
        {"postgresql://sara:s%40cret@db.clinic:5433/kel?sslmode=require", true, Engine::Server, "db.clinic", 5433,
         "kel", "sara", "s@cret", "sslmode='require'"},
        {"postgres://db/kel", true, Engine::Server, "db", 0, "kel", "", "", ""},
        {"host=db port=many", false, Engine::Server, "", 0, "", "", "", ""},
        {"dbname='kel", false, Engine::Server, "", 0, "", "", "", ""},
        {"just-a-word", false, Engine::Server, "", 0, "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        RegisterConfig config;
        QString error;
        ASSERT_EQ(RegisterSettings::ParseConnectionString(QString::fromUtf8(c.text), config, error), c.ok)
            << error.toStdString();
        if (!c.ok) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(config.engine, c.engine);
        EXPECT_EQ(config.host, QString::fromUtf8(c.host));
        EXPECT_EQ(config.port, c.port);
        EXPECT_EQ(config.database, QString::fromUtf8(c.database));
        EXPECT_EQ(config.user, QString::fromUtf8(c.user));
        EXPECT_EQ(config.password, QString::fromUtf8(c.password));
        EXPECT_EQ(config.options, QString::fromUtf8(c.options));
    }
}

TEST(RegisterConfig, TheEnvironmentWinsAndNoPasswordIsStored)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // Nothing said: the file in the user's data folder.
    RegisterConfig config = RegisterSettings::Choose(QString(), settings);
    EXPECT_EQ(config.engine, Engine::File);
#ifdef Q_OS_WIN
    const QString data = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
#else
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
#endif
    EXPECT_EQ(config.file, data + "/kel/register.sqlite");

    config.engine = Engine::Server;
    config.host = "db.clinic";
    config.user = "sara";
    config.password = "typed once";
    RegisterSettings::Write(settings, config);
    settings.sync();
    const RegisterConfig read = RegisterSettings::Choose(QString(), settings);
    EXPECT_EQ(read.host, "db.clinic");
    EXPECT_TRUE(read.password.isEmpty());
    QFile file(dir.filePath("settings.ini"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("typed once"));

    EXPECT_EQ(RegisterSettings::Choose("off", settings).engine, Engine::Off);
    const RegisterConfig fromEnvironment = RegisterSettings::Choose("host=other dbname=kel", settings);
    EXPECT_EQ(fromEnvironment.host, "other");
    EXPECT_TRUE(fromEnvironment.fromEnvironment);
    QString error;
    EXPECT_EQ(RegisterSettings::Choose("dbname='kel", settings, &error).engine, Engine::Off);
    EXPECT_TRUE(error.contains("KEL_REGISTER")) << error.toStdString();
}

TEST(RegisterConfig, DescribesTheRegisterInOneSentence)
{
    const struct {
        Engine engine;
        const char* host;
        int port;
        const char* database;
        const char* user;
        const char* described;
    } cases[] = {
        {Engine::Off, "db", 5433, "kel", "sara", "the register"},
        {Engine::Server, "db.clinic", 5433, "kel", "sara",
         "the register \"kel\" on the server \"db.clinic\" (port 5433) as \"sara\""},
        {Engine::Server, "db.clinic", 0, "kel", "", "the register \"kel\" on the server \"db.clinic\""},
        {Engine::Server, "", 0, "", "sara",
         "the register \"sara\" on the server \"this PC (local socket)\" as \"sara\""},
        // Names that look like placeholders are told as they are.
        {Engine::Server, "%4", 5432, "%3", "%1", "the register \"%3\" on the server \"%4\" (port 5432) as \"%1\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.described);
        RegisterConfig config;
        config.engine = c.engine;
        config.host = QString::fromUtf8(c.host);
        config.port = c.port;
        config.database = QString::fromUtf8(c.database);
        config.user = QString::fromUtf8(c.user);
        EXPECT_EQ(config.Describe().toStdString(), c.described);
    }
}

TEST(SearchKey, FoldsWhatNamesDifferInButAreTheSame)
{
    const struct {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"  Ali   REZAEI ", "ali rezaei"},
        {"Müller Ångström Çelik", "muller angstrom celik"},
        {"كريمي", "کریمی"},           // Arabic kaf and yeh
        {"مصطفى", "مصطفی"},           // alef maksura
        {"مُحَمَّد", "محمد"},             // vowel marks
        {"علـــی", "علی"},            // tatweel
        {"محمد\u200Cرضا", "محمدرضا"}, // zero-width non-joiner
        {"۱۲۳٤٥", "12345"},           // Persian and Arabic-Indic digits
        {"ﻋﻠﻲ", "علی"},               // presentation forms
        {"Kari\u00ADmi", "karimi"},   // a soft hyphen pasted from a letter
        {"\uFEFFAli\u2066", "ali"},   // a byte order mark, a direction isolate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(SearchKey::Fold(QString::fromUtf8(c.typed)), QString::fromUtf8(c.folded));
    }
    EXPECT_EQ(SearchKey::LikePatterns("50% a_b !"), QStringList({"%50!%%", "%a!_b%", "%!!%"}));
    // A NUL, which no engine keeps in a text.
    EXPECT_EQ(SearchKey::Fold(QString("A") + QChar(0) + "li"), QString("a\uFFFDli"));
    // A pasted text is looked for by its beginning only.
    EXPECT_EQ(SearchKey::LikePatterns(QString(60000, u'a')).join(QString()).size(), 1002);
    // Capped in bytes, never inside a character.
    EXPECT_EQ(SearchKey::CappedBytes(QString::fromUtf8("aکی"), 4), QString::fromUtf8("aک"));
    EXPECT_EQ(SearchKey::CappedBytes(QString::fromUtf8("a😀"), 4), QString::fromUtf8("a"));
    EXPECT_EQ(SearchKey::KeyPart(QString(500, u'ک')).toUtf8().size(), SearchKey::kMostKeyBytes);
}

// Patients' data never crosses the network in the clear unless the clinic says so.
TEST(RegisterConfig, AServerOnTheNetworkIsReachedEncrypted)
{
    const struct {
        const char* host;
        bool encrypted;
        const char* caFile;
        const char* options;
        const char* expected; // what the client library's options hold ("" : no sslmode)
    } cases[] = {
        {"db.clinic", false, "", "", "sslmode=require"},
        {"10.0.0.5", true, "/etc/kel/ca.crt", "", "sslmode=verify-full;sslrootcert='/etc/kel/ca.crt'"},
        {"db.clinic", true, "", "", "sslmode=verify-full"},
        {"/run/postgresql", false, "", "", ""}, // this PC's socket
        {"", false, "", "", ""},
        {"db.clinic", true, "", "sslmode='disable'", "sslmode='disable'"}, // the clinic's own choice wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        RegisterConfig config;
        config.engine = Engine::Server;
        config.host = c.host;
        config.bEncrypted = c.encrypted;
        config.caFile = c.caFile;
        config.options = c.options;
        const QString options = RegisterConnection::ServerOptions(config);
        if (*c.expected) {
            EXPECT_TRUE(options.contains(c.expected)) << options.toStdString();
        }
        EXPECT_EQ(options.count("sslmode"), *c.expected ? 1 : 0) << options.toStdString();
    }
}

TEST(RegisterConfig, NoPasswordIsEverShown)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"postgresql://kel:Secret@db:5433x/kel", "postgresql://kel:***@db:5433x/kel"},
        {"postgres://kel:p%40ss@w@db/kel?sslmode=require", "postgres://kel:***@db/kel?sslmode=require"},
        {"postgresql://kel@db/kel", "postgresql://kel@db/kel"},
        {"host=db password=Secret dbname=kel", "host=db password=*** dbname=kel"},
        {"host=db password = 'Se cr\\'et' user=kel", "host=db password = *** user=kel"},
        {"PASSWORD='unclosed", "PASSWORD=***"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RegisterSettings::Masked(QString::fromUtf8(c.text)).toStdString(), c.shown);
    }
    // A typo in the port: the message names the fault, never the password.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    QString error;
    EXPECT_EQ(RegisterSettings::Choose("postgresql://kel:Secret@db:5433x/kel", settings, &error).engine, Engine::Off);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(error.contains("Secret")) << error.toStdString();
}

}
