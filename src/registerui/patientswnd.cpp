/*
 * Turns typing into a patient search, the chosen patient into a list of examinations, and the
 * chosen examinations into opening, restoring, comparing or a history. Each request to the client
 * returns a ticket, and the answer arrives later as a signal carrying it; an answer whose ticket
 * is not the one awaited is dropped, so a slow reply cannot overwrite a newer one. The lists'
 * selection drives the rest: a patient's selection asks for examinations, and an examination's
 * selection sets the buttons. m_exams mirrors the examination list, whose keys are indexes into
 * it.
 */
#include "registerui/patientswnd.h"

#include "document/examdocument.h"
#include "document/keldoc.h"

#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/showndate.h"
#include "register/examorder.h"
#include "register/registerstamp.h"
#include "registerui/examhistorydlg.h"
#include "registerui/historyview.h"
#include "registerui/patientshost.h"
#include "registerui/registerclient.h"
#include "registerui/registerlist.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CPatientsWnd", "Patients");
constexpr char kSearchLabel[] = QT_TRANSLATE_NOOP("CPatientsWnd", "&Search:");
constexpr char kSearchHint[] = QT_TRANSLATE_NOOP("CPatientsWnd", "Part of a name, family or number");
constexpr char kPatientsLabel[] = QT_TRANSLATE_NOOP("CPatientsWnd", "P&atients:");
constexpr char kExamsLabel[] = QT_TRANSLATE_NOOP("CPatientsWnd", "E&xaminations:");
constexpr char kGeometryKey[] = "Register/PatientsWindow";
// A pause in the typing before the register is asked.
constexpr int kTypingPauseMs = 50;

// The file as the system names it (bytes that are not UTF-8 kept).
QString FileOf(const ExamRow& row)
{
    return row.pathName.isEmpty() ? row.path : FileName::Decode(row.pathName);
}

QLabel* BuddyLabel(const char* text, QWidget* buddy, QWidget* parent)
{
    // A free function has no tr() of its own, so the context is given by name; it must be the one
    // the strings are marked with above, or their translations are not found.
    auto* label = new QLabel(QCoreApplication::translate("CPatientsWnd", text), parent);
    label->setBuddy(buddy);
    return label;
}

}

CPatientsWnd::CPatientsWnd(CPatientsHost& app, CRegisterClient& client, QWidget* pParent)
    : QWidget(pParent, Qt::Window)
    , m_app(app)
    , m_client(client)
    , m_settings(app.Settings())
{
    setWindowTitle(tr(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    // The widgets must exist before the connections below, which use m_pSearch.
    BuildLayout();
    m_typing.setSingleShot(true);
    m_typing.setInterval(kTypingPauseMs);
    connect(&m_typing, &QTimer::timeout, this, &CPatientsWnd::Search);
    // Each change starts the timer anew, so a burst of typing asks once: with keys at 0, 30 and 60
    // ms the search goes out at about 110 ms.
    connect(m_pSearch, &QLineEdit::textChanged, this, [this] { m_typing.start(); });
    connect(&client, &CRegisterClient::PatientsFound, this, &CPatientsWnd::OnPatientsFound);
    connect(&client, &CRegisterClient::ExaminationsFound, this, &CPatientsWnd::OnExaminationsFound);
    connect(&client, &CRegisterClient::DocumentFetched, this, &CPatientsWnd::OnDocumentFetched);
    // What was just saved shows at once, and a register that comes back is asked again.
    connect(&client, &CRegisterClient::Registered, this, &CPatientsWnd::Search);
    connect(&client, &CRegisterClient::Available, this, &CPatientsWnd::Search);
    // Without a stored geometry, as at the first use, the value is empty and restoreGeometry
    // fails, which gives the default size.
    if (!restoreGeometry(m_settings.value(QLatin1String(kGeometryKey)).toByteArray()))
        resize(760, 520);
    Search();
}

CPatientsWnd::~CPatientsWnd() = default;

void CPatientsWnd::BuildLists()
{
    m_pPatients = new CRegisterList(CRegisterList::Kind::Patients, tr("Patients"), this);
    connect(m_pPatients->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CPatientsWnd::OnPatientChosen);
    // m_pExams does not exist yet at this point; the lambda reads the member when a patient is
    // activated, by which time it is set.
    connect(m_pPatients, &QAbstractItemView::activated, this, [this] { m_pExams->setFocus(); });
    m_pExams = new CRegisterList(CRegisterList::Kind::Examinations, tr("Examinations"), this);
    m_pExams->installEventFilter(this);
    connect(m_pExams->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CPatientsWnd::UpdateButtons);
    // Enter or a double click opens the examination it is on.
    connect(m_pExams, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        // The activated row may be the current one without being selected. When it is already one
        // of two selected rows the selection stays as it is, and OnOpen then does nothing because
        // it wants exactly one.
        if (!m_pExams->selectionModel()->isRowSelected(index.row(), QModelIndex()))
            m_pExams->selectRow(index.row());
        OnOpen();
    });
}

void CPatientsWnd::BuildLayout()
{
    m_pSearch = new QLineEdit(this);
    m_pSearch->setPlaceholderText(tr(kSearchHint));
    m_pSearch->setClearButtonEnabled(true);
    m_pSearch->installEventFilter(this);
    m_pSearch->setAccessibleName(tr("Search"));
    // The lists come before the labels and the tab order, which need the pointers; the buttons
    // follow, and UpdateButtons runs last because it uses both the list and the buttons.
    BuildLists();
    m_pMessage = new QLabel(this);
    m_pMessage->setWordWrap(true);
    m_pMessage->setAccessibleName(tr("Register message"));
    m_pOpen = new QPushButton(tr("&Open"), this);
    m_pCompare = new QPushButton(tr("&Compare"), this);
    m_pHistory = new QPushButton(tr("&History..."), this);
    connect(m_pHistory, &QPushButton::clicked, this, &CPatientsWnd::OnHistory);
    auto* close = new QPushButton(tr("Close"), this);
    connect(m_pOpen, &QPushButton::clicked, this, &CPatientsWnd::OnOpen);
    connect(m_pCompare, &QPushButton::clicked, this, &CPatientsWnd::OnCompare);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* search = new QHBoxLayout;
    search->addWidget(BuddyLabel(kSearchLabel, m_pSearch, this));
    search->addWidget(m_pSearch, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pMessage, 1);
    // The buttons are of one type here only after the cast to QWidget, which lets them be added in
    // one loop together with the others; their order is the order on the screen.
    for (QWidget* button : {static_cast<QWidget*>(m_pOpen), static_cast<QWidget*>(m_pCompare),
                            static_cast<QWidget*>(m_pHistory), static_cast<QWidget*>(close)})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(BuddyLabel(kPatientsLabel, m_pPatients, this));
    // The stretch factors 3 and 2 share out the spare height: of 500 spare pixels about 300 go to
    // the patients and 200 to the examinations.
    layout->addWidget(m_pPatients, 3);
    layout->addWidget(BuddyLabel(kExamsLabel, m_pExams, this));
    layout->addWidget(m_pExams, 2);
    layout->addLayout(buttons);
    QWidget* const order[] = {m_pSearch, m_pPatients, m_pExams, m_pOpen, m_pCompare, m_pHistory, close};
    // Each step ties a widget to the one before it, so the seven entries make six pairs; a new
    // control needs its place in the array to be reached in the order seen.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    UpdateButtons();
}

void CPatientsWnd::Search()
{
    // With the register off no request goes out and the ticket stays as it was; the message line
    // says why the lists do not change.
    if (m_client.IsOff()) {
        m_pMessage->setText(RegisterFault{RegisterFault::Kind::Off, QString()}.Message(m_client.Config()));
        return;
    }
    // The search before, if not yet made, is cancelled; its answer, if it comes, is not for this window.
    m_nSearchTicket = m_client.SearchPatients(m_pSearch->text());
}

void CPatientsWnd::OnPatientsFound(int ticket, const std::vector<PatientRow>& rows, const RegisterFault& fault)
{
    // Every search replaces the ticket, so with searches 4 and 5 asked, the answer to 4 is dropped
    // even when it arrives last.
    if (ticket != m_nSearchTicket)
        return;
    // After a fault the list keeps the patients of the last good answer, and just the message line
    // changes.
    if (fault) {
        ShowFault(fault);
        return;
    }
    // Read before SetPatients, which replaces the rows that the choice belongs to.
    const QString chosen = ChosenPatient();
    m_pPatients->SetPatients(rows);
    if (rows.empty())
        m_pMessage->setText(tr("No patient matches \"%1\".").arg(m_pSearch->text()));
    else if (int(rows.size()) >= CRegisterClient::kMostPatients)
        m_pMessage->setText(
            tr("The first %1 patients are listed: type more to find others.").arg(ShownDate::Number(rows.size())));
    else
        m_pMessage->clear();
    // The patient chosen stays chosen when the search still finds them; else the first.
    m_pPatients->Choose(chosen);
    // With no rows there is no patient to choose, so the examinations of the patient shown before
    // are cleared by this direct call.
    if (rows.empty())
        OnPatientChosen();
}

QString CPatientsWnd::ChosenPatient() const
{
    // The list's key for a patient is the id that ListExaminations takes; an empty string stands
    // for no patient chosen.
    const QVariantList chosen = m_pPatients->Chosen();
    return chosen.isEmpty() ? QString() : chosen.first().toString();
}

void CPatientsWnd::OnPatientChosen()
{
    // The old examinations go at once, before the register answers, so that they do not stand
    // under another patient's name. The new ticket then makes a late answer for the previous
    // patient stale.
    const QString patient = ChosenPatient();
    m_exams.clear();
    m_pExams->Clear();
    UpdateButtons();
    if (!patient.isEmpty())
        m_nExamTicket = m_client.ListExaminations(patient);
}

void CPatientsWnd::OnExaminationsFound(int ticket, const std::vector<ExamRow>& rows, const RegisterFault& fault)
{
    if (ticket != m_nExamTicket)
        return;
    if (fault) {
        ShowFault(fault);
        return;
    }
    // Both are filled from the same rows in the same order: ChosenExaminations uses a list key as
    // an index into m_exams, so one must not change without the other.
    m_exams = rows;
    m_pExams->SetExaminations(rows);
    UpdateButtons();
}

std::vector<ExamRow> CPatientsWnd::ChosenExaminations() const
{
    std::vector<ExamRow> chosen;
    for (const QVariant& key : m_pExams->Chosen()) {
        const int i = key.toInt();
        // A key outside m_exams is passed over, so the result can be shorter than the selection;
        // callers check its size again instead of relying on the buttons.
        if (i >= 0 && i < int(m_exams.size()))
            chosen.push_back(m_exams[size_t(i)]);
    }
    // Earlier and later as the examinations happened, not as they were registered.
    std::sort(chosen.begin(), chosen.end(), [](const ExamRow& a, const ExamRow& b) {
        return ExamOrder::Key(a.identity.date, a.createdAt) < ExamOrder::Key(b.identity.date, b.createdAt);
    });
    return chosen;
}

void CPatientsWnd::UpdateButtons()
{
    // Open and History need exactly one examination and Compare exactly two; three or more
    // selected rows disable all three.
    const size_t chosen = m_pExams->selectionModel() ? m_pExams->selectionModel()->selectedRows().size() : 0;
    m_pOpen->setEnabled(chosen == 1);
    m_pCompare->setEnabled(chosen == 2);
    m_pHistory->setEnabled(chosen == 1);
}

void CPatientsWnd::OnOpen()
{
    const std::vector<ExamRow> chosen = ChosenExaminations();
    if (chosen.size() != 1)
        return;
    const ExamRow& row = chosen.front();
    // The file is read and hashed anew at each opening, because it may have changed or gone since
    // it was registered. Only a matching hash opens it directly; otherwise the user is asked
    // whether to take the register's copy.
    const QString file = FileOf(row);
    QByteArray bytes;
    const bool there = NativeFile::ReadWhole(file, bytes) == NativeFile::ReadResult::Read;
    if (there && ExamDocument::RegisterSha(bytes) == row.sha256) {
        m_app.OpenDocumentFile(file);
        return;
    }
    const QString question =
        tr("The file \"%1\" %2.\n\nRestore the register's copy of this examination (saved on %3 by %4, %5) "
           "into a file you choose, and open it?")
            .arg(QDir::toNativeSeparators(row.path),
                 there                         ? tr("has changed since the examination was registered")
                     : QFileInfo::exists(file) ? tr("cannot be read on this PC")
                                               : tr("is not there"),
                 row.host, row.savedBy, ShownDate::DateTime(row.savedAt));
    if (ShowMessageBox(question, Mb::YesNo | Mb::IconQuestion, this) == Mb::IdYes)
        m_nRestoreTicket = m_client.FetchDocument(row.id);
}

void CPatientsWnd::OnHistory()
{
    const std::vector<ExamRow> chosen = ChosenExaminations();
    if (chosen.size() == 1)
        (new CExamHistoryDlg(m_client, chosen.front(), this))->show();
}

void CPatientsWnd::OnCompare()
{
    const std::vector<ExamRow> chosen = ChosenExaminations();
    if (chosen.size() != 2)
        return;
    // Dropping the entries of an unfinished comparison also drops its answers, since their tickets
    // are no longer found.
    m_compare.clear();
    for (const ExamRow& row : chosen)
        m_compare[m_client.FetchDocument(row.id)] = {row, QByteArray()};
}

void CPatientsWnd::OnDocumentFetched(int ticket, const ExamRow& row, const QByteArray& bytes, const QByteArray& report,
                                     const RegisterFault& fault)
{
    // One signal serves both restoring and comparing, so the ticket decides: first the restore's,
    // then those in m_compare. Documents asked for elsewhere match neither and are passed over.
    if (ticket == m_nRestoreTicket) {
        // Zero stands for no restore awaited; it is set before the dialogs below, which let other
        // events run while they are open.
        m_nRestoreTicket = 0;
        if (fault)
            ShowMessageBox(fault.Message(m_client.Config()), Mb::Ok | Mb::IconWarning, this);
        else
            Restore(row, bytes, report);
        return;
    }
    const auto it = m_compare.find(ticket);
    if (it == m_compare.end())
        return;
    if (fault) {
        // Cleared before the message is shown: the other document's answer then finds no entry, so
        // two failures give one message.
        m_compare.clear();
        ShowMessageBox(fault.Message(m_client.Config()), Mb::Ok | Mb::IconWarning, this);
        return;
    }
    it->second.second = bytes;
    // Empty bytes mark a document that has not come yet, so the first of the two answers ends here
    // and the second goes on.
    for (const auto& [t, fetched] : m_compare) {
        if (fetched.second.isEmpty())
            return;
    }
    // Both are here, the earlier first (the tickets follow the list's order).
    const auto& earlier = m_compare.begin()->second;
    const auto& later = std::next(m_compare.begin())->second;
    CHistoryView::Show(earlier.first, earlier.second, later.first, later.second, parentWidget());
    m_compare.clear();
}

void CPatientsWnd::Restore(const ExamRow& row, const QByteArray& bytes, const QByteArray& report)
{
    const QFileInfo original(FileOf(row));
    // Beside the original when this PC reaches its folder, else where the last document was.
    const QString folder = original.absoluteDir().exists() ? original.absolutePath() : m_app.DocumentFolder();
    const QString path = m_app.PromptSaveName(QDir(folder).filePath(original.fileName()));
    if (path.isEmpty())
        return;
    // The document and the report registered with it, both or neither.
    std::vector<std::pair<QString, QByteArray>> files{{path, bytes}};
    // Null means that no report was registered; an empty report is not null and is written as an
    // empty file.
    if (!report.isNull())
        files.emplace_back(CKelDoc::ReportPathOf(path), report);
    QString why;
    // A result of zero or more is a failure, explained in why; a negative one means that the files
    // were replaced.
    if (NativeFile::ReplaceAll(files, &why) >= 0) {
        ShowMessageBox(
            tr("The examination could not be restored into \"%1\": %2.").arg(QDir::toNativeSeparators(path), why),
            Mb::Ok | Mb::IconWarning, this);
        return;
    }
    // The event is made after the files are in place, so a cancelled or failed restore leaves
    // none. It names the examination by id and needs no documentSha; Record fills in the time and
    // the program's version.
    PendingAudit restored;
    restored.event.kind = AuditEvent::Kind::Restored;
    restored.event.examinationId = row.id;
    restored.event.version = row.version;
    restored.event.sha256 = RegisterStamp::Sha256(bytes);
    restored.event.target = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    m_client.Record(restored);
    m_app.OpenDocumentFile(path);
}

void CPatientsWnd::ShowFault(const RegisterFault& fault)
{
    m_pMessage->setText(fault.Message(m_client.Config()));
}

void CPatientsWnd::closeEvent(QCloseEvent* pEvent)
{
    // Saved at closing under the key that the constructor restores from.
    m_settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
    QWidget::closeEvent(pEvent);
}

bool CPatientsWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Coming into the examinations from the keyboard, one is chosen: the current one, or the first.
    if (pWatched == m_pExams && pEvent->type() == QEvent::FocusIn && m_pExams->Count() > 0
        && !m_pExams->selectionModel()->hasSelection()) {
        // The current row can be valid while nothing is selected; it is preferred to row 0 so that
        // the user returns to where they were.
        const QModelIndex current = m_pExams->currentIndex();
        m_pExams->selectRow(current.isValid() ? current.row() : 0);
    }
    // Down from the search field goes into the list of patients.
    if (pWatched == m_pSearch && pEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Down && m_pPatients->Count() > 0) {
        m_pPatients->setFocus();
        // The key is consumed here, so the search field does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}
