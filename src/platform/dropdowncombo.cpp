#include "platform/dropdowncombo.h"

#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

DropDownCombo::DropDownCombo(QWidget* pParent)
    : QComboBox(pParent)
{
    // The edit field comes with the stand-in: given a field without a
    // completer the box would make its own now, and setEditable the popup too.
    auto* edit = new QLineEdit(this);
    m_pStandIn = new QCompleter(edit);
    edit->setCompleter(m_pStandIn);
    setLineEdit(edit);
    edit->installEventFilter(this);
}

bool DropDownCombo::IsFirstUse(const QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::InputMethod: return true;
    default: return false;
    }
}

bool DropDownCombo::event(QEvent* pEvent)
{
    if (m_bWaiting && IsFirstUse(pEvent))
        MakeCompleter();
    return QComboBox::event(pEvent);
}

bool DropDownCombo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pStandIn && pWatched == lineEdit() && IsFirstUse(pEvent))
        MakeCompleter();
    return QComboBox::eventFilter(pWatched, pEvent);
}

void DropDownCombo::MakeCompleter()
{
    m_bWaiting = false;
    QLineEdit* edit = lineEdit();
    if (edit)
        edit->removeEventFilter(this);
    if (!edit || !m_pStandIn || completer() != m_pStandIn)
        return; // the box was given a completer of its own, or none
    auto* entries = new QCompleter(model(), edit);
    entries->setCaseSensitivity(Qt::CaseInsensitive);
    entries->setCompletionColumn(modelColumn());
    entries->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(entries);
    // The field deletes a completer of its own as it takes another; one that outlived that goes here.
    delete m_pStandIn.data();
}
