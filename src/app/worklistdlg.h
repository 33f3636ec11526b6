// File > Worklist...: the hospital's open orders with a search; "Start examination" begins the examination of the chosen one.
#pragma once

#include "hl7/worklist.h"

#include <QDialog>

#include <functional>

class CHospitalLink;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CWorklistDlg : public QDialog {
    Q_OBJECT
public:
    // start begins the examination of an order; false leaves the dialog open.
    using Start = std::function<bool(const Hl7::WorklistOrder&)>;
    CWorklistDlg(QWidget* pParent, CHospitalLink& link, Start start);

    QLineEdit* SearchField() const { return m_pSearch; }
    QTreeWidget* List() const { return m_pList; }
    QPushButton* StartButton() const { return m_pStart; }
    void Refresh();
    // "Start examination" on the chosen order.
    void StartChosen();

private:
    CHospitalLink& m_link;
    Start m_start;
    std::vector<Hl7::WorklistOrder> m_orders;
    QLineEdit* m_pSearch = nullptr;
    QTreeWidget* m_pList = nullptr;
    QLabel* m_pStatus = nullptr;
    QPushButton* m_pStart = nullptr;
};
