// A tuning-fork result dialog: one group of radio buttons with OK, Cancel and Clear; the position of the chosen button.
#pragma once

#include <QDialog>

// The three result dialogs of the tuning-fork page, one row each of the table in resultdialog.cpp.
enum class ResultDialogKind {
    Bing,   // CBing: Rinne and Bing
    Webber, // CWebber: Weber
    Abcme,  // CAbcme: Schwabach and absolute bone conduction
};

// Opens with no button chosen, or with the result it edits (ShowResult).
// OK takes the position of the checked button into m_nResult (-1 when none
// is); Cancel leaves it alone; Clear ends it as OK does with m_bCleared set:
// the cell is to be emptied. The dialog knows nothing of the words the page
// stores for each position.
class CResultDialog : public QDialog {
public:
    // The first radio button of every result dialog.
    static constexpr int kFirstResultId = 1050;
    // The Clear button.
    static constexpr int kClearId = 3;

    int m_nResult = -1;
    bool m_bCleared = false;

    // Checks the button at the position (none for -1): the result the dialog edits.
    void ShowResult(int nResult);

    void accept() override;

protected:
    CResultDialog(ResultDialogKind kind, QWidget* pParent);
};
