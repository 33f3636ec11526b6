// The group dialog of setup: the name of the menu group that gets the program's entry.
#pragma once

#include "setup/installplaces.h"

#include <QDialog>
#include <QString>

class CGroupDlg : public QDialog {
    Q_OBJECT
public:
    CGroupDlg(const InstallPlaces& places, QWidget* pParent = nullptr);

    QString m_strGroup;
    bool m_bContinue = false;  // the group's folder has been made
    bool m_bCancelled = false; // "C&ancel" was pressed: setup ends

    // "&Continue": makes the group's folder in the applications menu's folder.
    void OnContinue();
    void OnCancel();

private:
    InstallPlaces m_places;
};
