/*
 * Registers the installed program with the user's desktop by writing small files under the data
 * and configuration folders and then running the desktop's cache tools. The menu entry comes first
 * and decides the result; submenu, icon, document type and default application follow, and their
 * failures are not reported. The group id ties the pieces together, as it names the submenu's
 * files and begins the entry id that the menu and the default application refer to.
 */
#include "setup/desktopintegration.h"

#include "archive/workingfile.h"
#include "setup/desktopfile.h"
#include "setup/filecopy.h"
#include "setup/installsteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr char kEntryName[] = "kel.desktop";
constexpr char kIconFolder[] = "/icons/hicolor/256x256/apps/";
constexpr char kMimeFolder[] = "/mime";
constexpr char kMimePackages[] = "/mime/packages/";
constexpr char kDirectories[] = "/desktop-directories/";
constexpr char kMergedMenus[] = "/menus/applications-merged/";
constexpr char kMimeApps[] = "/mimeapps.list";

// The desktop's cache tools, where installed: without them the desktop
// finds the new files by itself, only later.
void RunTool(const char* tool, const QString& folder)
{
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty())
        return;
    // Their remarks are for a terminal; setup has none.
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {folder});
    // Waiting keeps the tools in sequence with the file writes. Qt waits 30 seconds by default; a
    // tool still running then is killed when the QProcess is destroyed.
    process.waitForFinished();
}

// A file that does not exist reads as empty text, from which WithDefaultApplication builds a list
// holding just its group and the entry.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}

DesktopIntegration::DesktopIntegration(const InstallPlaces& places, const QString& destination, const QString& group)
    : m_places(places)
    , m_strDestination(destination)
    , m_strGroup(group)
    , m_strGroupId(GroupId(group))
{
}

// A group id of "tools" gives "tools-kel.desktop". The merged menu's Filename and the default
// application both use this id, so a change here reaches both.
QString DesktopIntegration::EntryId() const
{
    return m_strGroupId + u'-' + QLatin1String(kEntryName);
}

QString DesktopIntegration::EntryPath() const
{
    return m_places.GroupFolder(m_strGroup) + u'/' + QLatin1String(kEntryName);
}

bool DesktopIntegration::Install(const QString& iconSource, const QString& mimeSource) const
{
    const QString program = m_strDestination + u'/' + QLatin1String(SetupFiles::kProgram);
    // Everything below refers to this entry, so nothing else is written when it fails.
    if (!WriteText(EntryPath(), DesktopFile::ApplicationEntry(program, m_strDestination)))
        return false;
    WriteMenu();
    InstallIcon(iconSource);
    InstallDocumentType(mimeSource);
    const QString mimeApps = m_places.configHome + QLatin1String(kMimeApps);
    WriteText(
        mimeApps,
        DesktopFile::WithDefaultApplication(ReadText(mimeApps), QLatin1String(DesktopFile::kMimeType), EntryId()));
    // Runs after the entry is written, because the tool builds its cache from the MimeType lines
    // of the entries it finds in the folder.
    RunTool("update-desktop-database", m_places.MenuFolder());
    return true;
}

// Makes the parent folders first, so callers can name a path in a folder that does not exist yet.
bool DesktopIntegration::WriteText(const QString& path, const QString& text) const
{
    return QDir().mkpath(QFileInfo(path).path()) && ReplaceFile(path, text.toUtf8());
}

void DesktopIntegration::WriteMenu() const
{
    WriteText(m_places.dataHome + QLatin1String(kDirectories) + m_strGroupId + QStringLiteral(".directory"),
              DesktopFile::DirectoryEntry(m_strGroup));
    WriteText(m_places.configHome + QLatin1String(kMergedMenus) + m_strGroupId + QStringLiteral(".menu"),
              DesktopFile::MergedMenu(m_strGroupId, EntryId()));
}

void DesktopIntegration::InstallIcon(const QString& source) const
{
    // The file's base name has to equal the entry's Icon value, since the desktop looks the icon
    // up in the theme by that name.
    const QString folder = m_places.dataHome + QLatin1String(kIconFolder);
    if (QDir().mkpath(folder))
        CopyFileOver(source, folder + QLatin1String(DesktopFile::kIconName) + QStringLiteral(".png"));
}

void DesktopIntegration::InstallDocumentType(const QString& source) const
{
    const QString folder = m_places.dataHome + QLatin1String(kMimePackages);
    // The database is rebuilt only after the package has been copied; the tool takes the mime
    // folder, the parent of the packages folder.
    if (QDir().mkpath(folder) && CopyFileOver(source, folder + QLatin1String(SetupFiles::kMimePackage)))
        RunTool("update-mime-database", m_places.dataHome + QLatin1String(kMimeFolder));
}
