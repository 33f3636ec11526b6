// Kel: the desktop companion of the ZR70 clinical audiometer.
#include "app/kel.h"
#include "app/mainfrm.h"
#include "app/usage.h"
#include "archive/codepage.h"
#include "platform/fontmapper.h"
#include "platform/guardedapplication.h"
#include "platform/messagebox.h"
#include "platform/signalwatcher.h"
#include "platform/workdir.h"

int main(int argc, char* argv[])
{
    // Before anything opens: no window, no link, no file.
    if (const std::optional<int> done = Usage::HandleInfoSwitch(argc, argv, stdout))
        return *done;
    GuardedApplication app(argc, argv);
    FontMapper::RegisterFonts();
    if (!CodePage::SelectFromEnvironment())
        ShowMessageBox(QStringLiteral("Unknown code page in KEL_CODEPAGE; %1 is used.").arg(CodePage::Current()));

    CKelApp theApp(CKelApp::DefaultSettings(), CurrentDirectory());
    // An interrupt or a termination request closes the window as File > Exit
    // does, so that the instrument always receives its shutdown frames.
    SignalWatcher watcher([&theApp](int) {
        if (CMainFrame* frame = theApp.GetMainWnd())
            frame->RequestClose();
        else
            QApplication::quit();
    });
    std::optional<int> exitCode;
    if (!CallGuarded([&] {
            exitCode = theApp.InitInstance(app.arguments().mid(1));
            return true;
        }))
        return 1;
    return exitCode ? *exitCode : app.exec();
}
