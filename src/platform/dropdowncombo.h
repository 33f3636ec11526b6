// A drop-down combo box (an edit field over a list) that makes its list popup and its completer when first used.
#pragma once

#include <QComboBox>
#include <QPointer>

class QCompleter;

// An editable QComboBox makes its list popup and its completer as it is made;
// a page holds six of them, and they were a tenth of the program's start.
// This one looks and behaves the same from its first use on: the popup is
// made when the list first opens, and the completer (entries that begin with
// what is typed, proposed in a popup, never filled into the field) when the
// box first takes the keyboard focus or a key. Until then a completer without
// entries stands in for it, so that the field never completes by itself.
class DropDownCombo : public QComboBox {
public:
    explicit DropDownCombo(QWidget* pParent = nullptr);

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // Before the first focus, key or text of an input method.
    static bool IsFirstUse(const QEvent* pEvent);
    // The completer the box proposes its entries with, unless the box was
    // given another (or none) meanwhile.
    void MakeCompleter();

    // Gone when the box was given another completer, which deletes it.
    QPointer<QCompleter> m_pStandIn;
    // Before the first use.
    bool m_bWaiting = true;
};
