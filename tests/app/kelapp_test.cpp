// Starting from the command line, and the document commands as the user runs them: New, Open, Save, Save As, recent files, a dropped file.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/tabctrl.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

namespace {

using KelAppTest = AppTest;

// Start gives no value when the program goes on running and an exit code when the run is already
// over, so has_value() must be false here.
TEST_F(KelAppTest, StartingWithADocumentOpensItBeforeTheFirstGreeting)
{
    ASSERT_FALSE(Start({DataFile("golden.kel")}).has_value());
    EXPECT_EQ(Frame().windowTitle(), "golden.kel - Kel");
    // Equality with the start-up frames shows that the document adds no second greeting. Both
    // sides are turned to hex so that a mismatch prints readable bytes.
    EXPECT_EQ(Wire().toHex(' '), StartupFrames().toHex(' '));
    EXPECT_EQ(View().Tab().GetItemCount(), 9);
    EXPECT_FALSE(ReadBytes("/casehistory.tmp").isEmpty());
    EXPECT_EQ(App().RecentFiles().At(0), DataFile("golden.kel"));
}

// golden.kel comes from tests/app/data/make_golden_kel.py, an independent writer of the format.
TEST_F(KelAppTest, SaveNewAndTheRecentFilesCarryAnotherWritersDocumentByteForByte)
{
    Start({DataFile("golden.kel")});
    // m_strAnswer is the path the file dialog gives back, so it must be set before the command
    // that asks.
    m_strAnswer = PathOf("/copy.kel");
    Frame().OnCommand(57604);
    // New gives the title "Untitled" but adds no recent entry, so copy.kel stays first. It also
    // empties the state files, so again.kel can match only if the recent-file command below really
    // loads copy.kel.
    Frame().OnCommand(57600);
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Kel");
    EXPECT_EQ(App().RecentFiles().At(0), PathOf("/copy.kel"));
    Frame().OnCommand(57616);
    m_strAnswer = PathOf("/again.kel");
    Frame().OnCommand(57604);
    QFile golden(DataFile("golden.kel"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The documents are compared inside EXPECT_TRUE, which keeps a failure from printing more than
    // 70000 bytes.
    EXPECT_TRUE(ReadBytes("/copy.kel") == golden.readAll());
    EXPECT_TRUE(ReadBytes("/again.kel") == ReadBytes("/copy.kel"));
}

TEST_F(KelAppTest, ADocumentThatCannotBeOpenedAtStartEndsTheProgramWithoutTouchingTheInstrument)
{
    MessageCapture messages;
    EXPECT_EQ(Start({PathOf("/absent.kel")}), 1);
    EXPECT_EQ(messages.Texts().size(), 1);
    Quit();
    // Looked at after Quit, so a goodbye sent while closing would show up here too.
    EXPECT_TRUE(Wire().isEmpty());
}

// A print reads nothing from the instrument: it is not greeted, only told goodbye as every run ends.
TEST_F(KelAppTest, ThePrintSwitchesOpenPrintAndEndWithoutGreetingTheInstrument)
{
    const struct {
        QStringList args;
        int exitCode;
    } switches[] = {{{"/pt", DataFile("golden.kel"), PathOf("/page.pdf")}, 0},
                    {{"/pt", DataFile("golden.kel"), "No Such Printer"}, 1}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.args.last().toStdString());
        // Drops the goodbye of the previous pass; otherwise the second switch would be compared
        // with two sets of shutdown frames.
        Instrument().ClearReceived();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Start(s.args), s.exitCode);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(Frame().isVisible());
        // The goodbye is already on the wire when Start returns, before Quit runs.
        EXPECT_EQ(Wire().toHex(' '), ShutdownFrames().toHex(' '));
        Quit();
    }
    EXPECT_TRUE(QFile::exists(PathOf("/page.pdf")));
}

TEST_F(KelAppTest, TheAutomationSwitchesEndAtOnceWithoutAWindow)
{
    EXPECT_EQ(Start({"/Embedding"}), 0);
    // Unlike a print, which builds the frame and keeps it hidden, this switch leaves no main
    // window at all.
    EXPECT_EQ(App().GetMainWnd(), nullptr);
    EXPECT_TRUE(Wire().isEmpty());
}

TEST_F(KelAppTest, TheFirstSaveAsksForANameProposingTheTitleWithTheExtension)
{
    Start();
    m_strAnswer = PathOf("/Sara.kel");
    EXPECT_TRUE(Frame().OnCommand(57603));
    EXPECT_EQ(m_strProposed, PathOf("/Untitled.kel"));
    EXPECT_FALSE(ReadBytes("/Sara.kel").isEmpty());
    EXPECT_EQ(Frame().windowTitle(), "Sara.kel - Kel");

    // Later saves write to the same file without asking; Save As asks again.
    m_strProposed.clear();
    // With the first file gone, the check below can pass only if the second Save writes it anew.
    QFile::remove(PathOf("/Sara.kel"));
    Frame().OnCommand(57603);
    EXPECT_TRUE(m_strProposed.isEmpty());
    EXPECT_FALSE(ReadBytes("/Sara.kel").isEmpty());
    m_strAnswer.clear(); // cancelled
    Frame().OnCommand(57604);
    EXPECT_EQ(m_strProposed, PathOf("/Sara.kel"));
    EXPECT_EQ(Frame().windowTitle(), "Sara.kel - Kel");
}

// Save and Save As propose the patient's family and name, as typed on the
// shown page, in the folder the last document was opened from or saved in,
// also after a restart; without a name, the document's.
TEST_F(KelAppTest, SavingProposesThePatientsNameInTheLastDocumentsFolder)
{
    ASSERT_TRUE(QDir(Dir()).mkdir("exams"));
    Start();
    // 1066 holds the name and 1067 the family on the page shown at start. Both pointers serve the
    // whole table below, so nothing before Quit may destroy that page.
    auto* name = qobject_cast<QLineEdit*>(FindControl(View().ShownPage()->GetWindow(), 1066));
    auto* family = qobject_cast<QLineEdit*>(FindControl(View().ShownPage()->GetWindow(), 1067));
    ASSERT_TRUE(name && family);
    name->setText("Sara");
    family->setText("Karimi");
    m_strAnswer = PathOf("/exams/Karimi Sara.kel");
    EXPECT_TRUE(Frame().OnCommand(57603)); // Save
    // The proposal is still in the working directory, because exams becomes the last folder only
    // once this save has gone there.
    EXPECT_EQ(m_strProposed, PathOf("/Karimi Sara.kel"));
    EXPECT_FALSE(ReadBytes("/exams/Karimi Sara.kel").isEmpty());

    // Family comes first, then a blank and the name; with only "Ahmadi" there is no stray blank,
    // and the slash of "A/B" becomes a hyphen.
    const struct {
        const char* name;
        const char* family;
        const char* proposed;
    } cases[] = {
        {"علی", "رضایی", "/exams/رضایی علی.kel"},
        {"", "Ahmadi", "/exams/Ahmadi.kel"},
        {"A/B", "", "/exams/A-B.kel"},      // what a file name cannot hold
        {"", "", "/exams/Karimi Sara.kel"}, // no name: the document's own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        name->setText(QString::fromUtf8(c.name));
        family->setText(QString::fromUtf8(c.family));
        // Each cancelled Save As leaves the document named Karimi Sara.kel, which the row without
        // a name relies on.
        m_strAnswer.clear();      // cancelled
        Frame().OnCommand(57604); // Save As
        EXPECT_EQ(m_strProposed, PathOf(QString::fromUtf8(c.proposed)));
    }
    Quit();

    // The next run: a new examination, saved where the last one was.
    Start();
    // A start keeps the last run's state files; this later New empties them. With no patient name
    // the proposal falls back on "Untitled", while the folder is remembered across the restart.
    Frame().OnCommand(57600); // New
    m_strAnswer.clear();
    Frame().OnCommand(57603);
    EXPECT_EQ(m_strProposed, PathOf("/exams/Untitled.kel"));
}

TEST_F(KelAppTest, OpeningADamagedDocumentLeavesTitleGreetingAndRecentFilesAlone)
{
    Start();
    // The length byte announces five characters and only two follow, so reading fails inside the
    // first string.
    WriteBytes("/damaged.kel", Hex("05 41 42"));
    // Clears the start's greeting, so that any byte found later comes from the failed open.
    Instrument().ClearReceived();
    m_strAnswer = PathOf("/damaged.kel");
    MessageCapture messages;
    Frame().OnCommand(57601);
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Kel");
    EXPECT_TRUE(Wire().isEmpty());
    EXPECT_EQ(App().RecentFiles().GetCount(), 0);
}

TEST_F(KelAppTest, TheRecentFileListKeepsSixEntriesInTheSettingsAndOpensThem)
{
    Start();
    // Seven saves are one more than the list holds: p7 ends first, p2 last, and p1 drops out.
    for (int i = 1; i <= 7; ++i) {
        m_strAnswer = PathOf(QStringLiteral("/p%1.kel").arg(i));
        Frame().OnCommand(57604);
    }
    ASSERT_EQ(App().RecentFiles().GetCount(), 6);
    EXPECT_EQ(App().RecentFiles().At(0), PathOf("/p7.kel"));
    EXPECT_EQ(App().RecentFiles().At(5), PathOf("/p2.kel"));
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    // The stored names count from 1, so File1 is At(0) and File6 would be At(5).
    EXPECT_EQ(settings.value("Recent File List/File1").toString(), PathOf("/p7.kel"));
    EXPECT_FALSE(settings.contains("Recent File List/File7"));

    Instrument().ClearReceived();
    EXPECT_TRUE(Frame().OnCommand(57616 + 5)); // the sixth entry
    EXPECT_EQ(Frame().windowTitle(), "p2.kel - Kel");
    EXPECT_TRUE(Wire().isEmpty()); // the instrument was greeted at start
    // Opening an entry moves it to the front: p2 goes from index 5 to 0.
    EXPECT_EQ(App().RecentFiles().At(0), PathOf("/p2.kel"));
    // 57616 to 57621 serve the six entries; 57622 would be a seventh.
    EXPECT_FALSE(Frame().IsCommandEnabled(57622));
}

TEST_F(KelAppTest, ARecentFileThatNoLongerOpensLeavesTheList)
{
    Start();
    m_strAnswer = PathOf("/gone.kel");
    Frame().OnCommand(57604);
    QFile::remove(PathOf("/gone.kel"));
    // New moves the document off gone.kel but leaves its entry in the list, so the next command
    // has to open the deleted file.
    Frame().OnCommand(57600);
    MessageCapture messages;
    Frame().OnCommand(57616);
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(App().RecentFiles().GetCount(), 0);
    // With the list empty, even the first recent-file command is disabled.
    EXPECT_FALSE(Frame().IsCommandEnabled(57616));
}

TEST_F(KelAppTest, AFileDroppedOnTheWindowOpensAsTheDocument)
{
    Start();
    QMimeData web;
    // A web address names no local file, so the window refuses it when the drag enters, before any
    // drop.
    web.setUrls({QUrl("https://example.org/a.kel")});
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData files;
    // The first of several files is the one opened; other.kel is never created, and the drop does
    // not depend on it.
    files.setUrls({QUrl::fromLocalFile(DataFile("golden.kel")), QUrl::fromLocalFile(PathOf("/other.kel"))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns only after the window has handled the event, so the result can be read at
    // once. The event only points to the mime data, which must outlive it.
    QApplication::sendEvent(&Frame(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    EXPECT_EQ(Frame().windowTitle(), "golden.kel - Kel");
}

}
