/*
 * Starts the setup sequence from the splash's first paint and carries the user's choices from one
 * dialog to the next. The dialogs are locals parented to the splash, and their outcome is read
 * from their members once they close, not from the result code. The accepted destination reaches
 * the copying dialog through m_strDestination.
 */
#include "setup/splashwnd.h"

#include "setup/copydlg.h"
#include "setup/groupdlg.h"
#include "setup/setupart.h"
#include "setup/setupresource.h"
#include "setup/setuptemplates.h"
#include "setup/welcomedlg.h"

#include <QLabel>

CSplashWnd::CSplashWnd(const InstallPlaces& places, DialogRunner runner, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_places(places)
    , m_runner(std::move(runner))
{
    BuildDialog(this, SetupTemplates::Splash());
    auto* picture = qobject_cast<QLabel*>(FindControl(this, IDB_SPLASH));
    picture->setPixmap(QPixmap::fromImage(SetupArt::Splash()));
    picture->setScaledContents(true);
}

void CSplashWnd::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    if (!m_bFirstPaint)
        return;
    // Cleared before the call is queued, so later repaints, as when a dialog uncovers the splash,
    // cannot start a second sequence.
    m_bFirstPaint = false;
    // The dialogs run once the splash is on the screen, not inside its paint.
    QMetaObject::invokeMethod(this, &CSplashWnd::RunDialogs, Qt::QueuedConnection);
}

int CSplashWnd::Run(QDialog& dialog)
{
    return m_runner ? m_runner(dialog) : dialog.exec();
}

bool CSplashWnd::RunWelcome()
{
    CWelcomeDlg welcome(m_places.DefaultDestination(), this);
    Run(welcome);
    if (welcome.m_bBegin)
        m_strDestination = welcome.m_strDestination;
    return welcome.m_bBegin;
}

void CSplashWnd::RunDialogs()
{
    if (RunWelcome()) {
        CGroupDlg group(m_places, this);
        Run(group);
        if (group.m_bContinue && !group.m_bCancelled) {
            CCopyDlg copying(m_places, m_strDestination, group.m_strGroup, this);
            Run(copying);
        }
    }
    // Reached on every path, so an accepted splash does not mean that anything was installed.
    accept();
}
