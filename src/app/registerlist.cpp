/*
 * Shows either patients or examinations in a sortable table. Each cell carries a sort key beside
 * its text, and the first cell of a row also carries the key that identifies the row to the
 * caller. Filling the list clears and rebuilds the model, while Count, Chosen and Choose work on
 * the sorting proxy, so their rows are in the order the user sees.
 */
#include "app/registerlist.h"

#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QDir>
#include <QHeaderView>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

const char* const kPatientColumns[] = {"Name", "Family", "Number", "Last examination", "Examinations"};
const char* const kExamColumns[] = {"Date", "Audiologist", "File", "PC", "Saved"};
constexpr int kFamilyColumn = 1;
constexpr int kCountColumn = 4;
constexpr int kDateColumn = 0;
constexpr int kFileColumn = 2;
constexpr int kSortRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

// N is deduced from the array, so adding a label adds a column; the column indexes above must then
// still match.
template <std::size_t N>
QStringList Labels(const char* const (&columns)[N])
{
    QStringList labels;
    for (const char* column : columns)
        labels << QLatin1String(column);
    return labels;
}

// A sortKey replaces the folded text where text would sort wrongly: as numbers 9 comes before 10,
// as text "10" comes before "9".
QStandardItem* Cell(const QString& text, const QVariant& sortKey = QVariant())
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    // Sorted as the search compares: without regard to case or accents.
    item->setData(sortKey.isValid() ? sortKey : QVariant(SearchKey::Fold(text)), kSortRole);
    return item;
}

QString LocalTime(const QDateTime& time)
{
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

}

CRegisterList::CRegisterList(Kind kind, const QString& strName, QWidget* pParent)
    : QTableView(pParent)
    , m_kind(kind)
    , m_pModel(new QStandardItemModel(this))
    , m_pProxy(new QSortFilterProxyModel(this))
{
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setSortRole(kSortRole);
    setModel(m_pProxy);
    setAccessibleName(strName);
    setSortingEnabled(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(kind == Kind::Patients ? SingleSelection : ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    setWordWrap(false);
    // A long path keeps its beginning and its file name.
    setTextElideMode(Qt::ElideMiddle);
    horizontalHeader()->setSortIndicatorShown(true);
    // Needs the model set above, because it also sets resize modes on header sections, which exist
    // only once the model has columns.
    Clear();
    sortByColumn(kind == Kind::Patients ? kFamilyColumn : kDateColumn, Qt::AscendingOrder);
}

void CRegisterList::Clear()
{
    // Drops the columns and headers along with the rows. The labels that follow create the columns
    // again, and must do so before the file column's resize mode is set.
    m_pModel->clear();
    m_pModel->setHorizontalHeaderLabels(m_kind == Kind::Patients ? Labels(kPatientColumns) : Labels(kExamColumns));
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The patients' last column, the examinations' file, take what room there is.
    horizontalHeader()->setStretchLastSection(m_kind == Kind::Patients);
    if (m_kind == Kind::Examinations)
        horizontalHeader()->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
}

// The key goes into column 0, where Chosen and Choose look for it. The model takes ownership of
// the cells.
void CRegisterList::AddRow(QList<QStandardItem*> cells, const QVariant& key)
{
    cells[0]->setData(key, kKeyRole);
    m_pModel->appendRow(cells);
}

void CRegisterList::SetPatients(const std::vector<PatientRow>& rows)
{
    Clear();
    for (const PatientRow& row : rows) {
        // Same order as kPatientColumns. The last examination shows its date but sorts by its
        // creation time.
        QList<QStandardItem*> cells = {Cell(row.name), Cell(row.family), Cell(row.number),
                                       Cell(row.lastDate, RegisterStamp::TimeText(row.lastCreatedAt)),
                                       Cell(QString::number(row.examinations), row.examinations)};
        cells[kCountColumn]->setTextAlignment(Qt::AlignCenter);
        AddRow(cells, row.id);
    }
}

// A row's key is its position in rows, whatever the sorting: the third entry has key 2. The caller
// must look keys up in the same vector it passed.
void CRegisterList::SetExaminations(const std::vector<ExamRow>& rows)
{
    Clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const ExamRow& row = rows[i];
        QList<QStandardItem*> cells = {
            Cell(row.identity.date, RegisterStamp::TimeText(row.createdAt)), Cell(row.identity.audiologist),
            Cell(QDir::toNativeSeparators(row.path)), Cell(row.host),
            Cell(LocalTime(row.savedAt), RegisterStamp::TimeText(row.savedAt))};
        cells[kFileColumn]->setToolTip(QDir::toNativeSeparators(row.path));
        AddRow(cells, int(i));
    }
    // Each fill starts in date order again, whichever column was sorted before.
    sortByColumn(kDateColumn, Qt::AscendingOrder);
}

int CRegisterList::Count() const
{
    return m_pProxy->rowCount();
}

// selectedRows() gives the index in column 0 of each selected row, which is where the key lies.
// Empty when nothing is selected.
QVariantList CRegisterList::Chosen() const
{
    QVariantList keys;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        keys << index.data(kKeyRole);
    return keys;
}

// An unknown key selects the first row, since pick starts at 0; if several rows match, the last
// one wins. An empty table selects nothing.
void CRegisterList::Choose(const QVariant& key)
{
    int pick = 0;
    for (int r = 0; r < Count(); ++r) {
        if (m_pProxy->index(r, 0).data(kKeyRole) == key)
            pick = r;
    }
    if (Count() > 0)
        selectRow(pick);
}
