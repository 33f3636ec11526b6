// kel-setupshots: pictures of setup's windows as a user meets them (splash, welcome, group, copying
// midway), for the documentation. Nothing is installed: the folders shown are a sample user's.
#include "platform/dialogtemplate.h"
#include "platform/fontmapper.h"
#include "setup/copydlg.h"
#include "setup/groupdlg.h"
#include "setup/setupresource.h"
#include "setup/splashwnd.h"
#include "setup/welcomedlg.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

const InstallPlaces kSampleUser{QStringLiteral("/home/clinic"), QStringLiteral("/home/clinic/.config"),
                                QStringLiteral("/home/clinic/.local/share"), QStringLiteral("/home/clinic/.local/lib")};
constexpr int kStepsDone = 4;

bool Save(QWidget& window, const QString& path)
{
    window.show();
    const bool saved = window.grab().save(path, "PNG");
    window.hide();
    if (saved)
        std::printf("setupshots: wrote %s\n", qPrintable(path));
    return saved;
}

}

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    FontMapper::RegisterFonts();
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: kel-setupshots FOLDER\n");
        return 2;
    }
    const QDir folder(app.arguments()[1]);
    folder.mkpath(QStringLiteral("."));
    // The splash alone: the dialogs it leads to never run without the event loop.
    CSplashWnd splash(kSampleUser);
    CWelcomeDlg welcome(kSampleUser.DefaultDestination());
    CGroupDlg group(kSampleUser);
    CCopyDlg copying(kSampleUser, kSampleUser.DefaultDestination(), QStringLiteral("Kel Program"));
    FindControl(&copying, IDC_SETUP)->setEnabled(false);
    for (int step = 0; step < kStepsDone; ++step)
        copying.StepProgress();
    copying.ShowStatus(QStringLiteral("copying \\7left.bmp to %1\\7left.bmp").arg(kSampleUser.DefaultDestination()));
    const bool saved = Save(splash, folder.filePath(QStringLiteral("splash.png")))
        && Save(welcome, folder.filePath(QStringLiteral("welcome.png")))
        && Save(group, folder.filePath(QStringLiteral("group.png")))
        && Save(copying, folder.filePath(QStringLiteral("copying.png")));
    return saved ? 0 : 1;
}
