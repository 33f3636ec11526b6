// The modal frame both report settings dialogs share: template, first focus, OK and Cancel.
#pragma once

#include <functional>

class QDialog;
class QWidget;
struct DialogTemplate;

namespace SettingsDialog {

// The framework's answers: OK and Cancel.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Builds the dialog from the template (OK is control 1, Cancel control 2),
// runs init (the members into the controls), puts the focus on the control
// firstFocusId and runs the dialog modally. OK runs onOk, which closes the
// dialog by returning true and keeps it open by returning false; Cancel and
// the close box close it without it. Returns kIdOk or kIdCancel.
int Run(QWidget* pParent, const DialogTemplate& tpl, int firstFocusId, const std::function<void(QDialog&)>& init,
        const std::function<bool(QDialog&)>& onOk);

}
