/*
 * Works out setup's folders: FromEnvironment() reads the environment once, and the other methods
 * only join names onto what it stored, creating nothing on disk.
 */
#include "setup/installplaces.h"

#include "platform/libraryfolder.h"

#include <QDir>

namespace {

constexpr char kDestinationName[] = "Kel 70";
constexpr char kWindowsFolderName[] = "kel";
constexpr char kEmptyGroupId[] = "kel";

// An XDG variable counts only when it holds an absolute path.
QString XdgFolder(const char* variable, const QString& fallback)
{
    // An unset variable reads as an empty string, which is not an absolute path, so unset, empty
    // and relative values all end in the fallback.
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

}

InstallPlaces InstallPlaces::FromEnvironment()
{
    const QString home = QDir::homePath();
    return InstallPlaces{
        home,
        XdgFolder("XDG_CONFIG_HOME", home + QStringLiteral("/.config")),
        XdgFolder("XDG_DATA_HOME", home + QStringLiteral("/.local/share")),
        UserLibraryFolder(),
    };
}

QString InstallPlaces::DefaultDestination() const
{
    return home + u'/' + QLatin1String(kDestinationName);
}

QString InstallPlaces::WindowsFolder() const
{
    return configHome + u'/' + QLatin1String(kWindowsFolderName);
}

QString InstallPlaces::MenuFolder() const
{
    return dataHome + QStringLiteral("/applications");
}

QString InstallPlaces::GroupFolder(const QString& group) const
{
    return MenuFolder() + u'/' + GroupId(group);
}

QString GroupId(const QString& group)
{
    QString id;
    bool gap = false;
    for (const QChar c : group.toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) {
            // The '-' is written only when another kept character follows, so none stands at
            // either end: " Kel -- 70!" gives "kel-70". No '/' or '.' gets through, which keeps
            // the group's folder directly inside the menu folder.
            if (gap && !id.isEmpty())
                id += u'-';
            id += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return id.isEmpty() ? QString::fromLatin1(kEmptyGroupId) : id;
}
