// An examination's history from the Patients window: each version saved and each event of the audit trail (opened, printed, exported, sent ...), who and when.
#pragma once

#include "register/audithistory.h"
#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QDialog>

#include <vector>

class CRegisterClient;
class QLabel;
class QTreeWidget;

// Asks the register on its own thread and fills in when the answer comes:
// the window never waits on it.
class CExamHistoryDlg : public QDialog {
    Q_OBJECT
public:
    CExamHistoryDlg(CRegisterClient& client, const ExamRow& exam, QWidget* pParent);

    QTreeWidget* Lines() const { return m_pLines; }
    QLabel* MessageLine() const { return m_pMessage; }
    // What an event is called in the list ("Printed", "Sent to the hospital").
    static QString EventText(AuditEvent::Kind kind);

private:
    void OnHistoryFound(int ticket, const std::vector<HistoryEntry>& entries, const RegisterFault& fault);

    CRegisterClient& m_client;
    QTreeWidget* m_pLines = nullptr;
    QLabel* m_pMessage = nullptr;
    int m_nTicket = 0;
};
