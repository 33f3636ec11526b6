/*
 * Turns register rows into a sortable table. Each value becomes a cell with its shown text and a
 * separate sort key, and the row's own key rides on its first cell. The cells go into an item
 * model, a proxy over it orders them by sort key, and the view shows the proxy. Filling starts
 * with Clear, which rebuilds the headers too. Choosing works on the proxy's rows, so a key, not a
 * row number, identifies a row after sorting.
 */
#include "registerui/registerlist.h"

#include "clinical/summarytext.h"
#include "platform/showndate.h"
#include "platform/typeddate.h"
#include "register/examorder.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

namespace {

const char* const kPatientColumns[] = {
    QT_TRANSLATE_NOOP("CRegisterList", "Name"),         QT_TRANSLATE_NOOP("CRegisterList", "Family"),
    QT_TRANSLATE_NOOP("CRegisterList", "Number"),       QT_TRANSLATE_NOOP("CRegisterList", "Last examination"),
    QT_TRANSLATE_NOOP("CRegisterList", "Examinations"),
};
const char* const kExamColumns[] = {
    QT_TRANSLATE_NOOP("CRegisterList", "Date"),        QT_TRANSLATE_NOOP("CRegisterList", "Audiologist"),
    QT_TRANSLATE_NOOP("CRegisterList", "PTA right"),   QT_TRANSLATE_NOOP("CRegisterList", "PTA left"),
    QT_TRANSLATE_NOOP("CRegisterList", "Grade right"), QT_TRANSLATE_NOOP("CRegisterList", "Grade left"),
    QT_TRANSLATE_NOOP("CRegisterList", "File"),        QT_TRANSLATE_NOOP("CRegisterList", "PC"),
    QT_TRANSLATE_NOOP("CRegisterList", "Saved"),
};
// What the figures' headers tell when pointed at.
constexpr char kAverageTip[] =
    QT_TRANSLATE_NOOP("CRegisterList", "Pure-tone average of air conduction over 500, 1000, 2000 and 4000 Hz, dB HL");
constexpr char kGradeTip[] =
    QT_TRANSLATE_NOOP("CRegisterList", "Hearing-loss grade (WHO 2021) of the ear's 500/1000/2000/4000 Hz average");
// These places must match the label arrays above and the order of the cells in SetPatients and
// SetExaminations; a column moved in one of them alone gets another's alignment, tip or width.
constexpr int kFamilyColumn = 1;
constexpr int kCountColumn = 4;
constexpr int kDateColumn = 0;
constexpr int kFirstAverageColumn = 2;
constexpr int kFirstGradeColumn = 4;
constexpr int kFileColumn = 6;
// The rows besides those shown whose texts size the columns.
constexpr int kSampledRows = 50;
constexpr int kSortRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

template <std::size_t N>
QStringList Labels(const char* const (&columns)[N])
{
    QStringList labels;
    for (const char* column : columns)
        labels << QCoreApplication::translate("CRegisterList", column);
    return labels;
}

// Without a sort key a cell sorts by its own folded text. Numbers need a key: as texts, 10 would
// come before 9.
QStandardItem* Cell(const QString& text, const QVariant& sortKey = QVariant())
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    // Sorted as the search compares: without regard to case or accents.
    item->setData(sortKey.isValid() ? sortKey : QVariant(SearchKey::Fold(text)), kSortRole);
    return item;
}

// An examination's date as typed, sorted as the examinations happened (a
// Solar Hijri date read as the day it is). The day it is, in ISO form,
// shows as its tip.
QStandardItem* DateCell(const QString& typed, const QDateTime& createdAt)
{
    QStandardItem* cell = Cell(typed, ExamOrder::Key(typed, createdAt));
    if (const std::optional<QDate> day = TypedDate::Read(typed))
        cell->setToolTip(day->toString(Qt::ISODate));
    return cell;
}

// A figure sorts by its value; a bound just after ("≥ 95") or before
// ("≤ -10") the same value known exactly; no figure first.
double FigureOrder(const QString& figure)
{
    const QChar bound = figure.isEmpty() ? QChar() : figure.front();
    const double side = bound == QChar(0x2265) ? 1 : bound == QChar(0x2264) ? -1 : 0;
    bool ok = false;
    const double value = figure.mid(side != 0 ? 1 : 0).trimmed().toDouble(&ok);
    return ok ? value * 4 + side : -1e9;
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
    // Clear sets the modes of header sections, which exist only once the view has its model and
    // the model its columns.
    Clear();
    sortByColumn(kind == Kind::Patients ? kFamilyColumn : kDateColumn, Qt::AscendingOrder);
}

void CRegisterList::Clear()
{
    // clear() takes the columns, labels and tips away along with the rows, so all of them are set
    // again below.
    m_pModel->clear();
    m_pModel->setHorizontalHeaderLabels(m_kind == Kind::Patients ? Labels(kPatientColumns) : Labels(kExamColumns));
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sized from the rows shown and a sample of the others, not by measuring every cell of 500 rows.
    horizontalHeader()->setResizeContentsPrecision(kSampledRows);
    // The patients' last column, the examinations' file, take what room there is.
    horizontalHeader()->setStretchLastSection(m_kind == Kind::Patients);
    if (m_kind != Kind::Examinations)
        return;
    // Comes after the mode for all columns, which would overwrite it, and after the labels, which
    // create the column.
    horizontalHeader()->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    for (int ear = 0; ear < 2; ++ear) {
        m_pModel->setHeaderData(kFirstAverageColumn + ear, Qt::Horizontal, tr(kAverageTip), Qt::ToolTipRole);
        m_pModel->setHeaderData(kFirstGradeColumn + ear, Qt::Horizontal, tr(kGradeTip), Qt::ToolTipRole);
    }
}

// The model owns the cells once they are appended. The key is set before that, as the proxy may
// sort the row into another place on arrival.
void CRegisterList::AddRow(QList<QStandardItem*> cells, const QVariant& key)
{
    cells[0]->setData(key, kKeyRole);
    m_pModel->appendRow(cells);
}

void CRegisterList::SetPatients(const std::vector<PatientRow>& rows)
{
    Clear();
    for (const PatientRow& row : rows) {
        QList<QStandardItem*> cells = {Cell(row.name), Cell(row.family), Cell(row.number),
                                       DateCell(row.lastDate, row.lastCreatedAt),
                                       Cell(ShownDate::Number(row.examinations), row.examinations)};
        cells[kCountColumn]->setTextAlignment(Qt::AlignCenter);
        AddRow(cells, row.id);
    }
}

void CRegisterList::SetExaminations(const std::vector<ExamRow>& rows)
{
    Clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const ExamRow& row = rows[i];
        const ExamSummary& figures = row.summary;
        // A grade follows from its ear's average: it sorts as that does.
        const double right = FigureOrder(figures.averageRight);
        const double left = FigureOrder(figures.averageLeft);
        QList<QStandardItem*> cells = {DateCell(row.identity.date, row.createdAt),
                                       Cell(row.identity.audiologist),
                                       Cell(ShownDate::Digits(figures.averageRight), right),
                                       Cell(ShownDate::Digits(figures.averageLeft), left),
                                       Cell(Clinical::Text::ShownWord(figures.gradeRight), right),
                                       Cell(Clinical::Text::ShownWord(figures.gradeLeft), left),
                                       Cell(QDir::toNativeSeparators(row.path)),
                                       Cell(row.host),
                                       Cell(ShownDate::DateTime(row.savedAt), RegisterStamp::TimeText(row.savedAt))};
        for (int c = kFirstAverageColumn; c < kFirstAverageColumn + 2; ++c)
            cells[c]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cells[kFileColumn]->setToolTip(QDir::toNativeSeparators(row.path));
        // The place in the rows given, not in the list: rows[2] keeps key 2 wherever sorting puts
        // it. The caller must keep its rows in the same order to look a key up.
        AddRow(cells, int(i));
    }
    // A new set of examinations starts by date again, whatever column was last sorted by;
    // SetPatients makes no such call.
    sortByColumn(kDateColumn, Qt::AscendingOrder);
}

int CRegisterList::Count() const
{
    return m_pProxy->rowCount();
}

QVariantList CRegisterList::Chosen() const
{
    QVariantList keys;
    // selectedRows() gives the index in column 0 of each chosen row, which is where AddRow put the
    // key. The keys need not come in the order shown.
    for (const QModelIndex& index : selectionModel()->selectedRows())
        keys << index.data(kKeyRole);
    return keys;
}

void CRegisterList::Choose(const QVariant& key)
{
    // Stays 0 when no row has the key, which chooses the first row in the current sort order. The
    // loop runs on after a match, so of equal keys the last one shown wins. An empty list selects
    // nothing.
    int pick = 0;
    for (int r = 0; r < Count(); ++r) {
        if (m_pProxy->index(r, 0).data(kKeyRole) == key)
            pick = r;
    }
    if (Count() > 0)
        selectRow(pick);
}
