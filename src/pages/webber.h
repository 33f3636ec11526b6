// The Weber result dialog: "Right", "Left", "Mid Line" or "False".
#pragma once

#include "pages/resultdialog.h"

class CWebber : public CResultDialog {
public:
    explicit CWebber(QWidget* pParent = nullptr)
        : CResultDialog(ResultDialogKind::Webber, pParent)
    {
    }
};
