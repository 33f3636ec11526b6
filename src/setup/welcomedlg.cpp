#include "setup/welcomedlg.h"

#include "platform/messagebox.h"
#include "setup/setupart.h"
#include "setup/setupresource.h"
#include "setup/setuptemplates.h"

#include <QDir>
#include <QPushButton>

namespace {

constexpr int kButtonPicture = 40;

}

CWelcomeDlg::CWelcomeDlg(const QString& strDefaultFolder, QWidget* pParent)
    : QDialog(pParent)
{
    BuildDialog(this, SetupTemplates::Welcome());
    auto* begin = qobject_cast<QPushButton*>(FindControl(this, IDC_BEGIN));
    begin->setIcon(QIcon(QPixmap::fromImage(SetupArt::Icon(kButtonPicture))));
    begin->setIconSize(QSize(kButtonPicture, kButtonPicture));
    connect(begin, &QPushButton::clicked, this, &CWelcomeDlg::OnBegin);
    connect(qobject_cast<QPushButton*>(FindControl(this, IDCANCEL)), &QPushButton::clicked, this,
            &CWelcomeDlg::OnExitSetup);
    m_strDestination = strDefaultFolder;
    m_strDefault = strDefaultFolder;
    SetDlgItemText(this, IDC_FOLDER, m_strDestination);
}

void CWelcomeDlg::OnBegin()
{
    const QString folder = GetDlgItemText(this, IDC_FOLDER);
    // A relative folder would be taken from wherever setup runs (the
    // installation medium), and the menu entry could not find the program by it.
    if (!QDir::isAbsolutePath(folder)) {
        ShowMessageBox(tr("The destination folder must be a full path, beginning with \"/\" (such as "
                          "\"%1\"): \"%2\" is not.")
                           .arg(m_strDefault, folder),
                       Mb::Ok | Mb::IconWarning, this);
        return;
    }
    m_strDestination = QDir::cleanPath(folder);
    // Every file goes into this folder: an install without it would copy
    // nothing and still report itself complete.
    if (!QDir().mkpath(m_strDestination)) {
        ShowMessageBox(tr("can not create the folder"), Mb::Ok | Mb::IconError, this);
        return;
    }
    m_bBegin = true;
    accept();
}

void CWelcomeDlg::OnExitSetup()
{
    if (ShowCaptionedMessageBox(tr("Cilinical audiometer setup"), tr("Are you sure yo want to exit?"),
                                Mb::YesNo | Mb::IconQuestion, this)
        != Mb::IdYes)
        return;
    m_bExit = false;
    reject();
}
