/*
 * Shows the open orders of the hospital link's worklist in a searchable list and hands the chosen
 * one to a callback. The constructor builds the widgets and wires them, and Refresh fills the
 * list, at first and again whenever the search text or the worklist changes. Each row carries the
 * index of its order in m_orders, which StartChosen uses to find the order again, so rows and
 * m_orders must always be renewed together.
 */
#include "app/worklistdlg.h"

#include "app/hospitallink.h"
#include "platform/showndate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order here must match the texts of the row built in Refresh. The headings are only marked
// for translation here; the constructor translates them with tr.
const char* const kColumns[] = {
    QT_TRANSLATE_NOOP("CWorklistDlg", "Patient"),      QT_TRANSLATE_NOOP("CWorklistDlg", "Number"),
    QT_TRANSLATE_NOOP("CWorklistDlg", "Order number"), QT_TRANSLATE_NOOP("CWorklistDlg", "Date"),
    QT_TRANSLATE_NOOP("CWorklistDlg", "Referrer"),     QT_TRANSLATE_NOOP("CWorklistDlg", "Begun")};
// Item data of column 0: the order's index in m_orders, which differs from the row number as soon
// as the search hides an order.
constexpr int kIndexRole = Qt::UserRole;

// Only the first eight characters count: "20240307101500" is shown as the date 7 March 2024. A
// text that does not begin with a full valid date, such as "202403", is shown as it came.
QString OrderDate(const QString& hl7)
{
    const QDate date = QDate::fromString(hl7.left(8), QStringLiteral("yyyyMMdd"));
    return date.isValid() ? ShownDate::Date(date) : hl7;
}

}

// The link is kept by reference and must outlive the dialog.
CWorklistDlg::CWorklistDlg(QWidget* pParent, CHospitalLink& link, Start start)
    : QDialog(pParent)
    , m_link(link)
    , m_start(std::move(start))
{
    setWindowTitle(tr("Worklist"));
    m_pSearch = new QLineEdit(this);
    m_pSearch->setAccessibleName(tr("Search"));
    m_pSearch->setPlaceholderText(tr("name, family, number or order number"));
    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_pSearch);
    // A box layout gives a label its size hint, which a Persian text with its mnemonic outgrows.
    searchLabel->setMinimumWidth(searchLabel->fontMetrics().horizontalAdvance(searchLabel->text()) + 2);
    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(m_pSearch, 1);
    m_pList = new QTreeWidget(this);
    m_pList->setAccessibleName(tr("Open orders"));
    m_pList->setRootIsDecorated(false);
    QStringList headers;
    for (const char* column : kColumns)
        headers << tr(column);
    m_pList->setHeaderLabels(headers);
    m_pStatus = new QLabel(this);
    m_pStatus->setWordWrap(true);
    m_pStart = new QPushButton(tr("Start &examination"), this);
    // As the default button it lets Enter in the search field start the current order.
    m_pStart->setDefault(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A button with the action role does not close the dialog by itself; StartChosen decides that.
    buttons->addButton(m_pStart, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pStart, &QPushButton::clicked, this, &CWorklistDlg::StartChosen);
    connect(m_pList, &QTreeWidget::itemActivated, this, &CWorklistDlg::StartChosen);
    connect(m_pSearch, &QLineEdit::textChanged, this, &CWorklistDlg::Refresh);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_pStart->setEnabled(m_pList->currentItem() != nullptr); });
    connect(&m_link, &CHospitalLink::WorklistChanged, this, &CWorklistDlg::Refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_pList);
    layout->addWidget(m_pStatus);
    layout->addWidget(buttons);
    resize(820, 360);
    // Comes last because it uses the search field, the list, the label and the button made above.
    Refresh();
}

// Fetches the orders anew on every call, so each letter typed in the search also brings the list
// up to date.
void CWorklistDlg::Refresh()
{
    QString why;
    // Replaces the orders that the old rows' indexes refer to, hence the clearing of the list
    // right after.
    m_orders = m_link.Worklist().OpenOrders(why);
    m_pList->clear();
    int shown = 0;
    for (size_t i = 0; i < m_orders.size(); ++i) {
        const Hl7::WorklistOrder& o = m_orders[i];
        if (!o.Matches(m_pSearch->text()))
            continue;
        const Hl7::PatientFacts& p = o.order.patient;
        auto* item =
            new QTreeWidgetItem(m_pList,
                                {QStringList({p.family, p.name}).join(QStringLiteral(", ")), p.number,
                                 o.order.placer.isEmpty() ? o.order.filler : o.order.placer, OrderDate(o.order.ordered),
                                 o.order.ReferrerName(), o.started ? tr("yes") : QString()});
        // The index counts hidden orders too: if only the third order matches, its row is 0 but
        // its index is 2.
        item->setData(0, kIndexRole, qulonglong(i));
        ++shown;
    }
    for (int c = 0; c < m_pList->columnCount(); ++c)
        m_pList->resizeColumnToContents(c);
    // Clearing the list dropped the current row, so the first match becomes current and can be
    // started at once; an earlier choice is not kept.
    if (m_pList->topLevelItemCount())
        m_pList->setCurrentItem(m_pList->topLevelItem(0));
    m_pStart->setEnabled(m_pList->currentItem() != nullptr);
    // A reason given by the worklist takes the place of the count; otherwise the text reads, for
    // example, "2 of 5 open orders shown."
    m_pStatus->setText(!why.isEmpty() ? why : tr("%1 of %2 open orders shown.").arg(shown).arg(m_orders.size()));
}

void CWorklistDlg::StartChosen()
{
    QTreeWidgetItem* item = m_pList->currentItem();
    if (!item)
        return;
    const size_t index = item->data(0, kIndexRole).toULongLong();
    // The dialog closes only when the callback returns true; after false the user can choose
    // another order.
    if (index < m_orders.size() && m_start(m_orders[index]))
        accept();
}
