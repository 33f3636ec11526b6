// The Rinne and Bing result dialog: "Positive", "Negative" or "False".
#pragma once

#include "pages/resultdialog.h"

class CBing : public CResultDialog {
public:
    explicit CBing(QWidget* pParent = nullptr)
        : CResultDialog(ResultDialogKind::Bing, pParent)
    {
    }
};
