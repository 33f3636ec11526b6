// The install steps of setup run in order: the medium's files copied, the seed files written, the desktop told.
#pragma once

#include "setup/installplaces.h"
#include "setup/installsteps.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// What the copying dialog shows while the steps run.
class InstallObserver {
public:
    virtual ~InstallObserver() = default;
    // Set and shown before each copy.
    virtual void ShowStatus(const QString& text) = 0;
    // One step of the ten.
    virtual void StepProgress() = 0;
};

// Where a file of the medium is: the source folder, its "res" folder, the
// name. A folder that already ends with a separator (the root "/", where a
// medium's files may sit as on a drive's root) takes "res/" directly; any
// other folder, a medium's mount point or a folder on it, takes "/res/". An
// unknown (empty) folder gives the relative "res/" + name.
QString MediumSourcePath(const QString& sourceFolder, const QString& name);

class CInstaller {
    Q_DECLARE_TR_FUNCTIONS(CInstaller)

public:
    CInstaller(const InstallPlaces& places, const QString& destination, const QString& group, InstallObserver& observer,
               QWidget* owner = nullptr);

    // Runs every step. The medium is the current directory; when it cannot be
    // read, "can not copy the file" is shown and the steps run all the same.
    // A file that cannot be copied does not stop the steps; at the end every
    // such file is named with the reason (but those a medium may go without,
    // when it lacks them), and "Installation Complete." is said only when
    // the program and its menu entry are in place.
    void Run();
    // After Run: the program and its menu entry are in place and no file
    // that belongs there is missing.
    bool IsComplete() const { return m_bProgramCopied && m_bMenuEntry && m_failures.isEmpty(); }

private:
    void RunStep(const InstallStep& step);
    QString Source(const char* name) const;
    bool Copy(const char* name, const QString& folder, const QString& status);
    void AddMenuEntry(const char* name);
    void RecordPath(const char* name);
    void Complete();

    InstallPlaces m_places;
    QString m_strDestination;
    QString m_strGroup;
    InstallObserver& m_observer;
    QWidget* m_pOwner;
    QString m_strSource;
    // "name: reason" of each file not in place.
    QStringList m_failures;
    bool m_bProgramCopied = false;
    bool m_bMenuEntry = false;
};
