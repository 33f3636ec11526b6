// The copying dialog of setup: runs the install steps and shows each file and the progress.
#pragma once

#include "setup/installer.h"
#include "setup/installplaces.h"

#include <QDialog>
#include <QString>

class CCopyDlg : public QDialog, public InstallObserver {
    Q_OBJECT
public:
    CCopyDlg(const InstallPlaces& places, const QString& strDestination, const QString& strGroup,
             QWidget* pParent = nullptr);

    bool m_bCancelled = false;

    // "Setup": runs every install step, then closes.
    void OnSetup();
    void OnCancel();

    void ShowStatus(const QString& text) override;
    void StepProgress() override;

private:
    InstallPlaces m_places;
    QString m_strDestination;
    QString m_strGroup;
    int m_nProgress = 0;
};
