// The Schwabach and absolute bone conduction result dialog: "Prolix", "Brife" or "Equal".
#pragma once

#include "pages/resultdialog.h"

class CAbcme : public CResultDialog {
public:
    explicit CAbcme(QWidget* pParent = nullptr)
        : CResultDialog(ResultDialogKind::Abcme, pParent)
    {
    }
};
