// The tuning-fork tests form: its grid, the result dialogs' words, and the file written at every change.
#include "pagecases.h"
#include "pagewindowfixture.h"

#include "pages/primarttest.h"
#include "pages/resultdialog.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Keeps one page for each test and compares three things: what the window shows (Shown), what the
// file holds (Stored) and what a filled page would write (FilledFile).
class PrimaryTestForm : public PageWindowTest {
protected:
    CPrimaryTest& Page(const QString& dir = QString())
    {
        // The page is made at the first call, and only that call's folder counts. A test that
        // wants another folder names it first; Shown and Press then get the same page without
        // naming it.
        if (!m_page)
            m_page = std::make_unique<CPrimaryTest>(nullptr, dir.isEmpty() ? Dir() : dir);
        return *m_page;
    }
    static const PageCase& Case()
    {
        for (const PageCase& c : PageCases()) {
            if (c.file == CPrimaryTest::kStateFile)
                return c;
        }
        throw std::logic_error("no tuning-fork page case");
    }
    // The file of a page whose every text is filled, then changed as asked.
    QByteArray FilledFile(const std::function<void(CPrimaryTest&)>& change = {})
    {
        // A folder of its own, so that making the expected bytes never touches the file under
        // test.
        const QString other = Dir() + "/expected";
        QDir().mkpath(other);
        CPrimaryTest page(nullptr, other);
        Case().fill(page);
        // Runs after the fill, so a change can add to a filled text; an empty function is skipped.
        if (change)
            change(page);
        EXPECT_TRUE(page.SaveState());
        QFile file(other + CPrimaryTest::kStateFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the file holds for one control.
    QString Stored(int id)
    {
        // A new page for each call, so the answer comes from the file and not from what the shown
        // page has in memory. The id must be one of the page's stored texts, as the pointer is not
        // checked.
        CPrimaryTest page(nullptr, Dir());
        page.LoadState();
        return *page.TextOf(id);
    }
    QString Shown(int id) { return GetDlgItemText(Page().GetWindow(), id); }
    // The click opens the dialog and returns when it has closed, so a script that is to answer it
    // must exist before this call.
    void Press(int buttonId) { qobject_cast<QAbstractButton*>(Control(Page(), buttonId))->click(); }

    // Destroyed before the base class's m_tab, in which its window was created.
    std::unique_ptr<CPrimaryTest> m_page;
};

const ForkCell& CellOf(int buttonId)
{
    for (const ForkCell& cell : CPrimaryTest::Cells()) {
        if (cell.nButtonId == buttonId)
            return cell;
    }
    // An id that is in no cell ends the test here instead of giving it a wrong cell.
    throw std::logic_error("no such button");
}

TEST_F(PrimaryTestForm, TheGridOfButtonsAndResultsStandsAtItsPlaces)
{
    Show(Page());
    // The places below are dialog units of the page's own template, turned into pixels only for
    // the comparison.
    const DialogUnits units = DialogUnits::ForTemplate(Page().Template());
    EXPECT_EQ(Page().GetWindow()->size(), units.ToPixels(629, 358));
    // Rows of Rinne, Bing, Schwabach, ABC and Weber; the columns of each ear.
    const int buttonRows[] = {21, 59, 98, 136, 181};
    const int resultRows[] = {35, 73, 112, 151, 195};
    // One row for each value of the cell's ear: right, left, and in the middle of the form the
    // Weber forks, which belong to no ear. Four tests with two ears and five forks make 40 cells,
    // and Weber's five make 45.
    const int columns[3][5] = {{42, 76, 109, 143, 177}, {306, 340, 374, 408, 442}, {176, 210, 244, 278, 312}};
    const char* forks[] = {"128", "256", "512", "1024", "2048"};
    QSet<QString> names;
    ASSERT_EQ(CPrimaryTest::Cells().size(), 45u);
    for (const ForkCell& cell : CPrimaryTest::Cells()) {
        SCOPED_TRACE(cell.nButtonId);
        // The enum values are the indexes, so the order of Ear and ForkTest must stay that of
        // these tables.
        const int x = columns[int(cell.ear)][cell.nFreq];
        auto* button = qobject_cast<QAbstractButton*>(Control(Page(), cell.nButtonId));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), units.ToPixels(x, buttonRows[int(cell.test)], 33, 12));
        EXPECT_EQ(button->text(), forks[cell.nFreq]);
        auto* result = qobject_cast<QLabel*>(Control(Page(), cell.nResultId));
        ASSERT_NE(result, nullptr);
        // The result stands one unit inside its button on both sides: a button at 42 ends at 75,
        // its label goes from 43 to 74.
        EXPECT_EQ(result->geometry(), units.ToPixels(x + 1, resultRows[int(cell.test)], 31, 8));
        EXPECT_TRUE(result->alignment() & Qt::AlignHCenter);
        names << button->accessibleName() << result->accessibleName();
    }
    // The set drops duplicates, so two controls with the same name would leave fewer than 45 + 45.
    EXPECT_EQ(names.size(), 90); // a screen reader tells every button and result apart
    EXPECT_EQ(Control(Page(), CPrimaryTest::Cells()[0].nButtonId)->accessibleName().right(11), ": no result");
    EXPECT_EQ(Control(Page(), 1227)->geometry(), units.ToPixels(9, 217, 231, 42));
    EXPECT_EQ(Control(Page(), 1228)->geometry(), units.ToPixels(251, 217, 232, 42));
    EXPECT_EQ(Control(Page(), 1227)->accessibleName(), "Additional comments for Right ear");
    EXPECT_EQ(Control(Page(), 1228)->accessibleName(), "Additional comments for Left ear");
    QStringList titles;
    for (const QGroupBox* box : Page().GetWindow()->findChildren<QGroupBox*>())
        titles << box->title();
    // Only asks that these titles are there; other group boxes do not fail the test.
    for (const char* title :
         {"RIGHT EAR", "LEFT EAR", "Rinne", "Bing", "Schawbach", "Absolute Bone Conduction  (ABC)", "Webber"})
        EXPECT_TRUE(titles.contains(title)) << title;
}

TEST_F(PrimaryTestForm, EachDialogOpensWithNothingChosenAndOffersItsButtons)
{
    Show(Page());
    struct Expected {
        int button;
        const char* caption;
        QStringList radios;
    };
    const Expected dialogs[] = {
        {1056, "Result", {"Positive", "Negative", "False"}},      // Rinne
        {1081, "Result", {"Positive", "Negative", "False"}},      // Bing
        {1063, "Primary Test", {"Prolix", "Brife", "Equal"}},     // Schwabach
        {1066, "Primary Test", {"Prolix", "Brife", "Equal"}},     // ABC
        {1092, "Webber", {"Right", "Left", "Mid Line", "False"}}, // Weber
    };
    for (const Expected& e : dialogs) {
        ModalScript script;
        QStringList radios;
        // Starts as true, so the test fails if the function below never runs.
        bool anyChecked = true;
        script.Then([&](QDialog& dialog) {
            anyChecked = false;
            for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
                radios << radio->text();
                anyChecked |= radio->isChecked();
            }
            // Without an end to the dialog the Press below would not return.
            dialog.reject();
        });
        Press(e.button);
        EXPECT_EQ(script.Captions(), QStringList{e.caption});
        EXPECT_EQ(radios, e.radios);
        EXPECT_FALSE(anyChecked);
    }
}

// A cell's result chosen, then its button pressed again: the dialog shows the
// result; OK (or Enter) keeps it, Cancel and Escape change nothing.
TEST_F(PrimaryTestForm, ADialogOpenedAgainShowsTheResultItEdits)
{
    Show(Page());
    // The word is what the cell stores, which can differ from the button's label: choice 2 stores
    // "equal" for "Equal" at 1066 and "Midline" for "Mid Line" at 1091. The dialog must find its
    // button again from that word.
    const struct {
        const char* what;
        int button;
        int choice;
        const char* word;
    } cells[] = {
        {"Rinne", 1056, 1, "Negative"}, {"Bing", 1081, 0, "Positive"}, {"Schwabach", 1063, 1, "Brife"},
        {"ABC", 1066, 2, "equal"},      {"Weber", 1092, 0, "Right"},   {"Weber, another fork", 1091, 2, "Midline"},
    };
    const auto checkedIndex = [](QDialog& dialog) {
        const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
        for (int i = 0; i < radios.size(); ++i) {
            if (radios[i]->isChecked())
                return i;
        }
        return -1;
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        const int resultId = CellOf(c.button).nResultId;
        {
            // The inner block ends this script before the endings below make their own.
            ModalScript script;
            script.Answer(c.choice, Mb::IdOk);
            Press(c.button);
        }
        ASSERT_EQ(Shown(resultId), c.word);
        const struct {
            const char* how;
            std::function<void(QDialog&)> end;
        } endings[] = {
            {"OK", [](QDialog& dialog) { dialog.accept(); }},
            {"Enter", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); }},
            {"Cancel", [](QDialog& dialog) { dialog.reject(); }},
            {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        };
        for (const auto& ending : endings) {
            SCOPED_TRACE(ending.how);
            // Neither an index nor the -1 of "nothing checked", so a function that never ran is
            // told from a dialog without a choice.
            int shown = -2;
            ModalScript script;
            script.Then([&](QDialog& dialog) {
                shown = checkedIndex(dialog);
                ending.end(dialog);
                // If the key did not close the dialog, this does, and the test fails on its checks
                // instead of hanging.
                if (dialog.isVisible())
                    dialog.reject();
            });
            Press(c.button);
            EXPECT_EQ(shown, c.choice);
            EXPECT_EQ(Shown(resultId), c.word);
            EXPECT_EQ(Stored(resultId), c.word);
        }
        // Clear takes the result back out of its cell, and only that cell's.
        const QString other = Stored(CellOf(1066).nResultId);
        ModalScript script;
        script.Then([](QDialog& dialog) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(FindControl(&dialog, CResultDialog::kClearId)),
                              Qt::LeftButton);
        });
        Press(c.button);
        EXPECT_EQ(Shown(resultId), "");
        EXPECT_EQ(Stored(resultId), "");
        // The cell 1066 has itself just been cleared when its turn comes, so there is no other
        // cell to compare.
        if (c.button != 1066) {
            EXPECT_EQ(Stored(CellOf(1066).nResultId), other);
        }
    }
}

// All 45 cells, every button of their dialogs.
TEST_F(PrimaryTestForm, EveryCellStoresTheWordOfTheButtonChosen)
{
    Show(Page());
    const QStringList sign = {"Positive", "Negative", "False"};
    const QStringList duration = {"Prolix", "Brife", "Equal"};
    const QStringList weber = {"Right", "Left", "Midline", "False"}; // "Mid Line" on the dialog
    for (const ForkCell& cell : CPrimaryTest::Cells()) {
        SCOPED_TRACE(cell.nButtonId);
        // Weber has four choices, Rinne and Bing the signs, and what is left, Schwabach and ABC,
        // the durations.
        QStringList words = cell.test == ForkTest::Weber                  ? weber
            : cell.test == ForkTest::Rinne || cell.test == ForkTest::Bing ? sign
                                                                          : duration;
        // This one cell stores its third word in small letters; the other duration cells store
        // "Equal".
        if (cell.nButtonId == 1066) // ABC, right ear, 128 Hz
            words[2] = "equal";
        // Each choice replaces the one before it in the same cell: 40 cells with three words and 5
        // with four make 140 dialogs.
        for (int i = 0; i < words.size(); ++i) {
            ModalScript script;
            script.Answer(i, Mb::IdOk);
            Press(cell.nButtonId);
            EXPECT_EQ(Shown(cell.nResultId), words[i]);
            EXPECT_EQ(Stored(cell.nResultId), words[i]);
            // The button Tab reaches says the result too.
            EXPECT_TRUE(Control(Page(), cell.nButtonId)->accessibleName().endsWith(": " + words[i]));
        }
    }
}

// A text no button gives (written by another program) opens with no button
// chosen; OK without a choice keeps it, as it keeps every other cell.
TEST_F(PrimaryTestForm, OkWithoutAChoiceKeepsWhatTheCellHolds)
{
    // Written before the page is shown, so that its first paint loads it.
    WriteBytes(CPrimaryTest::kStateFile, FilledFile());
    Show(Page());
    const QString held = Shown(1094);
    // With an empty cell the test could not tell a kept text from a lost one.
    ASSERT_FALSE(held.isEmpty());
    ModalScript script;
    // -1 presses OK with no button chosen.
    script.Answer(-1, Mb::IdOk);
    Press(1009); // Bing, right ear, 512 Hz
    EXPECT_EQ(Shown(1094), held);
    // Compares the whole file, so a change to any other cell would show as well.
    EXPECT_EQ(ReadBytes(CPrimaryTest::kStateFile), FilledFile());
}

TEST_F(PrimaryTestForm, CancelLeavesTheCellButWritesTheFormAsItStands)
{
    WriteBytes(CPrimaryTest::kStateFile, FilledFile());
    Show(Page());
    Type(Page(), 1228, " and more");
    // The typing has already written the file. With it gone, the file found below can only come
    // from the cancelled dialog.
    QFile::remove(PathOf(CPrimaryTest::kStateFile));
    {
        ModalScript script;
        // A button is chosen before Cancel, and the expected bytes hold only the longer comment,
        // so the choice must not reach the cell.
        script.Answer(1, Mb::IdCancel);
        Press(1089);
    }
    const QByteArray expected = FilledFile([](CPrimaryTest& p) { p.m_strCommentLeft += " and more"; });
    EXPECT_EQ(ReadBytes(CPrimaryTest::kStateFile), expected);

    // In an automated run nobody answers: the dialog is cancelled, not left waiting.
    QFile::remove(PathOf(CPrimaryTest::kStateFile));
    ::testing::internal::CaptureStderr();
    // No script is alive here, so nothing answers the dialog; it reports its caption and the
    // answer on the error stream.
    Press(1056);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Kel: Result: Cancel\n");
    EXPECT_EQ(ReadBytes(CPrimaryTest::kStateFile), expected);
}

TEST_F(PrimaryTestForm, EveryKeystrokeInACommentIsWrittenAndARepaintKeepsIt)
{
    Show(Page());
    EXPECT_FALSE(QFile::exists(PathOf(CPrimaryTest::kStateFile))); // showing writes nothing
    QWidget* comment = Control(Page(), 1227);
    QString typed;
    // Looked up in the file after each key, so a page that waited for the comment to lose the
    // focus would fail at "W".
    for (const char key : QByteArray("Weak")) {
        QTest::keyClick(comment, key);
        typed += QLatin1Char(key);
        EXPECT_EQ(Stored(1227), typed);
    }
    QTest::keyClick(comment, Qt::Key_Return);
    QTest::keyClicks(comment, "x");
    // A line break is stored as CR LF, though Return is a single key.
    EXPECT_EQ(Stored(1227), "Weak\r\nx");
    // The paint loads the file again, so the comment stays only because each key has already
    // written it.
    Page().Invalidate();
    Settle();
    EXPECT_EQ(Shown(1227), "Weak\r\nx");
}

TEST_F(PrimaryTestForm, ARepaintShowsWhatAnotherWriterPutInTheFile)
{
    Show(Page());
    // The page is already on the screen with empty cells when the file appears; only the repaint
    // can bring the texts in.
    WriteBytes(CPrimaryTest::kStateFile, FilledFile());
    Page().Invalidate();
    Settle();
    EXPECT_EQ(Shown(1227), "right comment");
    EXPECT_EQ(Shown(1054), "#2"); // Bing, right ear, 128 Hz: the file's third text
}

// Typing writes at every keystroke: a file that cannot be written is told
// once, and again only after a write has worked in between.
TEST_F(PrimaryTestForm, AnUnwritableFileIsReportedOnceUntilAWriteWorks)
{
    // Not created yet, so every write of this page fails until the mkdir below.
    const QString dir = Dir() + "/removable";
    Show(Page(dir));
    QWidget* comment = Control(Page(), 1227);
    MessageCapture messages;
    // Three keys and then the dialog's result are four failed writes, but one message is expected.
    QTest::keyClicks(comment, "abc");
    {
        ModalScript script;
        script.Answer(0, Mb::IdOk);
        Press(1007);
    }
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList{"Fail writing on drive C:"});

    // The next key's write works: it adds no message, and it makes the next failure count as a new
    // one.
    ASSERT_TRUE(QDir().mkdir(dir));
    QTest::keyClicks(comment, "d");
    EXPECT_EQ(messages.Texts().size(), 1);
    QFile file(dir + CPrimaryTest::kStateFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The letters typed while no write worked are in the file too, since a write puts down the
    // whole comment.
    EXPECT_TRUE(file.readAll().startsWith(Str("abcd")));
    file.close(); // Windows removes no file that is open

    ASSERT_TRUE(QDir(dir).removeRecursively());
    // Two more failed writes give one more message, two in all.
    QTest::keyClicks(comment, "ef");
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList({"Fail writing on drive C:", "Fail writing on drive C:"}));
}

}
