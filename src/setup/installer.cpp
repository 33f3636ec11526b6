/*
 * Carries out the install steps in the order InstallSteps lists them, reading files from the
 * medium's resource folder under the current directory. A failing step does not stop the run: its
 * reason is collected in m_failures and shown by the Complete step. Two flags, for the program's
 * copy and for its menu entry, decide whether the installation counts as complete. The order
 * matters, as the menu entry needs the program copied before it, and Complete reports only what
 * has happened up to then.
 */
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

// "/media/disk" and "/media/disk/" both give "/media/disk/res/" and the name. An empty folder
// gives the relative "res/" and the name, not a path from the root.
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
    // Taken when the run starts, so the working directory at that moment decides where Source
    // looks for the files.
    m_strSource = QDir::currentPath();
    if (m_strSource.isEmpty())
        ShowMessageBox(tr("can not copy the file"), Mb::Ok, m_pOwner);
    for (const InstallStep& step : InstallSteps())
        RunStep(step);
}

void CInstaller::RunStep(const InstallStep& step)
{
    switch (step.kind) {
    case StepKind::Progress: m_observer.StepProgress(); break;
    case StepKind::Copy:
        for (const char* name : step.names) {
            // Both values go in through one arg call, so a folder name that itself holds "%1" is
            // not substituted a second time.
            const bool copied =
                Copy(name, m_strDestination, tr("copying \\%1 to %2\\%1").arg(FileName(name), m_strDestination));
            // Only the program's own copy sets the flag; another file that fails is listed as a
            // failure but does not keep the menu entry from being made.
            if (FileName(name) == QLatin1String(SetupFiles::kProgram))
                m_bProgramCopied = copied;
        }
        break;
    case StepKind::Seed:
        for (const char* name : step.names) {
            // A name without a seed is passed over and adds no failure.
            const SeedFile* seed = SeedFiles::Find(FileName(name));
            if (seed && !SeedFiles::Write(m_strDestination, *seed))
                m_failures << tr("%1: it cannot be written in \"%2\"").arg(FileName(name), m_strDestination);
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
            Copy(name, m_places.systemFolder, tr("copying \\%1 to windows\\stystem").arg(FileName(name)));
        break;
    case StepKind::RecordPath:
        for (const char* name : step.names)
            RecordPath(name);
        break;
    case StepKind::Complete: Complete(); break;
    }
}

void CInstaller::Complete()
{
    // The list is shown before the verdict and does not change it: if only a system file failed,
    // the user sees this warning and then the message that the installation is complete.
    if (!m_failures.isEmpty()) {
        ShowMessageBox(tr("Setup could not put these files in place:\n%1").arg(m_failures.join(u'\n')),
                       Mb::Ok | Mb::IconWarning, m_pOwner);
    }
    if (m_bProgramCopied && m_bMenuEntry) {
        ShowMessageBox(tr("Installation Complete."), Mb::Ok, m_pOwner);
        return;
    }
    const QString program = FileName(SetupFiles::kProgram);
    // Without the program AddMenuEntry returns early, so the second text names both losses; the
    // first covers a program that is in place but whose entry could not be written.
    const QString why = m_bProgramCopied
        ? tr("the menu has no entry for Kel")
        : tr("the program \"%1\" is not in \"%2\", and the menu has no entry for it").arg(program, m_strDestination);
    ShowMessageBox(
        tr("The installation is not complete: %1. Run setup again from a complete installation medium.").arg(why),
        Mb::Ok | Mb::IconError, m_pOwner);
}

QString CInstaller::Source(const char* name) const
{
    return MediumSourcePath(m_strSource, FileName(name));
}

bool CInstaller::Copy(const char* name, const QString& folder, const QString& status)
{
    // Shown before the copy starts, so the user sees the file's name while it is being copied.
    m_observer.ShowStatus(status);
    const QString source = Source(name);
    QString why;
    if (CopyFileOver(source, folder + u'/' + FileName(name), &why))
        return true;
    // An optional file missing from the medium is no failure. One that is there but could not be
    // copied is listed, optional or not.
    if (!MayBeAbsent(FileName(name)) || QFileInfo::exists(source))
        m_failures << QStringLiteral("%1: %2").arg(FileName(name), why);
    // False also for an optional file that is absent: the result tells whether the copy is in
    // place, not whether something went wrong.
    return false;
}

// The menu group gets an entry for the program in the destination folder,
// once the program is there.
void CInstaller::AddMenuEntry(const char* name)
{
    m_observer.ShowStatus(tr("copying \\%1 to start menu%1").arg(FileName(name)));
    if (!m_bProgramCopied)
        return;
    // Icon and document type come from the medium, not from the destination folder; only a failure
    // to write the entry itself makes this false.
    m_bMenuEntry = DesktopIntegration(m_places, m_strDestination, m_strGroup)
                       .Install(Source(SetupFiles::kIcon), Source(SetupFiles::kMimePackage));
    if (!m_bMenuEntry)
        m_failures << tr("%1: its menu entry cannot be written in \"%2\"")
                          .arg(FileName(name), m_places.GroupFolder(m_strGroup));
}

// Leaves a file in the Windows folder of the install places whose content is the destination
// folder, written as one archive string.
void CInstaller::RecordPath(const char* name)
{
    m_observer.ShowStatus(tr("copying \\%1 to windows\\").arg(FileName(name)));
    const QString folder = m_places.WindowsFolder();
    QDir().mkpath(folder);
    if (WriteWorkingFile(folder + u'/' + FileName(name),
                         [this](ArchiveWriter& ar) { ar.WriteString(m_strDestination); }))
        m_failures << tr("%1: it cannot be written in \"%2\"").arg(FileName(name), folder);
}
