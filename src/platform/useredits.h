// Tells when the user changes a control of a window: typing, a choice from a list, a tick.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace UserEdits {

// Calls edited (in the context's lifetime) for every change the user makes to
// a text field, a combo box or a radio button or check box of the window.
// Texts set by the program (a page filling its fields from its file) do not
// count: only what a person types or chooses does.
void Watch(QWidget* pWindow, QObject* pContext, const std::function<void()>& edited);

}
