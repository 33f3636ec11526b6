// setup: installs Kel for the user from the medium it sits on.
#include "platform/displaychoice.h"
#include "platform/fontmapper.h"
#include "platform/guardedapplication.h"
#include "platform/interfacelanguage.h"
#include "platform/nativefile.h"
#include "platform/processsetup.h"
#include "setup/installplaces.h"
#include "setup/setupart.h"
#include "setup/splashwnd.h"
#include "setup/unattended.h"

#include <QDir>
#include <QIcon>

namespace {

constexpr int kIconSide = 64;

}

int main(int argc, char* argv[])
{
    ProcessSetup::BeforeApplication();
    const QStringList arguments = FileName::Arguments(argc, argv);
    const bool unattended = Unattended::Requested(arguments);
    // No window and no message box: every message on standard error.
    if (unattended) {
        DisplayChoice::OffscreenWithoutDisplay();
        qputenv("KEL_MESSAGES", QByteArray("stderr"));
    }
    const QString callerFolder = QDir::currentPath();
    GuardedApplication app(argc, argv);
    FontMapper::RegisterFonts();
    // The installer speaks the language of the desktop it runs on.
    InterfaceLanguage::Apply(app, InterfaceLanguage::ForLocale());
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(SetupArt::Icon(kIconSide))));
    // The medium is the current directory. A file manager or a terminal may
    // start setup from anywhere; started from its medium's window, as the
    // desktop it was made for does, it stands in its own folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    if (unattended)
        return Unattended::Install(InstallPlaces::FromEnvironment(), arguments, callerFolder, stderr);
    CSplashWnd splash(InstallPlaces::FromEnvironment());
    splash.exec();
    return 0;
}
