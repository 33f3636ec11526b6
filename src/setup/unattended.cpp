/*
 * Runs the installation from the command line: the arguments are checked, the folders made, and
 * CInstaller run with an observer that prints to the given stream. The outcome becomes the exit
 * code. The caller's folder is passed in because main has already changed the current directory to
 * the medium.
 */
#include "setup/unattended.h"

#include "setup/installer.h"

#include <QCoreApplication>
#include <QDir>

namespace {

void Say(std::FILE* err, const QString& text)
{
    std::fprintf(err, "setup: %s\n", text.toLocal8Bit().constData());
    // Flushed line by line so that a redirected log keeps up with the copying.
    std::fflush(err);
}

// Each file's status as the copying dialog would show it, one line each.
class StatusLines : public InstallObserver {
public:
    explicit StatusLines(std::FILE* err)
        : m_err(err)
    {
    }
    void ShowStatus(const QString& text) override { Say(m_err, text); }
    void StepProgress() override { }

private:
    std::FILE* m_err;
};

}

bool Unattended::Requested(const QStringList& arguments)
{
    // Only the first argument counts; with the switch further back, the dialogs run.
    return !arguments.isEmpty() && arguments.first() == QLatin1String(kSwitch);
}

int Unattended::Install(const InstallPlaces& places, const QStringList& arguments, const QString& callerFolder,
                        std::FILE* err)
{
    // An unquoted path with a space, such as Kel 70, arrives as three arguments and is refused.
    if (arguments.size() != 2 || arguments[1].isEmpty()) {
        Say(err, QCoreApplication::translate("Unattended", "usage: setup --unattended DESTINATION"));
        return 2;
    }
    // A relative destination is the caller's, not the medium's.
    const QString destination = QDir::cleanPath(QDir(callerFolder).absoluteFilePath(arguments[1]));
    // A folder that already exists counts as success.
    if (!QDir().mkpath(destination)) {
        Say(err,
            QCoreApplication::translate("Unattended", "The folder \"%1\" cannot be made.")
                .arg(QDir::toNativeSeparators(destination)));
        return 1;
    }
    const QString group = QString::fromLatin1(InstallPlaces::kDefaultGroup);
    QDir().mkpath(places.GroupFolder(group));
    StatusLines status(err);
    CInstaller installer(places, destination, group, status);
    installer.Run();
    return installer.IsComplete() ? 0 : 1;
}
