#include "setup/installer.h"

#include "archive/workingfile.h"
#include "platform/messagebox.h"
#include "setup/desktopintegration.h"
#include "setup/filecopy.h"
#include "setup/seedfiles.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kMediumFolder[] = "res/";

QString FileName(const char* name)
{
    return QString::fromLatin1(name);
}

}

QString MediumSourcePath(const QString& sourceFolder, const QString& name)
{
    if (sourceFolder.isEmpty() || sourceFolder.endsWith(u'/'))
        return sourceFolder + QLatin1String(kMediumFolder) + name;
    return sourceFolder + u'/' + QLatin1String(kMediumFolder) + name;
}

CInstaller::CInstaller(const InstallPlaces& places, const QString& destination, const QString& group,
                       InstallObserver& observer, QWidget* owner)
    : m_places(places)
    , m_strDestination(destination)
    , m_strGroup(group)
    , m_observer(observer)
    , m_pOwner(owner)
{
}

void CInstaller::Run()
{
    m_strSource = QDir::currentPath();
    if (m_strSource.isEmpty())
        ShowMessageBox(QStringLiteral("can not copy the file"), Mb::Ok, m_pOwner);
    for (const InstallStep& step : InstallSteps())
        RunStep(step);
}

void CInstaller::RunStep(const InstallStep& step)
{
    switch (step.kind) {
    case StepKind::Progress: m_observer.StepProgress(); break;
    case StepKind::Copy:
        for (const char* name : step.names) {
            Copy(name, m_strDestination,
                 QStringLiteral("copying \\%1 to %2\\%1").arg(FileName(name), m_strDestination));
        }
        break;
    case StepKind::Seed:
        for (const char* name : step.names) {
            if (const SeedFile* seed = SeedFiles::Find(FileName(name)))
                SeedFiles::Write(m_strDestination, *seed);
        }
        break;
    case StepKind::MenuEntry:
        for (const char* name : step.names)
            AddMenuEntry(name);
        break;
    case StepKind::SystemCopy:
        // The user's library folder, unlike the system folder, may not exist yet.
        QDir().mkpath(m_places.systemFolder);
        for (const char* name : step.names)
            Copy(name, m_places.systemFolder, QStringLiteral("copying \\%1 to windows\\stystem").arg(FileName(name)));
        break;
    case StepKind::RecordPath:
        for (const char* name : step.names)
            RecordPath(name);
        break;
    case StepKind::Complete: ShowMessageBox(QStringLiteral("Installation Complete."), Mb::Ok, m_pOwner); break;
    }
}

QString CInstaller::Source(const char* name) const
{
    return MediumSourcePath(m_strSource, FileName(name));
}

void CInstaller::Copy(const char* name, const QString& folder, const QString& status)
{
    m_observer.ShowStatus(status);
    CopyFileOver(Source(name), folder + u'/' + FileName(name));
}

// The menu group gets an entry for the program in the destination folder,
// as far as the medium carries the program.
void CInstaller::AddMenuEntry(const char* name)
{
    m_observer.ShowStatus(QStringLiteral("copying \\%1 to start menu%1").arg(FileName(name)));
    if (!QFileInfo::exists(Source(name)))
        return;
    DesktopIntegration(m_places, m_strDestination, m_strGroup)
        .Install(Source(SetupFiles::kIcon), Source(SetupFiles::kMimePackage));
}

void CInstaller::RecordPath(const char* name)
{
    m_observer.ShowStatus(QStringLiteral("copying \\%1 to windows\\").arg(FileName(name)));
    const QString folder = m_places.WindowsFolder();
    QDir().mkpath(folder);
    SaveWorkingFile(folder + u'/' + FileName(name), [this](ArchiveWriter& ar) { ar.WriteString(m_strDestination); },
                    WriteFailure::Silent);
}
