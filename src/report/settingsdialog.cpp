/*
 * Runs a dialog described by the caller from start to finish: builds the controls, wires the two
 * buttons, fills the controls through init, then blocks until the user closes it and reduces the
 * outcome to two ids.
 */
#include "report/settingsdialog.h"

#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QDialog>

namespace SettingsDialog {

int Run(QWidget* pParent, const DialogTemplate& tpl, int firstFocusId, const std::function<void(QDialog&)>& init,
        const std::function<bool(QDialog&)>& onOk)
{
    QDialog dialog(pParent);
    BuildDialog(&dialog, tpl);
    dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(dialog.size());
    if (auto* ok = qobject_cast<QAbstractButton*>(FindControl(&dialog, kIdOk))) {
        // Both captured references outlive the connection, which ends with the dialog inside this
        // call.
        QObject::connect(ok, &QAbstractButton::clicked, &dialog, [&dialog, &onOk] {
            if (onOk(dialog))
                dialog.accept();
        });
    }
    if (auto* cancel = qobject_cast<QAbstractButton*>(FindControl(&dialog, kIdCancel)))
        QObject::connect(cancel, &QAbstractButton::clicked, &dialog, &QDialog::reject);
    init(dialog);
    if (QWidget* first = FindControl(&dialog, firstFocusId))
        first->setFocus();
    // Any outcome but IdOk, the close box included, comes back as kIdCancel.
    return RunModalDialog(dialog) == Mb::IdOk ? kIdOk : kIdCancel;
}

}
