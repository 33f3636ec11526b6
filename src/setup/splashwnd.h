// The splash window of setup: shown first, it leads through the welcome, group and copying dialogs.
#pragma once

#include "setup/installplaces.h"

#include <QDialog>
#include <QString>
#include <functional>

// Runs a dialog modally and returns its result; tests answer the dialogs instead.
using DialogRunner = std::function<int(QDialog&)>;

class CSplashWnd : public QDialog {
    Q_OBJECT
public:
    explicit CSplashWnd(const InstallPlaces& places, DialogRunner runner = {}, QWidget* pParent = nullptr);

    QString m_strDestination;

    // Welcome, then group, then copying, each only when the one before ended
    // the way that leads on; then the splash closes.
    void RunDialogs();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    int Run(QDialog& dialog);
    // The welcome dialog; true when the install may go on.
    bool RunWelcome();

    InstallPlaces m_places;
    DialogRunner m_runner;
    bool m_bFirstPaint = true;
};
