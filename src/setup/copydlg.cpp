/*
 * Runs the installation from a dialog and paints its progress. The setup button builds a
 * CInstaller, which works through its steps synchronously and reports back through
 * InstallObserver, implemented by the dialog itself, so the status text and the bar change while
 * OnSetup is still running. The dialog is accepted once the run returns, whatever the steps
 * achieved; cancelling rejects it.
 */
#include "setup/copydlg.h"

#include "platform/messagebox.h"
#include "setup/setupresource.h"
#include "setup/setuptemplates.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kProgressLow = 1;
constexpr int kProgressHigh = 1000;
constexpr int kProgressStep = 100;

}

CCopyDlg::CCopyDlg(const InstallPlaces& places, const QString& strDestination, const QString& strGroup,
                   QWidget* pParent)
    : QDialog(pParent)
    , m_places(places)
    , m_strDestination(strDestination)
    , m_strGroup(strGroup)
{
    BuildDialog(this, SetupTemplates::Copying());
    qobject_cast<QLabel*>(FindControl(this, IDC_STATUS))->setWordWrap(true);
    auto* progress = qobject_cast<QProgressBar*>(FindControl(this, IDC_PROGRESS));
    progress->setRange(kProgressLow, kProgressHigh);
    progress->setTextVisible(false);
    connect(qobject_cast<QPushButton*>(FindControl(this, IDC_SETUP)), &QPushButton::clicked, this, &CCopyDlg::OnSetup);
    connect(qobject_cast<QPushButton*>(FindControl(this, IDCANCEL)), &QPushButton::clicked, this, &CCopyDlg::OnCancel);
}

void CCopyDlg::OnSetup()
{
    // Stays disabled from here on, so one dialog starts one run.
    FindControl(this, IDC_SETUP)->setEnabled(false);
    CInstaller(m_places, m_strDestination, m_strGroup, *this, this).Run();
    accept();
}

void CCopyDlg::OnCancel()
{
    ShowMessageBox(tr("Setup is Canceled!"), Mb::Ok, this);
    m_bCancelled = true;
    reject();
}

// The steps hold the only thread: each change is painted at once.
void CCopyDlg::ShowStatus(const QString& text)
{
    SetDlgItemText(this, IDC_STATUS, text);
    FindControl(this, IDC_STATUS)->repaint();
}

void CCopyDlg::StepProgress()
{
    // Ten steps fill the bar: 100, 200 and so on to 1000. An eleventh stays at 1000, since
    // QProgressBar ignores a value above its maximum.
    m_nProgress = std::min(m_nProgress + kProgressStep, kProgressHigh);
    auto* progress = qobject_cast<QProgressBar*>(FindControl(this, IDC_PROGRESS));
    progress->setValue(m_nProgress);
    progress->repaint();
}
