/*
 * Connects one callback to signals that Qt emits for user input but not when code sets a text, an
 * index or a check state. The controls are looked up once, so one added after Watch has run is not
 * covered.
 */
#include "platform/useredits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

namespace UserEdits {

void Watch(QWidget* pWindow, QObject* pContext, const std::function<void()>& edited)
{
    for (auto* edit : pWindow->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textEdited, pContext, edited);
    for (auto* combo : pWindow->findChildren<QComboBox*>())
        QObject::connect(combo, &QComboBox::activated, pContext, edited);
    // A text set by the program clears the undo history; typing adds to it.
    for (auto* edit : pWindow->findChildren<QPlainTextEdit*>())
        QObject::connect(edit->document(), &QTextDocument::undoCommandAdded, pContext, edited);
    for (auto* button : pWindow->findChildren<QAbstractButton*>()) {
        // A button that cannot be checked holds no value, so its click is no edit.
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::clicked, pContext, edited);
    }
}

}
