#include "pages/resultdialog.h"

#include "platform/dialogtemplate.h"

#include <QAbstractButton>

CResultDialog::CResultDialog(const DialogTemplate& tpl, QWidget* pParent)
    : QDialog(pParent)
{
    BuildDialog(this, tpl);
    SetRadioIndex(this, kFirstResultId, m_nResult);
    if (auto* ok = qobject_cast<QAbstractButton*>(FindControl(this, 1)))
        connect(ok, &QAbstractButton::clicked, this, &CResultDialog::accept);
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindControl(this, 2)))
        connect(cancel, &QAbstractButton::clicked, this, &CResultDialog::reject);
}

void CResultDialog::ShowResult(int nResult)
{
    m_nResult = nResult;
    SetRadioIndex(this, kFirstResultId, nResult);
}

void CResultDialog::accept()
{
    m_nResult = GetRadioIndex(this, kFirstResultId);
    QDialog::accept();
}
