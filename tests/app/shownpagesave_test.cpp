// The shown page writes what is typed in it about a second after typing stops: never while one of its dialogs is
// open, never moving the caret or the selection, and the title's "*" keeps its meaning.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/tabctrl.h"
#include "report/report.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <functional>

namespace {

// Long enough for the write after typing stops, on a busy machine.
constexpr int kWaitMs = 5000;

struct TypedField {
    const char* what;
    const char* typed;
    int tab;
    int id;
    const char* file;
};

const TypedField kFields[] = {
    {"case history's Name", "Killtest", 0, 1066, "/casehistory.tmp"},
    {"case history's Report", "Tinnitus left", 0, 1074, "/casehistory.tmp"},
    {"otoscopy's right comments", "Wax removed", 1, 1029, "/otoscopy_test.tmp"},
    {"report text", "Retest in 3 months", 8, CReport::kTextId, "/report.tmp"},
};

class ShownPageSaveTest : public AppTest {
protected:
    void ChooseTab(int index) { View().Tab().Bar()->setCurrentIndex(index); }
    QWidget* Field(int id) { return FindControl(View().ShownPage()->GetWindow(), id); }

    // Runs the event loop until the file holds the text, or the wait is over.
    bool WaitForFileToHold(const char* file, const QByteArray& text, int ms = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!ReadBytes(file).contains(text) && timer.elapsed() < ms)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return ReadBytes(file).contains(text);
    }

    // Where the caret is and what is selected in a text field.
    static std::pair<int, int> CaretOf(QWidget* field)
    {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            return {line->cursorPosition(), line->selectionLength()};
        const QTextCursor cursor = qobject_cast<QPlainTextEdit*>(field)->textCursor();
        return {cursor.position(), cursor.anchor()};
    }
};

TEST_F(ShownPageSaveTest, TypedTextReachesItsFileWithoutLeavingThePage)
{
    Start();
    for (const TypedField& f : kFields) {
        SCOPED_TRACE(f.what);
        ChooseTab(f.tab);
        QWidget* field = Field(f.id);
        ASSERT_NE(field, nullptr);
        field->setFocus();
        QTest::keyClicks(field, f.typed);
        // Not at each keystroke: once typing has stopped.
        EXPECT_FALSE(ReadBytes(f.file).contains(f.typed));
        // The caret back two letters, two letters selected: the write leaves them so.
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        const auto caret = CaretOf(field);
        EXPECT_TRUE(WaitForFileToHold(f.file, f.typed));
        EXPECT_EQ(CaretOf(field), caret);
        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(View().m_nCurTab, f.tab);
        // The examination differs from the document's: the title says so until it is saved.
        EXPECT_EQ(Frame().windowTitle(), "Untitled* - Kel");
    }
}

// The commands that read or replace the files take what is typed at once, without waiting for the pause.
TEST_F(ShownPageSaveTest, TheCommandsThatReadTheFilesTakeWhatIsTypedAtOnce)
{
    Start();
    const struct {
        const char* what;
        std::function<void()> run;
    } commands[] = {
        {"reading the instrument", [this] { View().OnConnectAndRead(); }},
        {"printing", [this] { View().OnFilePrintDirect(PathOf("/form.pdf")); }},
        {"a hand-over from another start", [this] { App().OpenHandedDocument(QString()); }},
        {"a tab change", [this] { ChooseTab(1); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        ChooseTab(0);
        const QByteArray typed = QByteArray("Sara ") + command.what;
        auto* name = qobject_cast<QLineEdit*>(Field(1066));
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, QString::fromLatin1(typed));
        command.run();
        EXPECT_TRUE(ReadBytes("/casehistory.tmp").contains(typed));
    }
}

TEST_F(ShownPageSaveTest, NothingIsWrittenWhileADialogIsOpen)
{
    Start();
    QWidget* field = Field(1066);
    field->setFocus();
    QTest::keyClicks(field, "Sara");
    bool heldWhileOpen = true;
    QDialog dialog(&Frame());
    QTimer::singleShot(0, &dialog, [&] {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2500)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        heldWhileOpen = ReadBytes("/casehistory.tmp").contains("Sara");
        dialog.reject();
    });
    dialog.exec();
    EXPECT_FALSE(heldWhileOpen);
    EXPECT_TRUE(WaitForFileToHold("/casehistory.tmp", "Sara"));
}

// A file that cannot be written is told once, not after every pause in the typing; the text stays on screen.
TEST_F(ShownPageSaveTest, AFileThatCannotBeWrittenIsToldOnce)
{
    Start();
    QWidget* field = Field(1066);
    field->setFocus();
    MessageCapture messages;
    QFile::remove(PathOf("/casehistory.tmp"));
    ASSERT_TRUE(QDir(Dir()).mkdir("casehistory.tmp")); // a folder where the file should be
    for (const char* typed : {"Sa", "ra"}) {
        QTest::keyClicks(field, typed);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList{"Fail writing on drive C:"});
    EXPECT_EQ(qobject_cast<QLineEdit*>(field)->text(), "Sara");
    ASSERT_TRUE(QDir(Dir()).rmdir("casehistory.tmp"));
    QTest::keyClicks(field, "h");
    EXPECT_TRUE(WaitForFileToHold("/casehistory.tmp", "Sarah"));
}

}
