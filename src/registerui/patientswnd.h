// The Patients window: find a patient as one types, see their examinations, open one, or compare two.
#pragma once

#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <map>
#include <vector>

class CPatientsHost;
class CRegisterClient;
class CRegisterList;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;

// The register is asked on its own thread: the window never waits on it.
// Open opens an examination's file when it is there with the registered
// SHA-256, and otherwise offers to restore the register's copy into a file
// the user chooses. Compare shows two examinations of the patient side by side.
class CPatientsWnd : public QWidget {
    Q_OBJECT
public:
    CPatientsWnd(CPatientsHost& app, CRegisterClient& client, QWidget* pParent);
    ~CPatientsWnd() override;

    QLineEdit* SearchField() const { return m_pSearch; }
    CRegisterList* PatientList() const { return m_pPatients; }
    CRegisterList* ExaminationList() const { return m_pExams; }
    QPushButton* OpenButton() const { return m_pOpen; }
    QPushButton* CompareButton() const { return m_pCompare; }
    QPushButton* HistoryButton() const { return m_pHistory; }
    QLabel* MessageLine() const { return m_pMessage; }

    // The examinations chosen in the list, oldest first.
    std::vector<ExamRow> ChosenExaminations() const;
    void OnOpen();
    void OnCompare();
    // The chosen examination's versions and events, in a window of their own.
    void OnHistory();
    // Asks the register again for what the search field says.
    void Search();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildLists();
    void BuildLayout();
    void OnPatientsFound(int ticket, const std::vector<PatientRow>& rows, const RegisterFault& fault);
    void OnExaminationsFound(int ticket, const std::vector<ExamRow>& rows, const RegisterFault& fault);
    void OnDocumentFetched(int ticket, const ExamRow& row, const QByteArray& bytes, const QByteArray& report,
                           const RegisterFault& fault);
    void OnPatientChosen();
    void UpdateButtons();
    void Restore(const ExamRow& row, const QByteArray& bytes, const QByteArray& report);
    void ShowFault(const RegisterFault& fault);
    QString ChosenPatient() const;

    CPatientsHost& m_app;
    CRegisterClient& m_client;
    QSettings& m_settings;
    QLineEdit* m_pSearch = nullptr;
    CRegisterList* m_pPatients = nullptr;
    CRegisterList* m_pExams = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pCompare = nullptr;
    QPushButton* m_pHistory = nullptr;
    QLabel* m_pMessage = nullptr;
    QTimer m_typing;
    // One search at a time: the one asked while another runs goes when it ends.
    int m_nSearchTicket = 0;
    int m_nExamTicket = 0;
    std::vector<ExamRow> m_exams;
    int m_nRestoreTicket = 0;
    // A comparison waiting for its two documents, by ticket.
    std::map<int, std::pair<ExamRow, QByteArray>> m_compare;
};
