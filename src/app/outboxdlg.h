// File > Hospital Link: the outbox's results, waiting, failed with the receiver's reason, or sent; sent again or discarded.
#pragma once

#include <QDialog>

class CHospitalLink;
class QLabel;
class QPushButton;
class QTreeWidget;

class COutboxDlg : public QDialog {
    Q_OBJECT
public:
    COutboxDlg(QWidget* pParent, CHospitalLink& link);

    QTreeWidget* List() const { return m_pList; }
    QPushButton* SendButton() const { return m_pSend; }
    QPushButton* DiscardButton() const { return m_pDiscard; }
    // Reads the outbox again.
    void Refresh();
    // Discards the chosen result after asking; false when it stays.
    bool DiscardChosen();

private:
    void UpdateButtons();

    CHospitalLink& m_link;
    QTreeWidget* m_pList = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pSend = nullptr;
    QPushButton* m_pDiscard = nullptr;
};
