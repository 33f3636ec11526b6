// Where setup installs: the user's folders from the environment, the menu group's folder name.
#include "setup/installplaces.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Sets environment variables for the length of a test.
class Environment {
public:
    // Puts each changed variable back. A null value marks one that was not set before, and it is
    // removed again instead of being left set to an empty text.
    ~Environment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
            it.value().isNull() ? qunsetenv(it.key()) : qputenv(it.key(), it.value());
    }
    // Only the first call for a name saves the old value. A second call would otherwise save the
    // test's own value and restore that at the end. A null value unsets the variable.
    void Set(const char* name, const char* value)
    {
        if (!m_saved.contains(name))
            m_saved.insert(name, qgetenv(name));
        value ? qputenv(name, value) : qunsetenv(name);
    }

private:
    QMap<QByteArray, QByteArray> m_saved;
};

TEST(InstallPlaces, ComeFromTheUsersFolders)
{
    Environment env;
    env.Set("HOME", "/home/clinic");
    env.Set("XDG_CONFIG_HOME", "/srv/conf");
    env.Set("XDG_DATA_HOME", "/srv/data");
    env.Set("KEL_LIBDIR", "/srv/lib");
    const InstallPlaces places = InstallPlaces::FromEnvironment();
    EXPECT_EQ(places.DefaultDestination(), "/home/clinic/Kel 70");
    EXPECT_EQ(places.WindowsFolder(), "/srv/conf/kel");
    EXPECT_EQ(places.systemFolder, "/srv/lib");
    EXPECT_EQ(places.GroupFolder("Kel Program"), "/srv/data/applications/kel-program");
}

// HOME stays set because the defaults are built from it. "relative/data" is ignored as if it were
// unset, so the menu's folder falls back to ".local/share" in the home folder.
TEST(InstallPlaces, TakeTheFreedesktopDefaultsForUnsetOrRelativeFolders)
{
    Environment env;
    env.Set("HOME", "/home/clinic");
    env.Set("XDG_CONFIG_HOME", nullptr);
    env.Set("XDG_DATA_HOME", "relative/data");
    env.Set("KEL_LIBDIR", nullptr);
    const InstallPlaces places = InstallPlaces::FromEnvironment();
    EXPECT_EQ(places.WindowsFolder(), "/home/clinic/.config/kel");
    EXPECT_EQ(places.MenuFolder(), "/home/clinic/.local/share/applications");
    EXPECT_EQ(places.systemFolder, "/home/clinic/.local/lib");
}

// Letters become lower case, and each run of other characters becomes one hyphen, with none kept
// at either end: the two spaces in "ZR70  Audiometer!" give a single hyphen and the "!" gives
// nothing. When no character is left, the name is "kel", so groups without Latin letters or digits
// share one folder.
TEST(InstallPlaces, AGroupNameBecomesOneSafeFileName)
{
    const struct {
        const char* group;
        const char* id;
    } cases[] = {
        {"Kel Program", "kel-program"},
        {"ZR70  Audiometer!", "zr70-audiometer"},
        {"../../.config", "config"}, // never a way out of the menu's folder
        {"a/b", "a-b"},
        {"", "kel"},
        {"\xD8\xA8\xD8\xB1\xD9\x86\xD8\xA7\xD9\x85\xD9\x87", "kel"}, // no Latin letters or digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupId(QString::fromUtf8(c.group)), c.id) << c.group;
}

}
