/*
 * Shows the results in the hospital link's outbox as a list, one row each, and lets the user send
 * them again or discard one. The list is a snapshot: Refresh rebuilds it when the link reports a
 * change or ends a send, and after a discard. The control id in a row ties it to its outbox entry,
 * both to keep the choice over a rebuild and to remove the entry. UpdateButtons follows the choice
 * and the link's sending state.
 */
#include "app/outboxdlg.h"

#include "app/hospitallink.h"
#include "platform/messagebox.h"
#include "platform/showndate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Indexed by int(e.state), so the order here must follow the enum Hl7::OutboxEntry::State.
const char* const kStates[] = {QT_TRANSLATE_NOOP("COutboxDlg", "Waiting"), QT_TRANSLATE_NOOP("COutboxDlg", "Failed"),
                               QT_TRANSLATE_NOOP("COutboxDlg", "Sent")};
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("COutboxDlg", "State"),    QT_TRANSLATE_NOOP("COutboxDlg", "Examination"),
    QT_TRANSLATE_NOOP("COutboxDlg", "Made"),     QT_TRANSLATE_NOOP("COutboxDlg", "Tries"),
    QT_TRANSLATE_NOOP("COutboxDlg", "Last try"), QT_TRANSLATE_NOOP("COutboxDlg", "Control id"),
    QT_TRANSLATE_NOOP("COutboxDlg", "Reason")};
// Counted from 0 in kColumns. A column put in before "Control id" moves this number and the 6 of
// the Reason tooltip in Refresh.
constexpr int kIdColumn = 5;

// An invalid time leaves its cell empty.
QString Moment(const QDateTime& when)
{
    return when.isValid() ? ShownDate::DateTime(when) : QString();
}

}

COutboxDlg::COutboxDlg(QWidget* pParent, CHospitalLink& link)
    : QDialog(pParent)
    , m_link(link)
{
    setWindowTitle(tr("Hospital Link"));
    m_pList = new QTreeWidget(this);
    m_pList->setAccessibleName(tr("Results for the hospital"));
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList headers;
    for (const char* column : kColumns)
        headers << tr(column);
    m_pList->setHeaderLabels(headers);
    m_pStatus = new QLabel(this);
    m_pStatus->setWordWrap(true);
    m_pSend = new QPushButton(tr("Send &Again"), this);
    m_pDiscard = new QPushButton(tr("&Discard..."), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_pSend, QDialogButtonBox::ActionRole);
    buttons->addButton(m_pDiscard, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pSend, &QPushButton::clicked, this, [this] {
        m_link.SendPending();
        m_pStatus->setText(tr("Sending…"));
        UpdateButtons();
    });
    connect(m_pDiscard, &QPushButton::clicked, this, &COutboxDlg::DiscardChosen);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, &COutboxDlg::UpdateButtons);
    connect(&m_link, &CHospitalLink::OutboxChanged, this, &COutboxDlg::Refresh);
    connect(&m_link, &CHospitalLink::SendFinished, this, [this](int sent, int kept, const QString& why) {
        // Refresh comes first because it may write a status of its own, which the outcome of the
        // send must replace.
        Refresh();
        m_pStatus->setText(kept ? tr("%1 sent, %2 kept: %3").arg(sent).arg(kept).arg(why)
                                : tr("%1 sent; nothing waits.").arg(sent));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(m_pStatus);
    layout->addWidget(buttons);
    resize(1180, 360);
    // Comes last, since Refresh uses the list, the status label and both buttons.
    Refresh();
}

void COutboxDlg::Refresh()
{
    // Copied as text before clear() deletes the items. The new row with the same control id
    // becomes the current one again.
    const QString chosen = m_pList->currentItem() ? m_pList->currentItem()->text(kIdColumn) : QString();
    m_pList->clear();
    QString why;
    int waiting = 0;
    for (const Hl7::OutboxEntry& e : m_link.Outbox().Entries(why)) {
        auto* item = new QTreeWidgetItem(m_pList,
                                         {tr(kStates[int(e.state)]), e.label, Moment(e.created),
                                          QString::number(e.attempts), Moment(e.lastTry), e.controlId,
                                          e.state == Hl7::OutboxEntry::State::Sent ? QString() : e.reason});
        item->setToolTip(6, item->text(6));
        if (e.controlId == chosen)
            m_pList->setCurrentItem(item);
        // Failed results count as waiting too: one waiting, two failed and three sent give 3.
        waiting += e.state != Hl7::OutboxEntry::State::Sent;
    }
    // Stops before the last column: with 7 columns c runs from 0 to 5, and Reason takes the width
    // that is left.
    for (int c = 0; c + 1 < m_pList->columnCount(); ++c)
        m_pList->resizeColumnToContents(c);
    // A message from reading the outbox goes before the counts. With no such message, the text is
    // left alone during a send, so that a rebuild on OutboxChanged does not wipe out "Sending…".
    if (!why.isEmpty())
        m_pStatus->setText(why);
    else if (!m_link.Sending())
        m_pStatus->setText(!m_link.Settings().endpoint.IsSet() ? tr("No receiver is set: Option > Hospital Link...")
                               : m_link.InRegister()
                               ? tr("%1 waiting for %2, in the register: every PC of the clinic sends them.")
                                     .arg(waiting)
                                     .arg(m_link.Settings().endpoint.Url())
                               : tr("%1 waiting for %2.").arg(waiting).arg(m_link.Settings().endpoint.Url()));
    UpdateButtons();
}

void COutboxDlg::UpdateButtons()
{
    // Not while a send is under way: the result being sent would come back when its outcome is written.
    m_pDiscard->setEnabled(m_pList->currentItem() != nullptr && !m_link.Sending());
    m_pSend->setEnabled(m_link.Settings().endpoint.IsSet());
}

bool COutboxDlg::DiscardChosen()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    if (!item)
        return false;
    // The state is recognised by the text shown in the row, so both sides must come from the same
    // translated kStates entry.
    const QString question = item->text(0) == tr(kStates[int(Hl7::OutboxEntry::State::Sent)])
        ? tr("Remove the sent result of %1 from the list?").arg(item->text(1))
        : tr("Discard the result of %1? It has not reached the hospital and will not be sent.").arg(item->text(1));
    // The second button, No, is the default, so that Enter pressed without reading keeps the
    // result.
    if (ShowMessageBox(question, Mb::YesNo | Mb::IconQuestion | Mb::DefButton2, this) != Mb::IdYes)
        return false;
    QString why;
    if (!m_link.Outbox().Remove(item->text(kIdColumn), why)) {
        ShowMessageBox(why, Mb::Ok | Mb::IconWarning, this);
        return false;
    }
    Refresh();
    return true;
}
