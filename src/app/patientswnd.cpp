/*
 * Finds patients in the register as the user types, lists the examinations of the chosen one, and
 * opens one examination or compares two. Requests go to the register client and return a ticket;
 * the answers come back as signals, and a handler drops those whose ticket it is not waiting for.
 * A search answer fills the patients and selects a row, that selection asks for the examinations,
 * and their selection sets the buttons. Opening prefers the file on disk when its bytes still
 * match the registered hash, and otherwise offers the register's copy.
 */
#include "app/patientswnd.h"

#include "app/historyview.h"
#include "app/kel.h"
#include "app/mainfrm.h"
#include "app/registerclient.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kCaption[] = "Patients";
constexpr char kSearchLabel[] = "&Search:";
constexpr char kSearchHint[] = "Part of a name, family or number";
constexpr char kPatientsLabel[] = "P&atients:";
constexpr char kExamsLabel[] = "E&xaminations:";
const char* const kPatientColumns[] = {"Name", "Family", "Number", "Last examination", "Examinations"};
const char* const kExamColumns[] = {"Date", "Audiologist", "File", "PC", "Saved"};
constexpr char kGeometryKey[] = "Register/PatientsWindow";
// A pause in the typing before the register is asked.
constexpr int kTypingPauseMs = 150;
// Qt::UserRole holds the sort key, so this role next to it ties a row to its data: the patient's
// id in the patient list, the position in m_exams in the examination list. It is set on column 0
// only.
constexpr int kIndexRole = Qt::UserRole + 1;
// This and kCountColumn are positions in kExamColumns and kPatientColumns, and must move with
// them.
constexpr int kFileColumn = 2;
constexpr int kCountColumn = 4;

// The text is what is shown, the sort key what the proxy compares. Without a key of its own, a
// cell sorts by its folded text.
QStandardItem* Cell(const QString& text, const QVariant& sortKey = QVariant())
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    // Sorted as the search compares: without regard to case or accents.
    item->setData(sortKey.isValid() ? sortKey : QVariant(SearchKey::Fold(text)), Qt::UserRole);
    return item;
}

QString LocalTime(const QDateTime& time)
{
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

// The file as the system names it (bytes that are not UTF-8 kept).
QString FileOf(const ExamRow& row)
{
    return row.pathName.isEmpty() ? row.path : FileName::Decode(row.pathName);
}

}

CPatientsWnd::CPatientsWnd(CKelApp& app, CRegisterClient& client, QWidget* pParent)
    : QWidget(pParent, Qt::Window)
    , m_app(app)
    , m_client(client)
    , m_settings(app.Settings())
{
    setWindowTitle(QLatin1String(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildLayout();
    m_typing.setSingleShot(true);
    // Each change of the text starts the timer afresh, so a word typed without a pause of 150 ms
    // leads to one search.
    m_typing.setInterval(kTypingPauseMs);
    connect(&m_typing, &QTimer::timeout, this, &CPatientsWnd::Search);
    connect(m_pSearch, &QLineEdit::textChanged, this, [this] { m_typing.start(); });
    connect(&client, &CRegisterClient::PatientsFound, this, &CPatientsWnd::OnPatientsFound);
    connect(&client, &CRegisterClient::ExaminationsFound, this, &CPatientsWnd::OnExaminationsFound);
    connect(&client, &CRegisterClient::DocumentFetched, this, &CPatientsWnd::OnDocumentFetched);
    // What was just saved shows at once, and a register that comes back is asked again.
    connect(&client, &CRegisterClient::Registered, this, &CPatientsWnd::Search);
    connect(&client, &CRegisterClient::Available, this, &CPatientsWnd::Search);
    if (!restoreGeometry(m_settings.value(QLatin1String(kGeometryKey)).toByteArray()))
        resize(760, 520);
    // Comes after the connections, so that the answer finds its handler, and fills the list before
    // anything is typed.
    Search();
}

CPatientsWnd::~CPatientsWnd() = default;

// Sorting happens in the proxy, by Qt::UserRole; the model keeps its own row order. Row numbers
// from the view are therefore proxy rows and must not be used on the model.
QTableView* CPatientsWnd::MakeList(QStandardItemModel* pModel, QSortFilterProxyModel* pProxy, const char* name)
{
    pProxy->setSourceModel(pModel);
    pProxy->setSortRole(Qt::UserRole);
    auto* view = new QTableView(this);
    view->setModel(pProxy);
    view->setAccessibleName(QLatin1String(name));
    view->setSortingEnabled(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells.
    view->setTabKeyNavigation(false);
    view->verticalHeader()->hide();
    view->setWordWrap(false);
    // A long path keeps its beginning and its file name.
    view->setTextElideMode(Qt::ElideMiddle);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setSortIndicatorShown(true);
    return view;
}

void CPatientsWnd::BuildLayout()
{
    m_pSearch = new QLineEdit(this);
    m_pSearch->setPlaceholderText(QLatin1String(kSearchHint));
    m_pSearch->setClearButtonEnabled(true);
    m_pSearch->installEventFilter(this);
    m_pSearch->setAccessibleName(QStringLiteral("Search"));
    auto* searchLabel = new QLabel(QLatin1String(kSearchLabel), this);
    searchLabel->setBuddy(m_pSearch);

    m_pPatientModel = new QStandardItemModel(this);
    m_pPatientModel->setHorizontalHeaderLabels([] {
        QStringList labels;
        for (const char* c : kPatientColumns)
            labels << QLatin1String(c);
        return labels;
    }());
    m_pPatientProxy = new QSortFilterProxyModel(this);
    m_pPatients = MakeList(m_pPatientModel, m_pPatientProxy, "Patients");
    m_pPatients->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pPatients->sortByColumn(1, Qt::AscendingOrder);
    // The selection model exists only once MakeList has given the view its model. The view must
    // keep that model, or this connection would no longer follow the selection.
    connect(m_pPatients->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CPatientsWnd::OnPatientChosen);
    connect(m_pPatients, &QAbstractItemView::activated, this, [this] { m_pExams->setFocus(); });
    auto* patientsLabel = new QLabel(QLatin1String(kPatientsLabel), this);
    patientsLabel->setBuddy(m_pPatients);

    m_pExamModel = new QStandardItemModel(this);
    m_pExamProxy = new QSortFilterProxyModel(this);
    m_pExams = MakeList(m_pExamModel, m_pExamProxy, "Examinations");
    m_pExams->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The file takes what room there is.
    m_pExams->horizontalHeader()->setStretchLastSection(false);
    m_pExams->installEventFilter(this);
    // Enter or a double click opens the examination it is on.
    connect(m_pExams, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // OnOpen works on the selection, not on the activated index, so the row must be selected
        // first.
        if (!m_pExams->selectionModel()->isRowSelected(index.row(), QModelIndex()))
            m_pExams->selectRow(index.row());
        OnOpen();
    });
    auto* examsLabel = new QLabel(QLatin1String(kExamsLabel), this);
    examsLabel->setBuddy(m_pExams);

    m_pMessage = new QLabel(this);
    m_pMessage->setWordWrap(true);
    m_pMessage->setAccessibleName(QStringLiteral("Register message"));
    m_pOpen = new QPushButton(QStringLiteral("&Open"), this);
    m_pCompare = new QPushButton(QStringLiteral("&Compare"), this);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    connect(m_pOpen, &QPushButton::clicked, this, &CPatientsWnd::OnOpen);
    connect(m_pCompare, &QPushButton::clicked, this, &CPatientsWnd::OnCompare);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(m_pSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pMessage, 1);
    buttons->addWidget(m_pOpen);
    buttons->addWidget(m_pCompare);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(patientsLabel);
    layout->addWidget(m_pPatients, 3);
    layout->addWidget(examsLabel);
    layout->addWidget(m_pExams, 2);
    layout->addLayout(buttons);
    connect(m_pExams->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CPatientsWnd::UpdateButtons);
    setTabOrder(m_pSearch, m_pPatients);
    setTabOrder(m_pPatients, m_pExams);
    setTabOrder(m_pExams, m_pOpen);
    setTabOrder(m_pOpen, m_pCompare);
    setTabOrder(m_pCompare, close);
    UpdateButtons();
}

// At most one search is under way. A call during it only sets m_bSearchAgain, and the answer then
// starts one more search with the text as it is by then: "a" asked, "ab" and "abc" typed
// meanwhile, gives a single further search for "abc".
void CPatientsWnd::Search()
{
    if (m_client.IsOff()) {
        m_pMessage->setText(QStringLiteral("The register is turned off: Option > Register... turns it on."));
        return;
    }
    if (m_bSearching) {
        m_bSearchAgain = true;
        return;
    }
    m_bSearching = true;
    m_bSearchAgain = false;
    m_nSearchTicket = m_client.SearchPatients(m_pSearch->text());
}

void CPatientsWnd::OnPatientsFound(int ticket, const std::vector<PatientRow>& rows, const RegisterFault& fault)
{
    if (ticket != m_nSearchTicket)
        return;
    // Cleared before anything else, faults included, as Search would otherwise only put off each
    // later request.
    m_bSearching = false;
    // The field or the register has changed since the question, so this answer is dropped unseen,
    // even if it is a fault.
    if (m_bSearchAgain) {
        Search();
        return;
    }
    // After a fault the patients listed before stay, with the message below them.
    if (fault) {
        ShowFault(fault);
        return;
    }
    // Read before the rows go, since the selection goes with them.
    const QString chosen = ChosenPatient();
    // removeRows keeps the column headers, which clear() would drop.
    m_pPatientModel->removeRows(0, m_pPatientModel->rowCount());
    for (const PatientRow& row : rows) {
        // The date sorts by the time of the last examination and not by its text, and the count
        // sorts as a number, so that 10 comes after 9 and not after 1.
        QList<QStandardItem*> cells = {Cell(row.name), Cell(row.family), Cell(row.number),
                                       Cell(row.lastDate, RegisterStamp::TimeText(row.lastCreatedAt)),
                                       Cell(QString::number(row.examinations), row.examinations)};
        cells[0]->setData(row.id, kIndexRole);
        cells[kCountColumn]->setTextAlignment(Qt::AlignCenter);
        m_pPatientModel->appendRow(cells);
    }
    if (rows.empty())
        m_pMessage->setText(QStringLiteral("No patient matches \"%1\".").arg(m_pSearch->text()));
    else if (int(rows.size()) >= CRegisterClient::kMostPatients)
        m_pMessage->setText(QStringLiteral("The first %1 patients are listed: type more to find others.").arg(rows.size()));
    else
        m_pMessage->clear();
    // The patient chosen stays chosen when the search still finds them; else the first.
    QModelIndex pick = m_pPatientProxy->index(0, 0);
    // Searches the proxy, because selectRow below needs the row as the view shows it.
    for (int r = 0; r < m_pPatientProxy->rowCount(); ++r) {
        if (m_pPatientProxy->index(r, 0).data(kIndexRole).toString() == chosen)
            pick = m_pPatientProxy->index(r, 0);
    }
    // Selecting the row leads to OnPatientChosen through the selection signal. With no row to
    // select, the direct call empties the examinations.
    if (pick.isValid())
        m_pPatients->selectRow(pick.row());
    else
        OnPatientChosen();
}

// selectedRows() gives the indexes of column 0, where the id is kept. The result is empty when
// nothing is selected.
QString CPatientsWnd::ChosenPatient() const
{
    const QModelIndexList rows = m_pPatients->selectionModel()->selectedRows();
    return rows.isEmpty() ? QString() : rows.first().data(kIndexRole).toString();
}

void CPatientsWnd::OnPatientChosen()
{
    const QString patient = ChosenPatient();
    // m_exams and the model are emptied together, since the rows hold positions in m_exams.
    m_exams.clear();
    m_pExamModel->clear();
    m_pExamModel->setHorizontalHeaderLabels([] {
        QStringList labels;
        for (const char* c : kExamColumns)
            labels << QLatin1String(c);
        return labels;
    }());
    // clear() removed the columns and the headers with them, so the labels and the stretching of
    // the file column are set again each time.
    m_pExams->horizontalHeader()->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
    // Resetting the model drops the selection without a selectionChanged signal, so the buttons
    // must be updated by hand.
    UpdateButtons();
    if (!patient.isEmpty())
        m_nExamTicket = m_client.ListExaminations(patient);
}

// When the user goes quickly from one patient to another, the first answer no longer has the
// current ticket and is dropped, so that the list does not show the examinations of a patient who
// is not selected.
void CPatientsWnd::OnExaminationsFound(int ticket, const std::vector<ExamRow>& rows, const RegisterFault& fault)
{
    if (ticket != m_nExamTicket)
        return;
    if (fault) {
        ShowFault(fault);
        return;
    }
    m_exams = rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ExamRow& row = rows[i];
        QList<QStandardItem*> cells = {
            Cell(row.identity.date, RegisterStamp::TimeText(row.createdAt)), Cell(row.identity.audiologist),
            Cell(QDir::toNativeSeparators(row.path)), Cell(row.host),
            Cell(LocalTime(row.savedAt), RegisterStamp::TimeText(row.savedAt))};
        // The position in m_exams travels with the row: the entry with i = 2 is found as
        // m_exams[2] wherever sorting puts it.
        cells[0]->setData(int(i), kIndexRole);
        cells[kFileColumn]->setToolTip(QDir::toNativeSeparators(row.path));
        m_pExamModel->appendRow(cells);
    }
    m_pExams->sortByColumn(0, Qt::AscendingOrder);
    UpdateButtons();
}

// Returns copies, ordered by creation time whatever column the view is sorted by. OnCompare relies
// on this order.
std::vector<ExamRow> CPatientsWnd::ChosenExaminations() const
{
    std::vector<ExamRow> chosen;
    for (const QModelIndex& index : m_pExams->selectionModel()->selectedRows()) {
        const int i = index.data(kIndexRole).toInt();
        if (i >= 0 && i < int(m_exams.size()))
            chosen.push_back(m_exams[size_t(i)]);
    }
    std::sort(chosen.begin(), chosen.end(),
              [](const ExamRow& a, const ExamRow& b) { return a.createdAt < b.createdAt; });
    return chosen;
}

// Open takes exactly one examination and Compare exactly two, the same numbers that OnOpen and
// OnCompare check again.
void CPatientsWnd::UpdateButtons()
{
    const size_t chosen = m_pExams->selectionModel() ? m_pExams->selectionModel()->selectedRows().size() : 0;
    m_pOpen->setEnabled(chosen == 1);
    m_pCompare->setEnabled(chosen == 2);
}

void CPatientsWnd::OnOpen()
{
    const std::vector<ExamRow> chosen = ChosenExaminations();
    if (chosen.size() != 1)
        return;
    // Refers to the local copy, so the row stays valid while the question is open, even if a new
    // answer replaces m_exams.
    const ExamRow& row = chosen.front();
    const QString file = FileOf(row);
    QByteArray bytes;
    // False for any result but Read, so a file that exists but cannot be read also leads to the
    // question, with its own wording.
    const bool there = NativeFile::ReadWhole(file, bytes) == NativeFile::ReadResult::Read;
    // The file is opened directly only if it still holds the bytes that were registered. A file
    // saved again since then has another hash and gets the question instead.
    if (there && RegisterStamp::Sha256(bytes) == row.sha256) {
        m_app.OpenDocumentFile(file);
        return;
    }
    const QString question =
        QStringLiteral("The file \"%1\" %2.\n\nRestore the register's copy of this examination (saved on %3 by %4, %5) "
                       "into a file you choose, and open it?")
            .arg(QDir::toNativeSeparators(row.path),
                 there                         ? QStringLiteral("has changed since the examination was registered")
                     : QFileInfo::exists(file) ? QStringLiteral("cannot be read on this PC")
                                               : QStringLiteral("is not there"),
                 row.host, row.savedBy, LocalTime(row.savedAt));
    if (ShowMessageBox(question, Mb::YesNo | Mb::IconQuestion, this) == Mb::IdYes)
        m_nRestoreTicket = m_client.FetchDocument(row.id);
}

void CPatientsWnd::OnCompare()
{
    const std::vector<ExamRow> chosen = ChosenExaminations();
    if (chosen.size() != 2)
        return;
    // Drops a comparison still waiting for its documents; their late answers then match no ticket.
    m_compare.clear();
    for (const ExamRow& row : chosen)
        m_compare[m_client.FetchDocument(row.id)] = {row, QByteArray()};
}

// Serves both uses of FetchDocument: the ticket tells a restore from one half of a comparison.
// Other tickets are ignored.
void CPatientsWnd::OnDocumentFetched(int ticket, const ExamRow& row, const QByteArray& bytes, const RegisterFault& fault)
{
    if (ticket == m_nRestoreTicket) {
        m_nRestoreTicket = 0;
        if (fault)
            ShowMessageBox(fault.Message(m_client.Config()), Mb::Ok | Mb::IconWarning, this);
        else
            Restore(row, bytes);
        return;
    }
    const auto it = m_compare.find(ticket);
    if (it == m_compare.end())
        return;
    if (fault) {
        // One half is of no use alone, so the whole comparison is given up, and the other answer
        // will find no entry.
        m_compare.clear();
        ShowMessageBox(fault.Message(m_client.Config()), Mb::Ok | Mb::IconWarning, this);
        return;
    }
    it->second.second = bytes;
    // Empty bytes mark a document that has not come yet. With tickets 7 and 8, an answer to 8
    // alone returns here, and the answer to 7 then shows both, 7 as the earlier.
    for (const auto& [t, fetched] : m_compare) {
        if (fetched.second.isEmpty())
            return;
    }
    // Both are here, the earlier first (the tickets follow the list's order).
    const auto& earlier = m_compare.begin()->second;
    const auto& later = std::next(m_compare.begin())->second;
    // The view gets this window's parent, as this window deletes itself when closed. The map is
    // cleared only afterwards, because both references point into it.
    CHistoryView::Show(earlier.first, earlier.second, later.first, later.second, parentWidget());
    m_compare.clear();
}

void CPatientsWnd::Restore(const ExamRow& row, const QByteArray& bytes)
{
    // Used only for its folder and file name, as a proposal; the file itself need not exist on
    // this PC.
    const QFileInfo original(FileOf(row));
    // Beside the original when this PC reaches its folder, else where the last document was.
    const QString folder = original.absoluteDir().exists() ? original.absolutePath() : m_app.DocumentFolder();
    const QString path = m_app.PromptFileName(CKelApp::FileDialog::Save, QDir(folder).filePath(original.fileName()));
    // An empty path means that no file was chosen, and nothing is written.
    if (path.isEmpty())
        return;
    QString why;
    if (!NativeFile::Replace(path, bytes, &why)) {
        ShowMessageBox(QStringLiteral("The examination could not be restored into \"%1\": %2.")
                           .arg(QDir::toNativeSeparators(path), why),
                       Mb::Ok | Mb::IconWarning, this);
        return;
    }
    // Reached only after the copy was written, so what opens is the restored file.
    m_app.OpenDocumentFile(path);
}

void CPatientsWnd::ShowFault(const RegisterFault& fault)
{
    m_pMessage->setText(fault.Message(m_client.Config()));
}

void CPatientsWnd::closeEvent(QCloseEvent* pEvent)
{
    // Saved here because WA_DeleteOnClose destroys the window after closing; the constructor reads
    // the same key.
    m_settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    QWidget::closeEvent(pEvent);
}

bool CPatientsWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Coming into the examinations from the keyboard, one is chosen: the current one, or the first.
    if (pWatched == m_pExams && pEvent->type() == QEvent::FocusIn && m_pExamProxy->rowCount() > 0
        && !m_pExams->selectionModel()->hasSelection()) {
        const QModelIndex current = m_pExams->currentIndex();
        m_pExams->selectRow(current.isValid() ? current.row() : 0);
    }
    // Down from the search field goes into the list of patients.
    if (pWatched == m_pSearch && pEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Down && m_pPatientProxy->rowCount() > 0) {
        // Returning true keeps the key from the search field. With no patients listed, Down goes
        // to the field as usual.
        m_pPatients->setFocus();
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
