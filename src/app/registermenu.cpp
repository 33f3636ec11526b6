/*
 * Carries out the register commands on the main frame. The Patients and import windows are
 * children of the frame and are looked up by type, so no pointer to them is kept here and an open
 * one is reused.
 */
#include "app/registermenu.h"

#include "app/hospitallink.h"
#include "app/kel.h"
#include "app/mainfrm.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "registerui/backuppanel.h"
#include "registerui/importprogress.h"
#include "registerui/patientswnd.h"
#include "registerui/registerclient.h"
#include "registerui/registerdlg.h"

#include <QLineEdit>

namespace {

// Tells the user itself when the register is off, so a caller only has to return on false.
bool RegisterInUse(CMainFrame& frame)
{
    if (!frame.App().Register().IsOff())
        return true;
    const CRegisterClient& client = frame.App().Register();
    ShowMessageBox(RegisterFault{RegisterFault::Kind::Off, QString()}.Message(client.Config()),
                   Mb::Ok | Mb::IconInformation, &frame);
    return false;
}

void BringForward(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}

namespace RegisterMenu {

void ShowPatients(CMainFrame& frame)
{
    CPatientsWnd* window = frame.findChild<CPatientsWnd*>();
    if (!window)
        window = new CPatientsWnd(frame.App(), frame.App().Register(), &frame);
    BringForward(window);
    window->SearchField()->setFocus();
}

void ImportFolder(CMainFrame& frame)
{
    if (!RegisterInUse(frame))
        return;
    // While an import dialog exists it is brought forward, and no second import starts beside it.
    if (CImportProgress* running = frame.findChild<CImportProgress*>()) {
        BringForward(running);
        return;
    }
    const QString folder = frame.App().PromptFileName(CKelApp::FileDialog::Folder, frame.App().DocumentFolder());
    // An empty folder starts nothing. The frame as parent owns the dialog and lets the lookup
    // above find it next time.
    if (!folder.isEmpty())
        new CImportProgress(frame.App().Register(), folder, &frame);
}

void ChooseRegister(CMainFrame& frame)
{
    CKelApp& app = frame.App();
    const QString environment = qEnvironmentVariable(RegisterSettings::kEnvironment);
    // The last argument tells the dialog whether the environment variable holds anything but
    // blanks.
    CRegisterDlg dialog(&frame, RegisterSettings::Read(app.Settings()), !environment.trimmed().isEmpty());
    dialog.AddSection(new CBackupPanel(
        app.Register(),
        [&app](const QString& proposal) { return app.PromptFileName(CKelApp::FileDialog::Backup, proposal); },
        app.DocumentFolder()));
    if (RunModalDialog(dialog) != Mb::IdOk)
        return;
    // The order matters: Choose reads the settings just written, together with the environment
    // value, and the hospital link then gets the configuration the client has after Reconfigure.
    RegisterSettings::Write(app.Settings(), dialog.Result());
    app.Register().Reconfigure(RegisterSettings::Choose(environment, app.Settings()));
    // The hospital link's outbox and worklist follow the register.
    app.Hospital().SetRegister(app.Register().Config());
}

}
