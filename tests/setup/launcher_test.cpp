// kel-desktop, which the package's menu entry runs: the user's working folder, its first files, the document.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the missing parent folders first, so a caller can name a path whose folder does not exist
// yet.
void Write(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Owner execution is added to the permissions the file has; without it kel-desktop could not
    // start the shell script as a program.
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The text "(missing)" keeps a file that cannot be opened apart from an empty one, and shows up in
// a failed comparison.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// An installed tree under a temporary prefix, with a program that tells
// where it was started and with what.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString prefix = m_root.filePath("usr");
        QDir().mkpath(prefix + "/bin");
        ASSERT_TRUE(QFile::copy(KEL_PACKAGING_DIR "/kel-desktop", prefix + "/bin/kel-desktop"));
        // The script writes its current directory and then one argument per line, so an argument
        // with a space, such as "karimi 1.kel", stays one entry.
        Write(prefix + "/bin/kel", "#!/bin/sh\n{ pwd; for a do echo \"$a\"; done; } > \"$HOME/started\"\n", true);
        Write(prefix + "/share/kel/0right.bmp", "picture");
        Write(prefix + "/share/kel/speech_test.tmp", "empty speech state");
        Write(m_root.filePath("documents/karimi 1.kel"), "document");
        QDir().mkpath(Home());
    }

    // Runs kel-desktop from the documents folder with the arguments.
    QStringList Start(const QStringList& arguments, const QByteArray& workdir = {})
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", Home());
        // A value inherited from the environment of the test run would otherwise choose the
        // working folder.
        env.remove("KEL_WORKDIR");
        if (!workdir.isEmpty())
            env.insert("KEL_WORKDIR", QString::fromUtf8(workdir));
        process.setProcessEnvironment(env);
        // Relative names count from here, which is what lets a test see whether they were made
        // absolute.
        process.setWorkingDirectory(m_root.filePath("documents"));
        process.start(m_root.filePath("usr/bin/kel-desktop"), arguments);
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        // Entry 0 is the directory kel was started in and the arguments follow; an empty argument
        // would be dropped.
        return QString::fromUtf8(Read(Home() + "/started")).split('\n', Qt::SkipEmptyParts);
    }

    QString Home() const { return m_root.filePath("home"); }
    QString Documents() const { return m_root.filePath("documents"); }

    QTemporaryDir m_root;
};

TEST_F(LauncherTest, StartsKelInTheWorkingFolderWithItsFirstFiles)
{
    const QString workdir = Home() + "/Kel 70";
    // Only this file is put there beforehand, so the start must add the picture and leave this
    // text alone.
    Write(workdir + "/speech_test.tmp", "the last examination");
    EXPECT_EQ(Start({"karimi 1.kel"}), (QStringList{workdir, Documents() + "/karimi 1.kel"}));
    EXPECT_EQ(Read(workdir + "/0right.bmp"), "picture");
    // A file the working folder has is the user's: it stays.
    EXPECT_EQ(Read(workdir + "/speech_test.tmp"), "the last examination");
}

TEST_F(LauncherTest, PassesSwitchesAndAbsoluteNamesAsTheyAre)
{
    // No "missing.kel" lies in the documents folder, so it is passed on unchanged, unlike the
    // existing "karimi 1.kel" above.
    EXPECT_EQ(Start({"/p", "/srv/karimi.kel", "missing.kel"}),
              (QStringList{Home() + "/Kel 70", "/p", "/srv/karimi.kel", "missing.kel"}));
}

TEST_F(LauncherTest, KelWorkdirNamesAnotherWorkingFolder)
{
    // The folder does not exist yet and has a space in its name; the start has to make it and fill
    // it.
    const QString workdir = m_root.filePath("clinic work");
    EXPECT_EQ(Start({}, workdir.toUtf8()), QStringList{workdir});
    EXPECT_EQ(Read(workdir + "/speech_test.tmp"), "empty speech state");
}

}
