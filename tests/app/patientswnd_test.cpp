// The Patients window, the history side by side, the folder import and the register's dialog, as a person uses them.
#include "hosttool.h"
#include "registerappfixture.h"

#include "app/mainfrm.h"
#include "app/resource.h"
#include "archive/archive.h"
#include "document/examdocument.h"
#include "pages/pta2.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "register/registerstore.h"
#include "registerui/folderimport.h"
#include "registerui/historyview.h"
#include "registerui/importprogress.h"
#include "registerui/patientswnd.h"
#include "registerui/registerclient.h"
#include "registerui/registerdlg.h"
#include "registerui/registerlist.h"
#include "registerui/thresholdshift.h"
#include "report/report.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimeZone>

namespace {

// Runs the application through its own menu commands and windows, then checks what reaches the
// lists, the PDF, the settings file and the command line's output. SaveThreeExaminations fills the
// register by ordinary saves, OpenPatients types a search and waits for its result, and
// ChooseExaminations selects rows for the Open and Compare buttons. They are called in that order,
// because the search can only find what has been registered. The import tests without a window
// work on a register connection of their own or on a separate process, and the plain tests at the
// end check sorting and threshold arithmetic alone.
class PatientsTest : public RegisterAppTest {
protected:
    // Three examinations of two patients, each saved as a file of its own.
    void SaveThreeExaminations()
    {
        // Ali is saved between Maryam's two examinations, so the register holds a patient whom the
        // searches for Maryam must leave out. Her right ear goes from 20 to 35 dB, which gives the
        // averages, the grades and the +15 shift checked later.
        StartWithFile();
        TypePatient("Maryam", "Rahimi", "1201", "2023/05/01");
        SetRightThresholds(20);
        SaveAs(PathOf("/maryam 2023.kel"));
        TypePatient("Ali", "Karimi", "7", "2024/01/10");
        SaveAs(PathOf("/ali.kel"));
        TypePatient("Maryam", "Rahimi", "1201", "2024/05/01");
        SetRightThresholds(35);
        SaveAs(PathOf("/maryam 2024.kel"));
        // Saving and registering are waited for separately: the files exist once SaveAs has
        // returned, but the tests read the register, so all three entries must have arrived first.
        ASSERT_TRUE(WaitForRegistered(3));
    }

    // The typed text must match exactly one patient with exactly two examinations, or the wait
    // below fails. ASSERT macros need a function returning void, so a missing window is recorded
    // with EXPECT and returned as null, and callers stop on that themselves.
    CPatientsWnd* OpenPatients(const QString& typed)
    {
        Frame().OnCommand(ID_FILE_PATIENTS);
        auto* window = Frame().findChild<CPatientsWnd*>();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        QTest::keyClicks(window->SearchField(), typed);
        // Both lists are polled together: one patient row alone would not show that this patient's
        // examinations have been loaded too. On a timeout the failure is recorded and the window
        // is still returned.
        EXPECT_TRUE(WaitFor([&] {
            return window->PatientList()->model()->rowCount() == 1
                && window->ExaminationList()->model()->rowCount() == 2;
        }));
        return window;
    }

    // Rows are positions in the list as it is sorted now, not in the order of registration. The
    // earlier selection is cleared first, because Select only adds to it. The order of the numbers
    // is the order of selecting, so {1, 0} picks the lower row first.
    void ChooseExaminations(CPatientsWnd* window, std::initializer_list<int> rows)
    {
        QTableView* list = window->ExaminationList();
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

// Gives the name a screen reader would speak. A widget without an accessible interface gives an
// empty string, so the comparison fails with a readable message instead of following a null
// pointer.
QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(PatientsTest, FindsAPatientByPartOfTheNameAndOpensTheOlderExamination)
{
    SaveThreeExaminations();
    CPatientsWnd* window = OpenPatients("RAH"); // part of the family, in another case
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(AccessibleName(window->SearchField()), "Search");
    EXPECT_EQ(AccessibleName(window->PatientList()), "Patients");
    // Column 1 holds the family name and column 4 the number of examinations, which is 2 because
    // Ali's is not counted here.
    EXPECT_EQ(window->PatientList()->model()->index(0, 1).data().toString(), "Rahimi");
    EXPECT_EQ(window->PatientList()->model()->index(0, 4).data().toString(), "2");
    // Oldest first; the first row is the 2023 examination.
    EXPECT_EQ(window->ExaminationList()->model()->index(0, 0).data().toString(), "2023/05/01");
    // Each examination's figures: the right ear's average and grade, none for the left ear without thresholds.
    const QAbstractItemModel* exams = window->ExaminationList()->model();
    // Each row lists the date, the right and left averages, then the right and left grades, read
    // from columns 0, 2, 3, 4 and 5. Right thresholds of 20 average to 20 and grade as Mild; 35
    // grades as Moderate. The left figures must be empty, not zero.
    const QStringList figures[] = {{"2023/05/01", "20", "", "Mild", ""}, {"2024/05/01", "35", "", "Moderate", ""}};
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(QStringList({exams->index(row, 0).data().toString(), exams->index(row, 2).data().toString(),
                               exams->index(row, 3).data().toString(), exams->index(row, 4).data().toString(),
                               exams->index(row, 5).data().toString()}),
                  figures[row]);
    }
    // The grade sorts by its ear's average, not by its name.
    window->ExaminationList()->sortByColumn(4, Qt::DescendingOrder);
    EXPECT_EQ(exams->index(0, 4).data().toString(), "Moderate");
    // The grade sort has put the 2024 examination on top. Sorting by date again makes row 0 the
    // 2023 one, which the next steps select and open.
    window->ExaminationList()->sortByColumn(0, Qt::AscendingOrder);
    ChooseExaminations(window, {0});
    ASSERT_TRUE(window->OpenButton()->isEnabled());
    // A comparison takes two examinations, so with one row selected only Open is enabled.
    EXPECT_FALSE(window->CompareButton()->isEnabled());
    window->OpenButton()->click();
    EXPECT_EQ(App().Document().GetPathName(), PathOf("/maryam 2023.kel"));
}

TEST_F(PatientsTest, ComparesTwoAudiogramsAndSavesTheComparisonAsPdf)
{
    SaveThreeExaminations();
    CPatientsWnd* window = OpenPatients("maryam");
    ASSERT_NE(window, nullptr);
    // The later examination is selected first. The page must still call 2023 the earlier one, so
    // the roles cannot come from the order of selection.
    ChooseExaminations(window, {1, 0});
    ASSERT_TRUE(window->CompareButton()->isEnabled());
    window->CompareButton()->click();
    CHistoryView* history = nullptr;
    // The history view is looked up repeatedly until it exists, and the pointer is kept by the
    // same expression that tests it.
    ASSERT_TRUE(WaitFor([&] { return (history = Frame().findChild<CHistoryView*>()) != nullptr; }));
    // Stands in for the file dialog by answering with a path in the test's folder, so it must be
    // set before OnSavePdf asks.
    history->m_pdfPrompt = [this](const QString&) { return PathOf("/history.pdf"); };
    ASSERT_TRUE(history->OnSavePdf());
    // The trailing dash sends the text to standard output, and -layout keeps words that stand on
    // one line of the page together, so whole phrases can be searched for.
    const HostTool::Outcome text = HostTool::Run("pdftotext", {"-layout", PathOf("/history.pdf"), "-"});
    ASSERT_TRUE(text.finished);
    const QString page = text.out;
    EXPECT_TRUE(page.contains("Hearing history: Maryam Rahimi, No. 1201")) << page.toStdString();
    EXPECT_TRUE(page.contains("Earlier, dotted: 2023/05/01"));
    EXPECT_TRUE(page.contains("Later, solid: 2024/05/01"));
    EXPECT_TRUE(page.contains("+15*")); // 20 to 35 dB on the right ear, marked
}

// The later examination, saved first and dated in the Solar Hijri calendar
// (1405/01/20 is 2026-04-09), is the patient's last one and the later of
// the two compared: they were taken in the order they were registered.
TEST_F(PatientsTest, TheLastAndTheLaterExaminationAreByTheDayTypedInEitherCalendar)
{
    // The order of registration and the order of the days disagree here. Sorting the dates as text
    // would fail as well, since "1405" comes before "2026" although its day is the later one.
    StartWithFile();
    TypePatient("Maryam", "Rahimi", "1201", "1405/01/20");
    SetRightThresholds(35);
    SaveAs(PathOf("/maryam 1405.kel"));
    TypePatient("Maryam", "Rahimi", "1201", "2026/01/15");
    SetRightThresholds(20);
    SaveAs(PathOf("/maryam 2026.kel"));
    ASSERT_TRUE(WaitForRegistered(2));
    CPatientsWnd* window = OpenPatients("maryam");
    ASSERT_NE(window, nullptr);
    // Column 3 is the patient's last examination, shown as it was typed and not converted.
    EXPECT_EQ(window->PatientList()->model()->index(0, 3).data().toString(), "1405/01/20");
    EXPECT_EQ(window->ExaminationList()->model()->index(0, 0).data().toString(), "2026/01/15");
    ChooseExaminations(window, {1, 0});
    window->CompareButton()->click();
    CHistoryView* history = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (history = Frame().findChild<CHistoryView*>()) != nullptr; }));
    history->m_pdfPrompt = [this](const QString&) { return PathOf("/history.pdf"); };
    ASSERT_TRUE(history->OnSavePdf());
    const HostTool::Outcome text = HostTool::Run("pdftotext", {"-layout", PathOf("/history.pdf"), "-"});
    ASSERT_TRUE(text.finished);
    const QString page = text.out;
    EXPECT_TRUE(page.contains("Earlier, dotted: 2026/01/15")) << page.toStdString();
    EXPECT_TRUE(page.contains("Later, solid: 1405/01/20"));
    // The shift is 35 minus 20. Taking the examinations the wrong way round would give -15.
    EXPECT_TRUE(page.contains("+15*")); // 20 to 35 dB on the right ear
}

TEST_F(PatientsTest, RestoresTheRegistersCopyOfAFileThatIsGone)
{
    // The report written for the first examination is registered with it.
    ArchiveWriter report;
    report.WriteString("Mild sensorineural loss on the right; review in six months.");
    WriteBytes(CReport::kFile, report.Bytes());
    SaveThreeExaminations();
    // The bytes are read before the files are deleted, as they are the measure for the restored
    // copy.
    const QByteArray saved = ReadBytes("/maryam 2023.kel");
    // Saving has put the report beside the examination under the same base name, so the register
    // had both to copy.
    ASSERT_EQ(ReadBytes("/maryam 2023.kelreport"), report.Bytes());
    // With the examination and its report both gone from the disk, the restored files can only
    // come from the register.
    ASSERT_TRUE(QFile::remove(PathOf("/maryam 2023.kel")));
    ASSERT_TRUE(QFile::remove(PathOf("/maryam 2023.kelreport")));
    CPatientsWnd* window = OpenPatients("rahimi");
    ASSERT_NE(window, nullptr);
    ChooseExaminations(window, {0});
    MessageCapture capture;
    // Both answers are set before the click: Yes for the question whether to restore, and the path
    // for the file to restore to. The click would otherwise meet a question without an answer.
    capture.SetAnswer(Mb::IdYes);
    m_strAnswer = PathOf("/restored.kel");
    window->OpenButton()->click();
    ASSERT_EQ(capture.Texts().size(), 1);
    EXPECT_TRUE(capture.Texts()[0].contains("is not there")) << capture.Texts()[0].toStdString();
    ASSERT_TRUE(WaitFor([&] { return App().Document().GetPathName() == PathOf("/restored.kel"); }));
    // Restoring must give back the same bytes, for the report as well as for the examination.
    EXPECT_EQ(ReadBytes("/restored.kel"), saved);
    EXPECT_EQ(ReadBytes("/restored.kelreport"), report.Bytes());
}

TEST_F(PatientsTest, ImportsAFolderFromTheMenuAndFromTheCommandLine)
{
    const QString folder = PathOf("/clinic");
    // The subfolder shows that the import goes below the chosen folder, and the name ending in
    // .KEL that the case of the extension does not matter.
    QDir().mkpath(folder + "/2024");
    ASSERT_TRUE(QFile::copy(DataFile("golden.kel"), folder + "/golden.kel"));
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), folder + "/2024/patient.KEL"));
    // The same content under a second name is what counts as already in the register, so a copy is
    // known by its content and not by its path.
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), folder + "/2024/copy of patient.kel"));
    QFile golden(DataFile("golden.kel"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    WriteBytes("/clinic/broken.kel", golden.read(100)); // cut short
    // A plain text file with the right extension must be refused, while notes.txt below is not
    // even counted.
    WriteBytes("/clinic/notes.kel", "Call Sara Karimi back on Monday.\n");
    WriteBytes("/clinic/notes.txt", "not an examination");

    StartWithFile();
    MessageCapture capture;
    m_strAnswer = folder;
    Frame().OnCommand(ID_FILE_IMPORT_REGISTER);
    ASSERT_TRUE(WaitFor([&] { return !capture.Texts().isEmpty(); }));
    const QString summary = capture.Texts()[0];
    // The five .kel files add up: golden.kel and one patient file are registered, the other
    // patient file is already there, and broken.kel and notes.kel are refused.
    EXPECT_TRUE(summary.contains("Registered: 2. Already in the register: 1. Refused: 2.")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("broken.kel: it is damaged or it is not a Kel document")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("notes.kel: it ")) << summary.toStdString();
    Quit();

    // The same folder from the command line, without a display: all of it is there already.
    QProcess kel;
    // The child process gets its settings and data folders inside the test's directory, through
    // the XDG variables or LOCALAPPDATA, so it never touches the register of whoever runs the
    // test. Without DISPLAY and a chosen Qt platform it has to manage with no screen.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    env.remove("KEL_REGISTER");
    env.insert("XDG_CONFIG_HOME", PathOf("/config"));
    env.insert("XDG_DATA_HOME", PathOf("/data"));
    env.insert("LOCALAPPDATA", PathOf("/data"));
    kel.setProcessEnvironment(env);
    // The first run starts from an empty register and repeats the menu's figures. The second finds
    // the same three good files already there: 2 + 1 becomes 0 + 3, and the refused stay 2.
    for (const char* expected :
         {"registered 2, already in the register 1, refused 2", "registered 0, already in the register 3, refused 2"}) {
        kel.start(KEL_PROGRAM, {"--register", folder});
        ASSERT_TRUE(kel.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(kel.readAllStandardError());
        // One refused file is enough for exit code 1, even when the others were registered. A
        // script can therefore tell an incomplete import from a complete one.
        EXPECT_EQ(kel.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(expected)) << err.toStdString();
        EXPECT_TRUE(err.contains("broken.kel: it is damaged or it is not a Kel document")) << err.toStdString();
    }
    // The words arrive as separate arguments and in different case, and both must match the one
    // patient.
    kel.start(KEL_PROGRAM, {"--patients", "sara", "KARIMI"});
    ASSERT_TRUE(kel.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(kel.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // There are two records for the three good files, because the copy added none. In each record
    // the name is the second field and the file's path the last.
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        ASSERT_EQ(fields.size(), 5);
        EXPECT_EQ(fields[1], "Sara Karimi");
        EXPECT_TRUE(fields[4].startsWith(folder)) << fields[4].toStdString();
    }
    // A search that finds nobody ends with exit code 1, so it can be told from one with results.
    kel.start(KEL_PROGRAM, {"--patients", "nobody"});
    ASSERT_TRUE(kel.waitForFinished(60000));
    EXPECT_EQ(kel.exitCode(), 1);
}

// A file far larger than any examination (a document with a long tail) is
// refused by name without being read whole; the others are registered.
TEST_F(PatientsTest, AnImportRefusesAFileLargerThanAnyDocumentByName)
{
    const QString folder = PathOf("/clinic");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), folder + "/patient.kel"));
    {
        // The inner block closes the file before the import reads it. Its beginning is a whole
        // valid document, and resize then lengthens it to one byte over the limit, the smallest
        // size that must be refused.
        QFile tail(folder + "/tailed.kel");
        ASSERT_TRUE(tail.open(QIODevice::WriteOnly));
        tail.write(ReadBytes("/clinic/patient.kel") + "another");
        ASSERT_TRUE(tail.resize(ExamDocument::kMostDocumentBytes + 1));
    }
    auto connection = std::make_unique<RegisterConnection>(FileConfig(), "large import");
    // Open returns something that counts as true when it fails, so ASSERT_FALSE means that the
    // register is open.
    ASSERT_FALSE(connection->Open());
    RegisterStore store(*connection);
    QStringList refused;
    // The first callback of Run reports progress and the second receives each refused file with
    // its reason. Collecting file and reason in one string lets the check below cover both.
    const ImportSummary summary = FolderImport::Run(
        store, FolderImport::DocumentsBelow({folder}, [](const QString&, const QString&) {}), {},
        [](int, int, const QString&) {},
        [&](const QString& file, const QString& why) { refused << file + ": " + why; });
    EXPECT_EQ(summary.registered, 1);
    EXPECT_EQ(summary.refused, 1);
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0], folder + "/tailed.kel: it is larger than 16 MiB, more than any examination holds");
}

// A file name is outside text: a line break and tabs in it forged a second
// result line, an escape sequence in it reached the terminal.
TEST_F(PatientsTest, EveryPatientsLineIsOneRecordWhateverTheFileIsNamed)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows allows no control character in a file name: no name can forge a line";
#endif
    const QString folder = PathOf("/clinic");
    QDir().mkpath(folder);
    // Printed raw, this name would end the record at the line break and go on with a made-up one
    // that has its own tabs and fields. The escape sequence at its end clears a terminal's screen.
    const QString forged = "sara\nKarimi\tSara\tP-1\t2020-01-01\tforged\x1b[2J.kel";
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), folder + "/" + forged));
    QProcess kel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("KEL_REGISTER");
    env.insert("XDG_CONFIG_HOME", PathOf("/config"));
    env.insert("XDG_DATA_HOME", PathOf("/data"));
    env.insert("LOCALAPPDATA", PathOf("/data"));
    kel.setProcessEnvironment(env);
    kel.start(KEL_PROGRAM, {"--register", folder});
    ASSERT_TRUE(kel.waitForFinished(60000));
    // Nothing was refused, so the exit code is 0: the odd name is no reason to turn the file away.
    ASSERT_EQ(kel.exitCode(), 0) << kel.readAllStandardError().toStdString();
    kel.start(KEL_PROGRAM, {"--patients", "sara"});
    ASSERT_TRUE(kel.waitForFinished(60000));
    const QByteArray out = kel.readAllStandardOutput();
    EXPECT_FALSE(out.contains('\x1b'));
    const QList<QByteArray> lines = out.split('\n');
    // Splitting at line breaks leaves an empty piece after the last one, so a single record gives
    // two pieces. A raw line break in the name would give three.
    ASSERT_EQ(lines.size(), 2) << out.toStdString(); // one record, then the end of its line
    const QList<QByteArray> fields = lines[0].split('\t');
    ASSERT_EQ(fields.size(), 5) << lines[0].toStdString();
    // Control characters are written out as a backslash and their code, so the line break becomes
    // the two characters \n and the escape character becomes \x1b. The name stays recognisable and
    // the record keeps its five fields.
    EXPECT_TRUE(fields[4].endsWith("/sara\\nKarimi\\tSara\\tP-1\\t2020-01-01\\tforged\\x1b[2J.kel"))
        << fields[4].toStdString();
}

TEST_F(PatientsTest, ACancelledImportStopsBeforeTheNextBatch)
{
    const QString folder = PathOf("/clinic");
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), folder + "/patient.kel"));
    auto connection = std::make_unique<RegisterConnection>(FileConfig(), "cancelled import");
    ASSERT_FALSE(connection->Open());
    RegisterStore store(*connection);
    // The flag is already set when Run starts, so the one good file in the folder must be neither
    // registered nor counted, and no progress reported.
    const std::atomic<bool> cancelled = true;
    int progress = 0;
    const ImportSummary summary = FolderImport::Run(
        store, FolderImport::DocumentsBelow({folder}, [](const QString&, const QString&) {}), {},
        [&](int, int, const QString&) { ++progress; }, [](const QString&, const QString&) {}, &cancelled);
    EXPECT_TRUE(summary.bCancelled);
    EXPECT_EQ(summary.registered + summary.alreadyThere + summary.refused, 0);
    EXPECT_EQ(progress, 0);
    // The text for the user has to say that the import was cancelled, since three zeros alone
    // would look like an empty folder.
    EXPECT_TRUE(CImportProgress::Summary(summary, {}, QString()).contains("cancelled"));
}

TEST_F(PatientsTest, TheRegisterDialogChoosesTheClinicsServerAndStoresNoPassword)
{
    StartWithFile();
    // The steps are prepared before the command, because the dialog is modal and OnCommand does
    // not return until it closes. Runs being 1 afterwards proves that the dialog did open and that
    // the checks inside were made.
    ModalScript script;
    script.Then([](QDialog& dialog) {
        auto* choice = qobject_cast<CRegisterDlg*>(&dialog);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(AccessibleName(choice->HostField()), "Host");
        choice->EngineButton(RegisterConfig::Engine::Server)->click();
        choice->HostField()->setText("db.clinic");
        choice->PortField()->setValue(5433);
        choice->DatabaseField()->setText("kel");
        choice->UserField()->setText("sara");
        choice->EncryptedField()->setChecked(true);
        choice->CaFileField()->setText("/etc/kel/clinic-ca.crt");
        dialog.accept();
    });
    Frame().OnCommand(ID_OPTION_REGISTER);
    EXPECT_EQ(script.Runs(), 1);
    const RegisterConfig now = App().Register().Config();
    EXPECT_EQ(now.engine, RegisterConfig::Engine::Server);
    EXPECT_EQ(now.host, "db.clinic");
    EXPECT_EQ(now.port, 5433);
    EXPECT_TRUE(now.bEncrypted);
    EXPECT_EQ(now.caFile, "/etc/kel/clinic-ca.crt");
    // Settings may still be held in memory, so sync writes them out before the file is read
    // directly.
    App().Settings().sync();
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray text = settings.readAll();
    EXPECT_TRUE(text.contains("Host=db.clinic"));
    // Leaving out the first letter finds both "Password" and "password" as a key or a part of one.
    EXPECT_FALSE(text.contains("assword"));
}

// Examinations sort by the day they were, a Solar Hijri date read as the day
// it is: "1405/01/20" (2026-04-09) comes after "2026-01-15", whatever order
// they were registered in. The date stays as typed.
TEST(RegisterList, ExaminationsSortByTheirDayInEitherCalendar)
{
    CRegisterList list(CRegisterList::Kind::Examinations, QStringLiteral("Examinations"), nullptr);
    std::vector<ExamRow> rows(3);
    // The third date is 1404/01/01 in Persian digits, which is 2025-03-21, so digits of either
    // script must be understood.
    const char* typed[] = {"1405/01/20", "2026-01-15", "\u06F1\u06F4\u06F0\u06F4/\u06F0\u06F1/\u06F0\u06F1"};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].identity.date = QString::fromUtf8(typed[i]);
        // The creation times are one minute apart in the order of the array, exactly the reverse
        // of the order expected, so a list sorted by registration would fail.
        rows[i].createdAt = QDateTime(QDate(2026, 5, 1), QTime(10, int(i)), Qt::UTC);
    }
    list.SetExaminations(rows);
    QStringList shown;
    for (int r = 0; r < list.Count(); ++r)
        shown << list.model()->index(r, 0).data().toString();
    EXPECT_EQ(shown, QStringList({QString::fromUtf8(typed[2]), "2026-01-15", "1405/01/20"}));
    // The last row is 1405/01/20, and its tooltip gives the same day in the Gregorian calendar.
    EXPECT_EQ(list.model()->index(2, 0).data(Qt::ToolTipRole).toString(), "2026-04-09");
}

TEST(ThresholdShift, LaterMinusEarlierWithTenDecibelsMarked)
{
    CPTA2 earlier(nullptr, QString());
    CPTA2 later(nullptr, QString());
    // The sign tells the direction, and a change is marked from 10 dB either way: +15 and -10 are,
    // +5 is not. No response on one side gives NR instead of a difference, and an unmeasured side
    // gives an empty text. Neither is marked.
    const struct {
        int before, after;         // 1000: not measured
        int codeBefore, codeAfter; // 20 and more: no response
        const char* text;
        bool marked;
    } cases[] = {
        {20, 35, 0, 0, "+15", true}, {30, 20, 0, 0, "-10", true},  {20, 25, 0, 0, "+5", false},
        {40, 40, 0, 0, "0", false},  {90, 95, 20, 0, "NR", false}, {1000, 30, 0, 0, "", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each case takes one frequency of the left ear, with the level in row 0 and the response
        // code in row 1. The frequencies after the sixth are left as the pages start out.
        earlier.m_nLeftAC[0][i] = cases[i].before;
        earlier.m_nLeftAC[1][i] = cases[i].codeBefore;
        later.m_nLeftAC[0][i] = cases[i].after;
        later.m_nLeftAC[1][i] = cases[i].codeAfter;
    }
    const std::vector<ThresholdShift> shifts = ThresholdShifts(earlier, later, false);
    // One shift is expected for each of the 11 frequencies, measured or not. The size is asserted
    // because the checks below index up to 10.
    ASSERT_EQ(shifts.size(), 11u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shifts[i].Text(), cases[i].text);
        EXPECT_EQ(shifts[i].marked, cases[i].marked);
    }
    EXPECT_EQ(ThresholdShift::LevelText(90, true), "90NR");
    EXPECT_EQ(shifts[10].Text(), ""); // nothing measured at 8 kHz
}

}
