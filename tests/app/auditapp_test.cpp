// The audit trail as the windows fill it: each action on an examination leaves its event, one the register cannot take yet is written when it can, and File > Patients... and Option > Register... show what the trail holds.
#include "registerappfixture.h"

#include "app/hospitallink.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/resource.h"
#include "mllppeer.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "register/auditanchors.h"
#include "register/audittrail.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "registerui/backuppanel.h"
#include "registerui/conflictdlg.h"
#include "registerui/examhistorydlg.h"
#include "registerui/patientswnd.h"
#include "registerui/registerclient.h"
#include "registerui/registerdlg.h"
#include "registerui/registerlist.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

// Trail and TrailOf give copies of the rows as they stood at one reading, so a test that needs
// later events has to read again.
class AuditAppTest : public RegisterAppTest {
protected:
    std::vector<AuditRow> Trail()
    {
        // Every call takes a new look at the register, which is what lets a wait call this
        // repeatedly and see rows written in between. A failed read is a non-fatal failure: the
        // test goes on with whatever rows were filled in.
        auto look = Look(FileConfig());
        std::vector<AuditRow> rows;
        AuditChain::Mark head;
        EXPECT_TRUE(AuditTrail(*look).ReadAll(rows, head));
        return rows;
    }
    // Waits until the trail holds so many rows, and gives them.
    std::vector<AuditRow> TrailOf(size_t count)
    {
        std::vector<AuditRow> rows;
        // The result of the wait is dropped, so on a time-out fewer rows than asked for come back,
        // and more can come because the test is ">=". Callers therefore check the exact size
        // before they index into the rows.
        WaitFor([&] { return (rows = Trail()).size() >= count; });
        return rows;
    }
    // An export through its file dialog, the name typed as a person would.
    void Export(int command, const QString& file)
    {
        // The script has to be set up before the command runs, because OnCommand does not return
        // until the file dialog is closed. The name goes into the dialog's own line edit, found by
        // Qt's object name for it, and not through m_strAnswer.
        ModalScript script;
        script.Then([&](QDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(PathOf(file));
            dialog.accept();
        });
        // A fatal assertion leaves just this helper; the calling test carries on and fails later,
        // where the exported file or its event is looked for.
        ASSERT_TRUE(Frame().OnCommand(command));
    }
};

// Saved and exported files are recorded with the platform's separators, while the paths of
// registered and opened documents are expected as the test gave them. The two differ on Windows;
// elsewhere this changes nothing.
QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

TEST_F(AuditAppTest, EachActionLeavesItsEventAndTheHistoryShowsThem)
{
    StartWithFile();
    TypePatient("Maryam", "Rahimi", "1201", "2024/05/01");
    SaveAs(PathOf("/maryam.kel"));
    ASSERT_TRUE(WaitForRegistered(1));
    // The hash is taken from the file on disk, so the trail is held to the bytes really saved. The
    // same value is expected for the copy opened below.
    const QString documentSha = RegisterStamp::Sha256(ReadBytes("/maryam.kel"));
    ASSERT_TRUE(View().OnFilePrintDirect(PathOf("/maryam.pdf")));
    Export(ID_FILE_EXPORT_FHIR, "/maryam.json");
    Export(ID_FILE_EXPORT_CSV, "/maryam.csv");
    // A copy of the file is the same examination, found by its bytes.
    ASSERT_TRUE(QFile::copy(PathOf("/maryam.kel"), PathOf("/copy.kel")));
    ASSERT_TRUE(App().OpenDocumentFile(PathOf("/copy.kel")));

    // One entry for each action above, in the order they were done, since row i of the trail is
    // compared with entry i. A new action in the test needs its entry at the same place. The PDF
    // and the exports are hashed from the files they left on disk.
    const struct {
        AuditEvent::Kind kind;
        QString target;
        QString detail;
        QString sha256; // of the bytes involved
    } expected[] = {
        {AuditEvent::Kind::Registered, PathOf("/maryam.kel"), "", documentSha},
        {AuditEvent::Kind::SavedPdf, Native(PathOf("/maryam.pdf")), "Hearing Evaluation, Large",
         RegisterStamp::Sha256(ReadBytes("/maryam.pdf"))},
        {AuditEvent::Kind::Exported, Native(PathOf("/maryam.json")), "FHIR",
         RegisterStamp::Sha256(ReadBytes("/maryam.json"))},
        {AuditEvent::Kind::Exported, Native(PathOf("/maryam.csv")), "CSV",
         RegisterStamp::Sha256(ReadBytes("/maryam.csv"))},
        {AuditEvent::Kind::Opened, PathOf("/copy.kel"), "", documentSha},
    };
    const std::vector<AuditRow> rows = TrailOf(std::size(expected));
    // Catches both a time-out in TrailOf and a surplus row, either of which would put the
    // comparison below out of step.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(AuditWords::KindWord(expected[i].kind));
        const AuditEvent& e = rows[i].event;
        EXPECT_EQ(e.kind, expected[i].kind);
        // The id is given by the register and not known beforehand, so the first row's serves as
        // the reference. The last row is the telling one: the copy has another path and still has
        // to carry the same id.
        EXPECT_EQ(e.examinationId, rows[0].event.examinationId);
        EXPECT_EQ(e.version, 1);
        EXPECT_EQ(e.target, expected[i].target);
        EXPECT_EQ(e.detail, expected[i].detail);
        EXPECT_EQ(e.sha256, expected[i].sha256);
        EXPECT_EQ(e.osUser + '@' + e.host, RegisterStamp::UserAtHost());
    }
    // Every row this PC wrote left its mark outside the register: the last one is the trail's end.
    const std::vector<AuditChain::Mark> anchors = AuditAnchors::Read(PathOf("/data/audit-anchors"), FileConfig());
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(anchors.empty());
    EXPECT_EQ(anchors.back().seq, rows.back().seq);
    EXPECT_EQ(anchors.back().hash, rows.back().hash);

    // File > Patients..., the examination, History...: the same events, who and when.
    Frame().OnCommand(ID_FILE_PATIENTS);
    auto* window = Frame().findChild<CPatientsWnd*>();
    ASSERT_NE(window, nullptr);
    // Typed in lower case although the patient was entered as "Rahimi"; the list still has to come
    // to one row.
    QTest::keyClicks(window->SearchField(), "rahimi");
    ASSERT_TRUE(WaitFor([&] { return window->ExaminationList()->model()->rowCount() == 1; }));
    QTableView* exams = window->ExaminationList();
    exams->selectionModel()->select(exams->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // click() does nothing on a disabled button, so without this check a selection that was not
    // noticed would show up only as a missing dialog below.
    ASSERT_TRUE(window->HistoryButton()->isEnabled());
    window->HistoryButton()->click();
    CExamHistoryDlg* history = window->findChild<CExamHistoryDlg*>();
    ASSERT_NE(history, nullptr);
    // The dialog is there as soon as the click returns, but its lines may come later, hence the
    // wait for all five before they are read.
    ASSERT_TRUE(WaitFor([&] { return history->Lines()->topLevelItemCount() == int(std::size(expected)); }));
    // What a line says is the event's wording followed by its detail in brackets, if it has one:
    // Exported with detail "FHIR" reads "Exported (FHIR)", while Opened, whose detail is empty,
    // stands alone.
    const QStringList whats = {"Version saved", "Saved as PDF (Hearing Evaluation, Large)", "Exported (FHIR)",
                               "Exported (CSV)", "Opened"};
    for (int i = 0; i < whats.size(); ++i) {
        // Column 0 holds the time, which can only be checked for being there, column 1 the user
        // and host, column 2 what was done and column 4 the target.
        const QTreeWidgetItem* line = history->Lines()->topLevelItem(i);
        EXPECT_EQ(line->text(2), whats[i]);
        EXPECT_EQ(line->text(1), RegisterStamp::UserAtHost());
        EXPECT_FALSE(line->text(0).isEmpty());
    }
    EXPECT_EQ(history->Lines()->topLevelItem(1)->text(4), Native(PathOf("/maryam.pdf")));
}

// Gives the first row of that kind, or null when there is none. The pointer leads into the
// caller's vector, so it is good only until that vector is assigned again or destroyed.
const AuditRow* Find(const std::vector<AuditRow>& rows, AuditEvent::Kind kind)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const AuditRow& r) { return r.event.kind == kind; });
    return it == rows.end() ? nullptr : &*it;
}

// Another PC saved the examination meanwhile and the user answered; later
// the file is gone and the register's copy is restored into another.
TEST_F(AuditAppTest, AnAnsweredConflictAndARestoreLeaveTheirEvents)
{
    StartWithFile();
    TypePatient("Reza", "Moradi", "42", "2024/01/01");
    SaveAs(PathOf("/reza.kel"));
    ASSERT_TRUE(WaitForRegistered(1));
    auto otherPc = Look(FileConfig());
    const ExamRow opened = Examinations(*otherPc).at(0);
    // The identity is taken from the registered row so that this counts as the same examination.
    // The document need not be a readable one: its bytes merely have to differ from ours and match
    // their hash.
    ExamEntry theirs;
    theirs.identity = opened.identity;
    theirs.document = "the other PC's examination";
    theirs.sha256 = RegisterStamp::Sha256(theirs.document);
    theirs.host = "pc-two";
    theirs.savedBy = "nurse@pc-two";
    theirs.savedAt = QDateTime::currentDateTimeUtc();
    // The update names version 1 as the one it builds on and so becomes version 2. The program
    // still builds on version 1, which makes its next save a conflict.
    ASSERT_EQ(RegisterStore(*otherPc).Update(theirs, {opened.id, 1}).result, RegisterOutcome::Result::Registered);
    {
        ModalScript script;
        script.Then(
            [&](QDialog& dialog) { qobject_cast<CConflictDlg*>(&dialog)->Button(ConflictChoice::Replace)->click(); });
        // The changed date gives the document new content to save. The script above must already
        // be waiting, as the conflict dialog comes up in answer to this save.
        TypePatient("Reza", "Moradi", "42", "2024/01/02");
        Save();
        ASSERT_TRUE(WaitFor([&] { return script.Runs() == 1; }));
        ASSERT_TRUE(WaitForRegistered(2));
    }
    // Read before the file is removed: these bytes are what the restored copy and the hash in its
    // event are compared with.
    const QByteArray saved = ReadBytes("/reza.kel");
    ASSERT_TRUE(QFile::remove(PathOf("/reza.kel")));
    Frame().OnCommand(ID_FILE_PATIENTS);
    auto* window = Frame().findChild<CPatientsWnd*>();
    ASSERT_NE(window, nullptr);
    QTest::keyClicks(window->SearchField(), "moradi");
    ASSERT_TRUE(WaitFor([&] { return window->ExaminationList()->model()->rowCount() == 1; }));
    QTableView* exams = window->ExaminationList();
    exams->selectionModel()->select(exams->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    MessageCapture capture;
    // Both answers are needed before the Open button is clicked: Yes for the message box, and the
    // name under which the file dialog lets the copy be written.
    capture.SetAnswer(Mb::IdYes);
    m_strAnswer = PathOf("/restored.kel");
    window->OpenButton()->click();
    ASSERT_TRUE(WaitFor([&] { return App().Document().GetPathName() == PathOf("/restored.kel"); }));
    ASSERT_EQ(ReadBytes("/restored.kel"), saved);

    std::vector<AuditRow> rows;
    // Both events have to be in the same reading, because the checks below use the rows of the
    // last poll and compare the places of the two.
    ASSERT_TRUE(WaitFor([&] {
        rows = Trail();
        return Find(rows, AuditEvent::Kind::Restored) && Find(rows, AuditEvent::Kind::Opened);
    }));
    const AuditRow* answered = Find(rows, AuditEvent::Kind::ConflictAnswered);
    ASSERT_NE(answered, nullptr);
    // The version the user was shown: the other PC's.
    EXPECT_EQ(answered->event.examinationId, opened.id);
    EXPECT_EQ(answered->event.version, 2);
    EXPECT_EQ(answered->event.detail, "replace");
    EXPECT_EQ(answered->event.target, PathOf("/reza.kel"));
    const AuditRow* restored = Find(rows, AuditEvent::Kind::Restored);
    EXPECT_EQ(restored->event.examinationId, opened.id);
    // Version 1 was the first save, 2 the other PC's, and 3 the save that replaced it, which is
    // the one restored.
    EXPECT_EQ(restored->event.version, 3);
    EXPECT_EQ(restored->event.sha256, RegisterStamp::Sha256(saved));
    EXPECT_EQ(restored->event.target, Native(PathOf("/restored.kel")));
    // The copy is written first and then opened as a document, and the trail keeps that order.
    EXPECT_LT(restored->seq, Find(rows, AuditEvent::Kind::Opened)->seq);
}

// Saved and sent after the save: once the hospital's receiver acknowledged
// the result, the trail says to whom it went and which message it was.
TEST_F(AuditAppTest, AResultTheHospitalAcknowledgedIsRecordedAsSent)
{
    StartWithFile();
    // The receiver comes first because the settings below need the port it listens on.
    TestReceiver receiver;
    Hl7::LinkSettings settings = App().Hospital().Settings();
    settings.endpoint.host = QStringLiteral("127.0.0.1");
    settings.endpoint.port = receiver.Port();
    settings.withForm = false;
    settings.sendAfterSave = true;
    // Set before the save, since sendAfterSave makes the save itself start the sending; no send
    // command is given in this test.
    App().Hospital().SetSettings(settings);
    TypePatient("Sara", "Karimi", "5", "2024/03/01");
    SaveAs(PathOf("/sara.kel"));
    std::vector<AuditRow> rows;
    // Each poll assigns rows anew, so when the wait succeeds they are the reading in which the
    // Sent row was found and can be searched again below.
    ASSERT_TRUE(WaitFor([&] { return Find(rows = Trail(), AuditEvent::Kind::Sent) != nullptr; }));
    ASSERT_EQ(receiver.Received().size(), 1);
    const AuditEvent& sent = Find(rows, AuditEvent::Kind::Sent)->event;
    EXPECT_EQ(sent.examinationId, Find(rows, AuditEvent::Kind::Registered)->event.examinationId);
    EXPECT_EQ(sent.version, 1);
    EXPECT_EQ(sent.target, settings.endpoint.Url());
    // The detail holds what the receiver lists as received, and the hash covers the message's
    // bytes as they arrived, so the row can be matched with the message at the other end.
    EXPECT_EQ(sent.detail, receiver.Received()[0]);
    EXPECT_EQ(sent.sha256, RegisterStamp::Sha256(receiver.Messages()[0]));
}

// The register cannot take an export's event: it waits in the user's data
// folder past the end of the run, and the next run writes it, naming the
// examination the save kept beside it became.
TEST_F(AuditAppTest, AnEventTheRegisterCouldNotTakeIsWrittenAtTheNextStart)
{
    // A file that is no SQLite database stands where the register belongs, so the save and the
    // export succeed on disk while their register entries fail.
    WriteBytes("/register.sqlite", "These are not the register's bytes.");
    MessageCapture capture;
    StartWithFile();
    TypePatient("Ali", "Karimi", "7", "2024/06/01");
    SaveAs(PathOf("/ali.kel"));
    ASSERT_TRUE(WaitForFailed(1));
    Export(ID_FILE_EXPORT_CSV, "/ali.csv");
    const QDir kept(PathOf("/data/pending/audit"));
    ASSERT_TRUE(WaitFor([&] { return kept.entryList(QDir::Files).size() == 1; }));
    Quit();
    // Ending the program neither drops the waiting event nor adds a second one.
    EXPECT_EQ(kept.entryList(QDir::Files).size(), 1);

    // With the unusable file out of the way, the next start can create a register in its place.
    ASSERT_TRUE(QFile::remove(PathOf("/register.sqlite")));
    StartWithFile();
    ASSERT_TRUE(WaitForRegistered(1));
    const std::vector<AuditRow> rows = TrailOf(2);
    // The kept save has to be registered before the kept event is written: the export's row needs
    // an examination id, and that exists only from the registration on.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].event.kind, AuditEvent::Kind::Registered);
    EXPECT_EQ(rows[1].event.kind, AuditEvent::Kind::Exported);
    EXPECT_EQ(rows[1].event.examinationId, rows[0].event.examinationId);
    EXPECT_EQ(rows[1].event.target, Native(PathOf("/ali.csv")));
    // Waited for, so that the row may show in the trail before its file is gone.
    EXPECT_TRUE(WaitFor([&] { return kept.entryList(QDir::Files).isEmpty(); }));
}

// Option > Register... says that no backup was made, makes one into the
// file chosen and checks it; the status bar reminded of it at the start.
TEST_F(AuditAppTest, TheRegisterDialogMakesAVerifiedBackupAndShowsItsTime)
{
    StartWithFile();
    ASSERT_TRUE(WaitFor([&] { return Frame().StatusBar()->currentMessage().contains("no verified backup"); }))
        << Frame().StatusBar()->currentMessage().toStdString();
    TypePatient("Omid", "Nazari", "9", "2024/02/01");
    SaveAs(PathOf("/omid.kel"));
    ASSERT_TRUE(WaitForRegistered(1));

    m_strAnswer = PathOf("/clinic.kelbackup");
    // Kept outside the script because the panel belongs to the dialog; the texts are compared once
    // the dialog has closed.
    QString before, after;
    ModalScript script;
    script.Then([&](QDialog& dialog) {
        auto* panel = dialog.findChild<CBackupPanel*>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(WaitFor([&] { return panel->LastBackupLine()->text().startsWith("Last backup:"); }));
        before = panel->LastBackupLine()->text();
        panel->BackupButton()->click();
        // An enabled button alone proves nothing, as it was enabled before the click too; the
        // changed line shows that the backup has been recorded.
        EXPECT_TRUE(
            WaitFor([&] { return panel->BackupButton()->isEnabled() && panel->LastBackupLine()->text() != before; }));
        after = panel->LastBackupLine()->text();
        // Closing the dialog is what lets OnCommand below return.
        dialog.reject();
    });
    Frame().OnCommand(ID_OPTION_REGISTER);
    EXPECT_EQ(before, "Last backup: never. Last verified backup: never.");
    // The line said "never" twice, for the backup and for the verified one. Neither may remain, so
    // a backup that was made but not checked would fail here.
    EXPECT_FALSE(after.contains("never")) << after.toStdString();
    ASSERT_TRUE(QFile::exists(PathOf("/clinic.kelbackup")));
    // Row 0 is the save's registration. The single click on the button accounts for the other two:
    // the backup made, then the check of it.
    const std::vector<AuditRow> rows = TrailOf(3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].event.kind, AuditEvent::Kind::BackedUp);
    EXPECT_EQ(rows[2].event.kind, AuditEvent::Kind::BackupVerified);
    EXPECT_EQ(rows[2].event.target, Native(PathOf("/clinic.kelbackup")));
    EXPECT_EQ(rows[2].event.sha256, RegisterStamp::Sha256(ReadBytes("/clinic.kelbackup")));
}

}
