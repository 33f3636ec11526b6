/*
 * Shows one examination's audit trail, read from the register in the background. The constructor
 * builds an empty list under a waiting message, connects to the client's answer and then sends the
 * request, keeping its ticket. OnHistoryFound later compares that ticket, because the client is
 * shared, and puts either the rows or the fault's message in place of the waiting text. The client
 * is held by reference, so it must outlive the dialog.
 */
#include "registerui/examhistorydlg.h"

#include "platform/showndate.h"
#include "registerui/registerclient.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The text is stored untranslated; EventText translates it when asked. The context in the table
// must stay the class name, or tr() would not find the translation.
struct EventName {
    AuditEvent::Kind kind;
    const char* text;
};

// What each event of the audit trail is called in the history.
constexpr EventName kEventNames[] = {
    {AuditEvent::Kind::Registered, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Version saved")},
    {AuditEvent::Kind::Imported, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Imported from a folder")},
    {AuditEvent::Kind::Opened, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Opened")},
    {AuditEvent::Kind::Printed, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Printed")},
    {AuditEvent::Kind::SavedPdf, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Saved as PDF")},
    {AuditEvent::Kind::Exported, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Exported")},
    {AuditEvent::Kind::Sent, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Sent to the hospital")},
    {AuditEvent::Kind::Restored, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Restored from the register")},
    {AuditEvent::Kind::ConflictAnswered, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Conflicting save answered")},
    {AuditEvent::Kind::BackedUp, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Register backed up")},
    {AuditEvent::Kind::BackupVerified, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Backup verified")},
    {AuditEvent::Kind::BackupRestored, QT_TRANSLATE_NOOP("CExamHistoryDlg", "Register restored from a backup")},
};

// The header labels in the constructor follow this order. kColumns is the count, so a new column
// goes before it.
enum Column { kWhen, kWho, kWhat, kVersion, kTarget, kColumns };

}

QString CExamHistoryDlg::EventText(AuditEvent::Kind kind)
{
    for (const EventName& name : kEventNames) {
        if (name.kind == kind)
            return tr(name.text);
    }
    // A kind without a row in the table still gets a text: the audit trail's own word,
    // untranslated.
    return QString::fromLatin1(AuditWords::KindWord(kind));
}

CExamHistoryDlg::CExamHistoryDlg(CRegisterClient& client, const ExamRow& exam, QWidget* pParent)
    : QDialog(pParent)
    , m_client(client)
{
    // Closing deletes the dialog, so it must be created with new. Its connection to the client
    // goes with it, and a late answer reaches nobody.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(
        tr("History of %1 %2 (%3)").arg(exam.identity.family, exam.identity.name, ShownDate::DateTime(exam.createdAt)));
    m_pLines = new QTreeWidget(this);
    m_pLines->setAccessibleName(tr("History"));
    m_pLines->setRootIsDecorated(false);
    m_pLines->setColumnCount(kColumns);
    m_pLines->setHeaderLabels({tr("When"), tr("Who"), tr("What"), tr("Version"), tr("File, form or receiver")});
    m_pLines->header()->setStretchLastSection(true);
    m_pMessage = new QLabel(tr("Reading the history from the register..."), this);
    m_pMessage->setAccessibleName(tr("History message"));
    m_pMessage->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pLines, 1);
    layout->addWidget(m_pMessage);
    layout->addWidget(buttons);
    resize(760, 360);
    connect(&m_client, &CRegisterClient::HistoryFound, this, &CExamHistoryDlg::OnHistoryFound);
    // The answer has to come after this assignment: until then the ticket is 0 and OnHistoryFound
    // would take the answer for another request's.
    m_nTicket = m_client.FetchHistory(exam.id);
}

void CExamHistoryDlg::OnHistoryFound(int ticket, const std::vector<HistoryEntry>& entries, const RegisterFault& fault)
{
    if (ticket != m_nTicket)
        return;
    m_pLines->clear();
    // On a fault the list stays empty and the message line gives the reason.
    if (fault) {
        m_pMessage->setText(fault.Message(m_client.Config()));
        return;
    }
    for (const HistoryEntry& entry : entries) {
        QString what = EventText(entry.kind);
        if (!entry.detail.isEmpty())
            what += QStringLiteral(" (%1)").arg(entry.detail);
        auto* line = new QTreeWidgetItem(m_pLines);
        line->setText(kWhen, ShownDate::DateTime(entry.at));
        line->setText(kWho, entry.who);
        line->setText(kWhat, what);
        // A version of 0 or less leaves the cell blank.
        line->setText(kVersion, entry.version > 0 ? ShownDate::Number(entry.version) : QString());
        line->setText(kTarget, entry.target);
    }
    // The last column is left out because the header stretches it over the remaining width.
    for (int c = 0; c < kColumns - 1; ++c)
        m_pLines->resizeColumnToContents(c);
    // Nothing is sorted here: the words "oldest first" rely on the order in which the entries
    // arrive.
    m_pMessage->setText(
        entries.empty()
            ? tr("The register holds no history of this examination.")
            : tr("%1 versions and events, the oldest first.").arg(ShownDate::Number(qint64(entries.size()))));
}
