// The ways an examination used to be lost without a word: New, Open and Exit over unsaved results, foreign files
// opened as documents, saves over damaged state files, the open document opened again, unwritable state files,
// a file-size limit, names that are not UTF-8 and FIFOs.
#include "appfixture.h"
#include "unprivileged.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "pages/asehistory.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/recentfilelist.h"
#include "platform/tabctrl.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSettings>
#include <QTabBar>

#include <array>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class DataLossTest : public AppTest {
protected:
    StateFiles ReadStateFiles() const { return ::ReadStateFiles(Dir()); }

    // A copy of golden.kel in the working directory, under the name given.
    QString CopyOfGolden(const QByteArray& name)
    {
        QFile golden(DataFile("golden.kel"));
        EXPECT_TRUE(golden.open(QIODevice::ReadOnly));
        const QString path = FileName::Decode(FileName::Encode(Dir()) + name);
        EXPECT_TRUE(NativeFile::Replace(path, golden.readAll()));
        return path;
    }

    void ChooseTab(int index) { View().Tab().Bar()->setCurrentIndex(index); }

    bool WaitUntilClosed()
    {
        QElapsedTimer timer;
        timer.start();
        while (Frame().isVisible() && timer.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return !Frame().isVisible();
    }
};

struct DiscardingCommand {
    const char* what;
    std::function<void()> run;
};

// Results read from the instrument, asked about before each command that would throw them away.
TEST_F(DataLossTest, ResultsReadFromTheInstrumentAreOfferedForSavingBeforeNewOpenAndExit)
{
    const QString other = CopyOfGolden("/other.kel");
    const DiscardingCommand commands[] = {
        {"New", [this] { Frame().OnCommand(57600); }},
        {"Open",
         [this, other] {
             m_strAnswer = other;
             Frame().OnCommand(57601);
         }},
        {"Exit", [this] { Frame().OnCommand(57665); }},
    };
    for (const DiscardingCommand& command : commands) {
        SCOPED_TRACE(command.what);
        QFile::remove(PathOf("/baseline.tmp")); // each begins as a first start: no examination kept
        Start();
        View().OnConnectAndRead();
        // The shown case history writes what it shows before the question, as
        // when its tab is left: the same empty values, no change.
        View().SaveShownPage();
        const StateFiles read = ReadStateFiles();

        MessageCapture messages;
        messages.SetAnswer(Mb::IdCancel);
        command.run();
        EXPECT_EQ(messages.Texts(), QStringList{"Save changes to Untitled?"});
        EXPECT_EQ(ReadStateFiles(), read);
        EXPECT_EQ(Frame().windowTitle(), "Untitled* - Kel");
        EXPECT_TRUE(Frame().isVisible());

        messages.Clear();
        messages.SetAnswer(Mb::IdNo);
        command.run();
        EXPECT_EQ(messages.Texts(), QStringList{"Save changes to Untitled?"});
        EXPECT_NE(ReadStateFiles() == read && Frame().isVisible(), true);
        Quit();
    }
}

TEST_F(DataLossTest, AnsweringYesSavesTheResultsBeforeTheNewDocument)
{
    Start();
    View().OnConnectAndRead();
    const QByteArray pta = ReadBytes("/pta_test.tmp");
    m_strAnswer = PathOf("/read.kel");
    MessageCapture messages;
    messages.SetAnswer(Mb::IdYes);
    Frame().OnCommand(57600);
    EXPECT_EQ(messages.Texts(), QStringList{"Save changes to Untitled?"});
    EXPECT_TRUE(ReadBytes("/read.kel").contains(pta));
    EXPECT_NE(ReadBytes("/pta_test.tmp"), pta);
    // Saved: the next New asks nothing.
    messages.Clear();
    Frame().OnCommand(57600);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(DataLossTest, TabChangesThatWriteTheSameValuesAreNoChangeButAnEditedPageIs)
{
    Start({CopyOfGolden("/patient.kel")});
    MessageCapture messages;
    for (int tab : {1, 2, 3, 4, 5, 6, 7, 8, 0})
        ChooseTab(tab);
    Frame().OnCommand(57600);
    EXPECT_TRUE(messages.Texts().isEmpty());

    CCaseHistory page(nullptr, Dir()); // as the form writes it when its tab is left
    page.LoadState();
    page.m_strName = "Sara Karimi";
    page.SaveState();
    Frame().OnCommand(57600);
    EXPECT_EQ(messages.Texts(), QStringList{"Save changes to Untitled?"});
}

// Printing first has the shown page write what it shows: on every page, for a
// fresh examination and an opened one, that is no change by itself.
TEST_F(DataLossTest, PrintingFromAnyPageIsNoChangeUnlessSomethingWasTyped)
{
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened" : "fresh");
        Start(opened ? QStringList{CopyOfGolden("/patient.kel")} : QStringList{});
        MessageCapture messages;
        for (int tab : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
            ChooseTab(tab);
            ASSERT_TRUE(View().OnFilePrintDirect(PathOf("/form.pdf")));
        }
        EXPECT_FALSE(App().Document().IsModified());
        ChooseTab(0);
        auto* name = qobject_cast<QLineEdit*>(FindControl(View().ShownPage()->GetWindow(), 1066)); // "Name :"
        ASSERT_NE(name, nullptr);
        name->setText(name->text() + "Sara");
        ASSERT_TRUE(View().OnFilePrintDirect(PathOf("/form.pdf")));
        EXPECT_TRUE(App().Document().IsModified());
        EXPECT_TRUE(messages.Texts().filter("Save changes").isEmpty());
        Quit();
    }
}

// Nobody is there to answer when a signal closes the window: nothing is
// asked, and the state files keep the results for the next start.
TEST_F(DataLossTest, ACloseFromASignalAsksNothingAndKeepsTheResultsInTheStateFiles)
{
    Start();
    View().OnConnectAndRead();
    View().SaveShownPage(); // what the shown page writes as the window closes
    const StateFiles read = ReadStateFiles();
    MessageCapture messages;
    Frame().RequestClose();
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(ReadStateFiles(), read);
}

TEST_F(DataLossTest, OpeningTheOpenDocumentAgainKeepsWhatWasReadSince)
{
    const QString path = CopyOfGolden("/patient.kel");
    Start({path});
    View().OnConnectAndRead();
    const StateFiles read = ReadStateFiles();
    MessageCapture messages;
    EXPECT_TRUE(App().OpenDocumentFile(path));
    EXPECT_TRUE(App().OpenDocumentFile(Dir() + "/./patient.kel"));
    Frame().OnCommand(57616); // File > 1
    EXPECT_EQ(ReadStateFiles(), read);
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(Frame().windowTitle(), "patient.kel* - Kel"); // the results read are not saved yet
}

// Two PCs on one shared file: the other PC saved it after this one opened
// it. Save asks before anything is written: under another name (the other
// PC's save stays), over it, or not at all.
TEST_F(DataLossTest, ASharedFileChangedBehindKelsBackIsNeverOverwrittenSilently)
{
    const struct {
        const char* what;
        int answer;
        bool bOverwritten;
        const char* otherName; // the name given to "save under another name"
    } cases[] = {
        {"under another name", Mb::IdYes, false, "/patient (this PC).kel"},
        {"over the other change", Mb::IdNo, true, ""},
        {"not now", Mb::IdCancel, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = CopyOfGolden("/patient.kel");
        Start({path});
        View().OnConnectAndRead();
        QFile other(DataFile("patient.kel"));
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        const QByteArray otherPc = other.readAll();
        WriteBytes("/patient.kel", otherPc); // the other PC's save
        MessageCapture messages;
        messages.SetAnswer(c.answer);
        m_strAnswer = *c.otherName ? PathOf(c.otherName) : QString();
        App().OnFileSave();
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("was changed by another program or PC"))
            << messages.Texts()[0].toStdString();
        EXPECT_EQ(ReadBytes("/patient.kel") == otherPc, !c.bOverwritten);
        if (*c.otherName) {
            EXPECT_EQ(App().Document().GetPathName(), PathOf(c.otherName));
            EXPECT_FALSE(ReadBytes(c.otherName).isEmpty());
        }
        Quit();
    }
    // Unchanged since this PC's own save: saved again without a question.
    const QString path = CopyOfGolden("/patient.kel");
    Start({path});
    View().OnConnectAndRead();
    MessageCapture messages;
    App().OnFileSave();
    View().OnConnectAndRead();
    App().OnFileSave();
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(DataLossTest, ASaveOverADamagedStateFileNamesItAndWritesNothingUnlessTheUserAgrees)
{
    Start({CopyOfGolden("/patient.kel")});
    const QByteArray pta = ReadBytes("/pta_test.tmp");
    WriteBytes("/pta_test.tmp", pta.left(pta.size() / 2));
    m_strAnswer = PathOf("/saved.kel");
    MessageCapture messages;
    Frame().OnCommand(57604);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("PTA")) << messages.Texts()[0].toStdString();
    EXPECT_TRUE(messages.Texts()[0].contains("pta_test.tmp"));
    EXPECT_FALSE(QFile::exists(PathOf("/saved.kel")));
    EXPECT_EQ(Frame().windowTitle(), "patient.kel* - Kel");

    messages.SetAnswer(Mb::IdYes);
    Frame().OnCommand(57604);
    EXPECT_TRUE(QFile::exists(PathOf("/saved.kel")));
    EXPECT_EQ(Frame().windowTitle(), "saved.kel - Kel");
}

QByteArray ImageBytes(const char* format)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray PdfBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        QPainter painter(&pdf);
        painter.drawText(100, 100, "Hearing evaluation");
    }
    return bytes;
}

QByteArray ZipBytes()
{
    // One stored entry "a.txt" holding "audiogram", then the central
    // directory and its end record, as zip tools write them.
    return Hex("50 4B 03 04 0A 00 00 00 00 00 00 00 00 00 4B 1E 8F 71 09 00 00 00 09 00 00 00 05 00 00 00"
               " 61 2E 74 78 74 61 75 64 69 6F 67 72 61 6D"
               " 50 4B 01 02 1E 03 0A 00 00 00 00 00 00 00 00 00 4B 1E 8F 71 09 00 00 00 09 00 00 00 05 00"
               " 00 00 00 00 00 00 00 00 00 00 A4 81 00 00 00 00 61 2E 74 78 74"
               " 50 4B 05 06 00 00 00 00 01 00 01 00 33 00 00 00 2C 00 00 00 00 00");
}

// A file that Kel or the instrument can never have written is no document,
// even when it is long enough for all eight blocks.
TEST_F(DataLossTest, OtherKindsOfFilesAreRefusedAndChangeNothing)
{
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"/picture.png", ImageBytes("PNG")},
        {"/picture.jpg", ImageBytes("JPEG")},
        {"/form.pdf", PdfBytes()},
        {"/archive.zip", ZipBytes()},
        {"/notes.txt", QByteArray("Name: Sara Karimi\nAge: 34\nBest ear: right\n").repeated(400)},
        {"/empty.kel", QByteArray()},
    };
    Start({CopyOfGolden("/patient.kel")});
    const StateFiles before = ReadStateFiles();
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        WriteBytes(file.name, file.bytes);
        MessageCapture messages;
        EXPECT_FALSE(App().OpenDocumentFile(PathOf(file.name)));
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("it is damaged or it is not a Kel document"));
        EXPECT_EQ(ReadStateFiles(), before);
        EXPECT_EQ(Frame().windowTitle(), "patient.kel - Kel");
        EXPECT_EQ(ReadBytes(file.name), file.bytes);
    }
}

TEST_F(DataLossTest, AnOpenWhoseStateFilesCannotBeWrittenFailsAndKeepsTitleAndPath)
{
    const QString first = CopyOfGolden("/first.kel");
    Start({first});
    App().OnFileNew(); // the state files now differ from the first document
    const QString second = PathOf("/second.kel");
    m_strAnswer = second;
    App().OnFileSaveAs(); // the second holds the empty examination: every state file must change to open it
    App().OpenDocumentFile(first);
    const StateFiles before = ReadStateFiles();
    ASSERT_TRUE(SetMode(PathOf("/pta_test.tmp"), 0444)); // one file made read-only
    MessageCapture messages;
    EXPECT_FALSE(App().OpenDocumentFile(second));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("pta_test.tmp"));
    EXPECT_EQ(Frame().windowTitle(), "first.kel - Kel");
    EXPECT_EQ(App().Document().GetPathName(), first);
    EXPECT_EQ(ReadStateFiles(), before);
    ASSERT_TRUE(SetMode(PathOf("/pta_test.tmp"), 0644));
}

TEST_F(DataLossTest, AReadOnlyWorkingFolderWithoutTheStateFilesRefusesTheOpen)
{
    const QString document = CopyOfGolden("/patient.kel");
    Start();
    MessageCapture messages;
    {
        Unprivileged user(Dir());
        ASSERT_TRUE(SetMode(Dir(), 0555));
        EXPECT_FALSE(App().OpenDocumentFile(document));
        ASSERT_TRUE(SetMode(Dir(), 0755));
    }
    // The shown case history cannot write its file before the open, and says
    // so; the open, which could not write the state files either, does not go on.
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList{"Fail writing on drive C:"});
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Kel");
    EXPECT_FALSE(QFile::exists(PathOf("/casehistory.tmp")));
}

// Names from a Windows-1256 system: the bytes name the file from the command
// line to the recent files; the title shows the name in the code page.
TEST_F(DataLossTest, ADocumentWhoseNameIsNotUtf8OpensAndStaysInTheRecentFiles)
{
    const QByteArray name = FileName::Encode(Dir()) + "/karimi\xE9.kel";
    CopyOfGolden("/karimi\xE9.kel");
    char program[] = "kel";
    QByteArray argument = name;
    char* argv[] = {program, argument.data(), nullptr};
    ASSERT_FALSE(Start(FileName::Arguments(2, argv)).has_value());
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("karimi\u00E9.kel - Kel"));
    EXPECT_EQ(FileName::Encode(App().RecentFiles().At(0)), name);
    // The File menu shows it as the title does.
    emit Frame().menuBar()->actions().at(0)->menu()->aboutToShow();
    EXPECT_EQ(Frame().MenuItem(57616)->text(), QString::fromUtf8("&1 karimi\u00E9.kel"));
    Quit();

    QSettings settings(SettingsPath(), QSettings::IniFormat);
    RecentFileList again(settings, 6);
    EXPECT_EQ(FileName::Encode(again.At(0)), name);
}

// A write killed between its new file and the rename leaves the new file
// behind: the next start removes those of the working files, the next save
// of a document those of that document.
TEST_F(DataLossTest, WhatAKilledWriteLeftIsRemovedAtTheNextStartAndSave)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QString ended = QString::number(child);
    const QStringList left = {"/.pta_test.tmp." + ended + "-4.new", "/.report.tmp." + ended + "-0.new",
                              "/.patient.kel." + ended + "-1.new"};
    for (const QString& name : left)
        WriteBytes(name, "torn");
    Start();
    EXPECT_FALSE(QFile::exists(PathOf(left[0])));
    EXPECT_FALSE(QFile::exists(PathOf(left[1])));
    EXPECT_TRUE(QFile::exists(PathOf(left[2])));
    m_strAnswer = PathOf("/patient.kel");
    Frame().OnCommand(57604); // File > Save
    EXPECT_TRUE(QFile::exists(PathOf("/patient.kel")));
    EXPECT_FALSE(QFile::exists(PathOf(left[2])));
}

TEST_F(DataLossTest, AFifoNamedAsTheDocumentIsRefusedWithoutWaiting)
{
    ASSERT_EQ(::mkfifo(FileName::Encode(PathOf("/pipe.kel")).constData(), 0644), 0);
    MessageCapture messages;
    EXPECT_EQ(Start({PathOf("/pipe.kel")}), 1);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("not a regular file"));
}

// The program itself under a file-size limit smaller than the state files a
// document gives: the open fails with a message and the program ends by
// itself, instead of being killed by SIGXFSZ in the middle of a write.
TEST_F(DataLossTest, AFileSizeLimitIsReportedLikeAFullDisk)
{
    QProcess kel;
    kel.setWorkingDirectory(Dir());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KEL_LINK", "sim");
    env.insert("KEL_MESSAGES", "stderr");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    kel.setProcessEnvironment(env);
    kel.setChildProcessModifier([] {
        struct rlimit limit { };
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16 * 1024; // the case history of golden.kel is over 64 KiB
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    kel.start(QStringLiteral(KEL_PROGRAM), {"/p", DataFile("golden.kel")});
    ASSERT_TRUE(kel.waitForFinished(30000));
    const QString errors = QString::fromLocal8Bit(kel.readAllStandardError());
    EXPECT_EQ(kel.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(kel.exitCode(), 1);
    EXPECT_TRUE(errors.contains("casehistory.tmp\" cannot be written")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(PathOf("/casehistory.tmp")));
}

}
