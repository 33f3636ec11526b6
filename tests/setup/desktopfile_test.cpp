// The desktop's files for an installed Kel: escaping, the entry as the desktop runs it, the default application.
#include "setup/desktopfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Checks the texts that DesktopFile builds, first as plain strings and then through the desktop's
// own tools. Escape and ExecArgument treat single values, WithDefaultApplication takes the text of
// an associations file and returns it changed, and ApplicationEntry gives a whole entry. Two tests
// write such texts into a temporary folder and hand them to gio or desktop-file-validate; they are
// skipped where the tool is not installed.
TEST(DesktopFile, EscapesWhatWouldEndALineOrStartAnEscape)
{
    EXPECT_EQ(DesktopFile::Escape("/home/clinic/Kel 70"), "/home/clinic/Kel 70");
    EXPECT_EQ(DesktopFile::Escape("a\\b"), "a\\\\b");
    EXPECT_EQ(DesktopFile::Escape("one\ntwo\tthree\r"), "one\\ntwo\\tthree\\r");
}

// Inside the double quotes a quote, dollar sign, backtick or backslash gets a backslash before it.
// A percent sign is doubled instead, since it starts a field code in an Exec line: a folder named
// "%f" would otherwise be replaced by the document.
TEST(DesktopFile, QuotesAnExecArgumentAsOneUnchangedWord)
{
    const struct {
        const char* argument;
        const char* quoted;
    } cases[] = {
        {"/home/clinic/Kel 70/kel", "\"/home/clinic/Kel 70/kel\""},
        {"/a\"b", "\"/a\\\"b\""},
        {"/$HOME/`id`", "\"/\\$HOME/\\`id\\`\""},
        {"/back\\slash", "\"/back\\\\slash\""},
        {"/100%/%f", "\"/100%%/%%f\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopFile::ExecArgument(c.argument), c.quoted) << c.argument;
}

// An empty text becomes just the group, and a text without the group gets it at the end after a
// blank line. Where the group exists, the new line goes after its last entry, before the blank
// line that parts it from the next group. An entry for the same type is replaced where it stands,
// even if it was written with blanks around the equals sign.
TEST(DesktopFile, MakesKelTheDefaultApplicationAndKeepsEverythingElse)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Default Applications]\napplication/x-kel=g-kel.desktop;\n"},
        {"[Added Associations]\ntext/plain=ed.desktop;\n",
         "[Added Associations]\ntext/plain=ed.desktop;\n\n[Default Applications]\napplication/x-kel=g-kel.desktop;\n"},
        {"[Default Applications]\ntext/plain=ed.desktop;\n\n[Added Associations]\nimage/png=eog.desktop;\n",
         "[Default Applications]\ntext/plain=ed.desktop;\napplication/x-kel=g-kel.desktop;\n\n"
         "[Added Associations]\nimage/png=eog.desktop;\n"},
        {"[Default Applications]\napplication/x-kel = old-kel.desktop;\ntext/plain=ed.desktop;\n",
         "[Default Applications]\napplication/x-kel=g-kel.desktop;\ntext/plain=ed.desktop;\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopFile::WithDefaultApplication(c.before, "application/x-kel", "g-kel.desktop"), c.after)
            << c.before;
    }
}

// The entry as the desktop starts it: gio runs the program in the folder,
// with the document as its one argument, whatever the folder's name holds
// (a percent sign too, which GLib keeps as "%%" while it looks for the program).
TEST(DesktopFile, TheDesktopStartsTheProgramInItsFolderWithTheDocument)
{
    const QString gio = QStandardPaths::findExecutable("gio");
    if (gio.isEmpty())
        GTEST_SKIP() << "gio is not installed";
    QTemporaryDir root;
    // The name holds characters that a shell, the entry's escaping or the Exec quoting treat
    // specially, so each layer must hand them on unchanged.
    const QString folder = root.filePath("Kel \"70\" $HOME `x` 'y' back\\slash 100%");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString log = root.filePath("started");
    const QString program = folder + "/kel";
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // This script plays the program: it writes its working folder and then each argument on a line
    // of its own, so a document path split at its blank would show as two lines. It writes to a
    // ".part" file and renames it at the end, so once the log exists it is complete.
    script.write("#!/bin/sh\n{ pwd; for a do echo \"$a\"; done; } > '" + log.toUtf8() + ".part'\nmv '" + log.toUtf8()
                 + ".part' '" + log.toUtf8() + "'\n");
    // Closing writes out what is still buffered, and Linux refuses to start a file that is open
    // for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile entry(root.filePath("kel.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(DesktopFile::ApplicationEntry(program, folder).toUtf8());
    entry.close();
    const QString document = root.filePath("karimi 1.kel");
    QProcess::execute(gio, {"launch", entry.fileName(), document});
    QElapsedTimer waited;
    waited.start();
    // QProcess::execute waits for gio, not for the program gio started, so the log may come later.
    // After ten seconds the loop gives up and the open below fails the test.
    while (!QFile::exists(log) && waited.elapsed() < 10000)
        QThread::msleep(20);
    QFile started(log);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(started.readAll()), folder + "\n" + document + "\n");
}

TEST(DesktopFile, TheEntryAndTheSubmenuPassTheDesktopsValidator)
{
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    QTemporaryDir root;
    const struct {
        const char* name;
        QString text;
    } files[] = {
        {"kel.desktop",
         DesktopFile::ApplicationEntry("/home/clinic/Kel \"70\" 100%/kel", "/home/clinic/Kel \"70\" 100%")},
        {"kel-program.directory", DesktopFile::DirectoryEntry("Kel Program")},
    };
    for (const auto& f : files) {
        QFile file(root.filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.text.toUtf8());
        // The text must be on the disk before the validator, a separate process, reads the file.
        file.close();
        QProcess process;
        process.start(validate, {file.fileName()});
        ASSERT_TRUE(process.waitForFinished());
        // The validator ends with a code other than 0 when it finds an error; what it printed is
        // added to the failure message.
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    }
}

TEST(DesktopFile, TheSubmenuCarriesTheGroupsNameAndHoldsTheEntry)
{
    // The line feed in the group's name is escaped, so it cannot end the Name line and begin
    // another key.
    EXPECT_EQ(DesktopFile::DirectoryEntry("Kel\nProgram"),
              "[Desktop Entry]\nType=Directory\nName=Kel\\nProgram\nIcon=kel\n");
    const QString menu = DesktopFile::MergedMenu("kel-program", "kel-program-kel.desktop");
    // The directory file's name is made from the first argument by adding ".directory", while the
    // second argument must already be the entry's full file name.
    EXPECT_TRUE(menu.contains("<Directory>kel-program.directory</Directory>"));
    EXPECT_TRUE(menu.contains("<Filename>kel-program-kel.desktop</Filename>"));
}

}
