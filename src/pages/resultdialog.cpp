/*
 * Builds one of three radio-button dialogs from static control tables and hands back the position
 * of the chosen button. The constructor picks the template by kind and wires OK, Cancel and Clear;
 * ShowResult can then preset a result to edit. The outcome is read from m_nResult and m_bCleared
 * once the dialog closes: OK goes through accept, which reads the buttons, while Clear sets both
 * fields itself.
 */
#include "pages/resultdialog.h"

#include "platform/dialogtemplate.h"

#include <QAbstractButton>

namespace {

// The controls of each result dialog: its group of results, then OK,
// Cancel and Clear. Each is translated in the context of its class.
constexpr DialogControl kBingControls[] = {
    {Ctl::Radio, 1050, QT_TRANSLATE_NOOP("CBing", "Positive"), 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, QT_TRANSLATE_NOOP("CBing", "Negative"), 14, 28, 80, 10},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CBing", "False"), 14, 44, 80, 10},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CBing", "OK"), 117, 7, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CBing", "Cancel"), 117, 24, 50, 14},
    {Ctl::Button, CResultDialog::kClearId, QT_TRANSLATE_NOOP("CBing", "Clear"), 117, 41, 50, 14},
};
// The fourth button's id, 1076, does not follow 1052, so an id minus kFirstResultId does not give
// its position: False stands at position 3.
constexpr DialogControl kWebberControls[] = {
    {Ctl::Radio, 1050, QT_TRANSLATE_NOOP("CWebber", "Right"), 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, QT_TRANSLATE_NOOP("CWebber", "Left"), 14, 28, 80, 10},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CWebber", "Mid Line"), 14, 44, 80, 10},
    {Ctl::Radio, 1076, QT_TRANSLATE_NOOP("CWebber", "False"), 14, 60, 80, 10},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CWebber", "OK"), 117, 7, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CWebber", "Cancel"), 117, 24, 50, 14},
    {Ctl::Button, CResultDialog::kClearId, QT_TRANSLATE_NOOP("CWebber", "Clear"), 117, 41, 50, 14},
};
constexpr DialogControl kAbcmeControls[] = {
    {Ctl::Radio, 1050, QT_TRANSLATE_NOOP("CAbcme", "Prolix"), 14, 12, 80, 10, CtlStyle::Group},
    {Ctl::Radio, 1051, QT_TRANSLATE_NOOP("CAbcme", "Brife"), 14, 28, 80, 10},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CAbcme", "Equal"), 14, 44, 80, 10},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CAbcme", "OK"), 117, 7, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CAbcme", "Cancel"), 117, 24, 50, 14},
    {Ctl::Button, CResultDialog::kClearId, QT_TRANSLATE_NOOP("CAbcme", "Clear"), 117, 41, 50, 14},
};

// One row a dialog, in the order of ResultDialogKind.
constexpr DialogTemplate kTemplates[] = {
    {134, QT_TRANSLATE_NOOP("CBing", "Result"), "MS Sans Serif", 8, 174, 74, kBingControls, "CBing"},
    {148, QT_TRANSLATE_NOOP("CWebber", "Webber"), "MS Sans Serif", 8, 174, 87, kWebberControls, "CWebber"},
    {132, QT_TRANSLATE_NOOP("CAbcme", "Primary Test"), "MS Sans Serif", 8, 174, 74, kAbcmeControls, "CAbcme"},
};

}

CResultDialog::CResultDialog(ResultDialogKind kind, QWidget* pParent)
    : QDialog(pParent)
{
    BuildDialog(this, kTemplates[int(kind)]);
    SetRadioIndex(this, kFirstResultId, m_nResult);
    // qobject_cast yields null when the control is missing or is no button; the connection is then
    // skipped.
    if (auto* ok = qobject_cast<QAbstractButton*>(FindControl(this, 1)))
        connect(ok, &QAbstractButton::clicked, this, &CResultDialog::accept);
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindControl(this, 2)))
        connect(cancel, &QAbstractButton::clicked, this, &CResultDialog::reject);
    // With the dialog showing the result it edits, OK keeps it: Clear is
    // how a result entered by mistake is taken back out of its cell.
    if (auto* clear = qobject_cast<QAbstractButton*>(FindControl(this, kClearId)))
        connect(clear, &QAbstractButton::clicked, this, [this] {
            m_bCleared = true;
            m_nResult = -1;
            // Names the base class on purpose: the override would read the buttons again, and with
            // the second one still checked m_nResult would go from -1 back to 1.
            QDialog::accept();
        });
}

// Sets the field as well as the buttons, so after Cancel m_nResult still holds the result passed
// in.
void CResultDialog::ShowResult(int nResult)
{
    m_nResult = nResult;
    SetRadioIndex(this, kFirstResultId, nResult);
}

void CResultDialog::accept()
{
    // With no button checked this gives -1, the same as Clear; only m_bCleared tells the two
    // apart.
    m_nResult = GetRadioIndex(this, kFirstResultId);
    QDialog::accept();
}
