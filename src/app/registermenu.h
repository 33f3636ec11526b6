// The main window's register commands: File > Patients..., File > Import Folder into Register..., Option > Register...
#pragma once

class CMainFrame;

namespace RegisterMenu {

// The Patients window, brought forward when it is open already.
void ShowPatients(CMainFrame& frame);
// A folder chosen, then its import with a progress dialog.
void ImportFolder(CMainFrame& frame);
// The register dialog; on OK the choice is saved and used from then on.
void ChooseRegister(CMainFrame& frame);

}
