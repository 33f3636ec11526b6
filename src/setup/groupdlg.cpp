/*
 * Asks for the name of the menu group, offering a default, and makes that group's folder on
 * continuing. The outcome is left in the public members: the name in m_strGroup and which button
 * ended the dialog in the two flags.
 */
#include "setup/groupdlg.h"

#include "platform/messagebox.h"
#include "setup/installplaces.h"
#include "setup/setupresource.h"
#include "setup/setuptemplates.h"

#include <QDir>
#include <QPushButton>

namespace {

}

CGroupDlg::CGroupDlg(const InstallPlaces& places, QWidget* pParent)
    : QDialog(pParent)
    , m_places(places)
{
    BuildDialog(this, SetupTemplates::Group());
    connect(qobject_cast<QPushButton*>(FindControl(this, IDOK)), &QPushButton::clicked, this, &CGroupDlg::OnContinue);
    connect(qobject_cast<QPushButton*>(FindControl(this, IDCANCEL)), &QPushButton::clicked, this, &CGroupDlg::OnCancel);
    m_strGroup = QString::fromLatin1(InstallPlaces::kDefaultGroup);
    SetDlgItemText(this, IDC_FOLDER, m_strGroup);
}

void CGroupDlg::OnContinue()
{
    m_strGroup = GetDlgItemText(this, IDC_FOLDER);
    // A folder that cannot be made leaves the program without its menu entry, nothing more.
    QDir().mkpath(m_places.GroupFolder(m_strGroup));
    // Set even when the folder could not be made; DesktopIntegration tries to make it again when
    // it writes the entry.
    m_bContinue = true;
    accept();
}

void CGroupDlg::OnCancel()
{
    ShowMessageBox(tr("Setup is Canceled!"), Mb::Ok, this);
    m_bCancelled = true;
    reject();
}
