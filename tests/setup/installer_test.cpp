// The install steps against a stand-in medium: order, what lands where, reuse, missing and unwritable files.
#include "setupfixture.h"

#include "platform/messagebox.h"
#include "setup/filecopy.h"
#include "setup/installer.h"
#include "setup/installsteps.h"
#include "setup/seedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "smalldisk.h"
#include "workdirfixture.h"

#include <optional>

namespace {

// The steps as the copying dialog shows them: "progress", or where a file
// goes ("dest", "system", "menu", "windows") and its name.
constexpr const char* kShownSteps[] = {
    "progress",
    "dest 0LEFT.bmp",
    "dest 0right.bmp",
    "dest 1left.bmp",
    "dest 1right.bmp",
    "dest 2Left.bmp",
    "dest 2right.bmp",
    "dest 3left.bmp",
    "dest 3right.bmp",
    "dest 4left.bmp",
    "dest 4right.bmp",
    "progress",
    "dest 5left.bmp",
    "dest 5right.bmp",
    "dest 6left.bmp",
    "dest 6right.bmp",
    "progress",
    "dest 7left.bmp",
    "dest 7right.bmp",
    "dest 8left.bmp",
    "dest 8right.bmp",
    "dest 9left.bmp",
    "dest 9right.bmp",
    "progress",
    "dest 10left.bmp",
    "dest 10right.bmp",
    "dest 11left.bmp",
    "dest 11right.bmp",
    "progress",
    "dest 12left.bmp",
    "dest 12right.bmp",
    "dest 13left.bmp",
    "dest 13right.bmp",
    "progress",
    "dest 14left.bmp",
    "dest 14right.bmp",
    "dest 15left.bmp",
    "dest 15right.bmp",
    "progress",
    "dest 16left.bmp",
    "dest 16right.bmp",
    "dest 17left.bmp",
    "dest 18left.bmp",
    "dest 19left.bmp",
    "dest 17right.bmp",
    "progress",
    "dest case.doc",
    "dest case0.doc",
    "dest case1.doc",
    "dest case2.doc",
    "dest case3.doc",
    "dest case4.doc",
    "dest case5.doc",
    "dest case6.doc",
    "dest case6_1.doc",
    "dest case7.doc",
    "dest case7_1.doc",
    "dest case8.doc",
    "dest case8_1.doc",
    "dest case9.doc",
    "dest case9_1.doc",
    "dest speech_test.tmp",
    "progress",
    "dest kel.debug",
    "dest setup.debug",
    "dest kel",
    "dest user-guide.html",
    "dest libftd2xx.so",
    "dest libQt6Core.so.6",
    "dest libQt6Gui.so.6",
    "dest libQt6Widgets.so.6",
    "dest libQt6PrintSupport.so.6",
    "dest libQt6SerialPort.so.6",
    "menu kel",
    "system libQt6Core.so.6",
    "progress",
    "system libQt6Gui.so.6",
    "system libQt6Widgets.so.6",
    "system libftd2xx.so",
    "windows kelpath.doc",
};

// Files whose contents come from SeedFiles and not from the medium, so they are written even when
// no medium can be read. They have no status text and for that reason do not appear among the
// shown steps.
constexpr const char* kSeedNames[] = {"printstatus.doc", "new.doc",         "SPE.doc", "picturesize.doc",
                                      "PTA.doc",         "Clinic.doc",      "Tel.doc", "audiologyst.doc",
                                      "opennew.doc",     "printstatus1.doc"};
// The seed files whose failure brings a message of its own at once. The other five are named only
// in the list at the end. Only the number of these names is used, so their order does not matter.
constexpr const char* kReportedSeeds[] = {"printstatus.doc", "new.doc", "SPE.doc", "picturesize.doc",
                                          "printstatus1.doc"};

// Turns a short step into the exact text the dialog shows. "menu kel" gives "copying \kel to start
// menukel", with no separator before the name, and "progress" matches none of the places and comes
// back unchanged. The wording is compared letter by letter, so it must follow the installer's own
// spelling.
QString StatusText(const QString& step, const QString& destination)
{
    const QString where = step.section(u' ', 0, 0);
    // Takes everything after the first blank, so a name that held blanks would stay whole.
    const QString name = step.section(u' ', 1);
    // Both values go into one arg call, which fills the markers in a single pass; a "%1" in the
    // destination's name would therefore stay as it is.
    if (where == QLatin1String("dest"))
        return QStringLiteral("copying \\%1 to %2\\%1").arg(name, destination);
    if (where == QLatin1String("system"))
        return QStringLiteral("copying \\%1 to windows\\stystem").arg(name);
    if (where == QLatin1String("menu"))
        return QStringLiteral("copying \\%1 to start menu%1").arg(name);
    if (where == QLatin1String("windows"))
        return QStringLiteral("copying \\%1 to windows\\").arg(name);
    return step;
}

// Picks the files bound for one place and keeps their order. A library that goes to two places has
// a step for each, so "libQt6Core.so.6" is found under "dest" and again under "system".
QStringList Names(const QStringList& steps, const char* where)
{
    QStringList names;
    for (const QString& step : steps) {
        if (step.section(u' ', 0, 0) == QLatin1String(where))
            names << step.section(u' ', 1);
    }
    return names;
}

QStringList ShownSteps()
{
    QStringList steps;
    for (const char* step : kShownSteps)
        steps << QString::fromLatin1(step);
    return steps;
}

// Gives the bytes of a stored string: one length byte and then the characters in Latin-1, so
// "work" becomes 4 and its four letters. The length has only one byte, so a text of more than 255
// characters does not fit this form.
QByteArray ArchiveString(const QString& text)
{
    return QByteArray(1, char(text.size())) + text.toLatin1();
}

// The root's path already ends in a slash, and adding another would give "//res/0LEFT.bmp". An
// empty folder must get no separator either: "/res" would point to the root of the disk, while
// "res" stays relative.
TEST(MediumSourcePath, TheRootTakesResDirectlyAndEveryOtherFolderASeparatorFirst)
{
    const struct {
        const char* folder;
        const char* path;
    } cases[] = {
        {"/", "/res/0LEFT.bmp"},                                      // a medium copied onto a root
        {"/media/clinic/KEL70", "/media/clinic/KEL70/res/0LEFT.bmp"}, // the medium's mount point
        {"/media/clinic/KEL70/cd", "/media/clinic/KEL70/cd/res/0LEFT.bmp"},
        {"/home/clinic/Kel setup", "/home/clinic/Kel setup/res/0LEFT.bmp"},
        {"", "res/0LEFT.bmp"}, // the current directory could not be read
    };
    for (const auto& c : cases)
        EXPECT_EQ(MediumSourcePath(QString::fromUtf8(c.folder), "0LEFT.bmp"), QString::fromUtf8(c.path)) << c.folder;
}

TEST_F(SetupTest, ShowsEachFileAndTheTenProgressStepsInTheOrderOfTheSteps)
{
    MakeMedium(Root() + "/medium");
    MessageCapture messages;
    InstallRecorder recorder;
    // The recorder looks at the live list of messages, so messagesAt can tell how many had been
    // shown at each event. It must be set before Install runs.
    recorder.messages = &messages.Texts();
    Install(recorder);
    QStringList expected;
    for (const QString& step : ShownSteps())
        expected << StatusText(step, Destination());
    // Compares the whole sequence, so a file that is copied too early, twice or not at all fails
    // here, as does a progress step in the wrong place.
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(recorder.events.count("progress"), 10);
    // "Installation Complete." comes once everything is in place, after the last status text.
    EXPECT_EQ(messages.Texts(), QStringList{"Installation Complete."});
    EXPECT_EQ(recorder.messagesAt.last(), 0);
}

TEST_F(SetupTest, PutsEveryFileInItsPlace)
{
    MakeMedium(Root() + "/medium");
    MessageCapture messages;
    InstallRecorder recorder;
    Install(recorder);
    const QStringList steps = ShownSteps();
    for (const QString& name : Names(steps, "dest"))
        EXPECT_EQ(Read(Destination() + '/' + name), StandIn(name)) << name.toStdString();
    for (const QString& name : Names(steps, "system"))
        EXPECT_EQ(Read(Places().systemFolder + '/' + name), StandIn(name)) << name.toStdString();
    for (const char* name : kSeedNames) {
        // The result of Find is dereferenced without a check, so each name in kSeedNames must be
        // known to SeedFiles.
        EXPECT_EQ(Read(Destination() + '/' + name), SeedFiles::Bytes(*SeedFiles::Find(name))) << name;
    }
    // kelpath.doc is the one file that depends on the user's choice: it holds the destination
    // folder's path in the length-prefixed form.
    EXPECT_EQ(Read(Places().WindowsFolder() + "/kelpath.doc"), ArchiveString(Destination()));
    EXPECT_TRUE(QFileInfo::exists(Places().GroupFolder("Kel Program") + "/kel.desktop"));
    // Equal bytes are not enough for the program: the copy must also carry the right to be
    // executed, or the menu entry could not start it.
    EXPECT_TRUE(QFileInfo(Destination() + "/kel").isExecutable());
}

TEST_F(SetupTest, TakesTheMediumFromTheFolderItRunsIn)
{
    for (const char* folder : {"/medium", "/medium/cd"}) {
        MakeMedium(Root() + folder);
        MessageCapture messages;
        InstallRecorder recorder;
        Install(recorder);
        EXPECT_EQ(Read(Destination() + "/2Left.bmp"), StandIn("2Left.bmp")) << folder;
        EXPECT_EQ(Read(Destination() + "/speech_test.tmp"), StandIn("speech_test.tmp")) << folder;
        // Clears the destination, so that the second round cannot pass on files left by the first.
        QDir(Destination()).removeRecursively();
    }
}

TEST_F(SetupTest, ReusesAnExistingDestinationAndReplacesItsFiles)
{
    MakeMedium(Root() + "/medium");
    // An older picture and an older seed file must both be replaced, while the patient's file,
    // which is not one of setup's own, must stay untouched.
    Write(Destination() + "/0LEFT.bmp", "an older picture");
    Write(Destination() + "/printstatus.doc", QByteArray(12, 'x'));
    Write(Destination() + "/patient.kel", "a patient's examination");
    MessageCapture messages;
    InstallRecorder recorder;
    Install(recorder);
    EXPECT_EQ(Read(Destination() + "/0LEFT.bmp"), StandIn("0LEFT.bmp"));
    EXPECT_EQ(Read(Destination() + "/printstatus.doc"), SeedFiles::Bytes(*SeedFiles::Find("printstatus.doc")));
    EXPECT_EQ(Read(Destination() + "/patient.kel"), "a patient's examination");
    // A second install over the first goes through the same way.
    Install(recorder);
    // The same capture serves both runs, so a second full success adds one more message and no
    // warning about files that already exist.
    EXPECT_EQ(messages.Texts(), (QStringList{"Installation Complete.", "Installation Complete."}));
}

// Every file that is not put in place is named at the end with the reason;
// a file a medium may go without (a library the system brings, debugging
// information, a picture of no condition, a case file) is passed over when
// it is absent.
TEST_F(SetupTest, NamesEveryFileItCouldNotPutInPlace)
{
    // Seven files are left out, but only 7left.bmp and user-guide.html are reported. The other
    // five are of the kinds a medium may go without.
    const QStringList lacking = {"18left.bmp", "19left.bmp", "case.doc",       "libftd2xx.so",
                                 "kel.debug",  "7left.bmp",  "user-guide.html"};
    MakeMedium(Root() + "/medium", lacking);
    // The "held" folder inside keeps this one from being empty, so it can neither be removed as an
    // empty folder nor be replaced by a file.
    ASSERT_TRUE(QDir().mkpath(Destination() + "/3left.bmp/held")); // a folder in a picture's place
    MessageCapture messages;
    InstallRecorder recorder;
    Install(recorder);
    ASSERT_EQ(messages.Texts().size(), 2);
    const QStringList named = messages.Texts()[0].split(u'\n');
    // One heading and three files: the blocked 3left.bmp and the two required files that are
    // absent. They are listed in the order of the steps, not in the order of the lacking list.
    ASSERT_EQ(named.size(), 4) << messages.Texts()[0].toStdString();
    EXPECT_EQ(named[0], "Setup could not put these files in place:");
    EXPECT_TRUE(named[1].startsWith("3left.bmp: \"" + Destination() + "/3left.bmp\" cannot be written"))
        << named[1].toStdString();
    EXPECT_EQ(named[2], "7left.bmp: it is not on the installation medium");
    EXPECT_EQ(named[3], "user-guide.html: it is not on the installation medium");
    // The closing message depends on the program being in place, not on every file: with these
    // three missing, the installation still counts as complete.
    EXPECT_EQ(messages.Texts()[1], "Installation Complete.");
    for (const QString& name : lacking)
        EXPECT_FALSE(QFileInfo::exists(Destination() + '/' + name)) << name.toStdString();
    // This picture comes after all the failed pictures in the steps, so its presence shows that a
    // failure does not stop the rest.
    EXPECT_EQ(Read(Destination() + "/17right.bmp"), StandIn("17right.bmp"));
    EXPECT_EQ(Read(Destination() + "/kel"), StandIn("kel"));
    // A status text is shown for every step, including those whose file was absent or could not be
    // written.
    EXPECT_EQ(recorder.events.size(), qsizetype(std::size(kShownSteps)));
}

// A medium without the program installs what it has, but says that Kel is not installed.
TEST_F(SetupTest, WithoutTheProgramTheInstallationIsNotComplete)
{
    MakeMedium(Root() + "/medium", {"kel"});
    MessageCapture messages;
    InstallRecorder recorder;
    Install(recorder);
    // The entry would point to a program that is not there, so it is left out, although the step's
    // status text is still shown.
    EXPECT_FALSE(QFileInfo::exists(Places().GroupFolder("Kel Program") + "/kel.desktop"));
    EXPECT_TRUE(recorder.events.contains("copying \\kel to start menukel"));
    EXPECT_EQ(Read(Destination() + "/0LEFT.bmp"), StandIn("0LEFT.bmp"));
    ASSERT_EQ(messages.Texts().size(), 2);
    EXPECT_EQ(messages.Texts()[0],
              "Setup could not put these files in place:\nkel: it is not on the installation medium");
    // This message takes the place of "Installation Complete." and does not come in addition to
    // it.
    EXPECT_EQ(messages.Texts()[1],
              "The installation is not complete: the program \"kel\" is not in \"" + Destination()
                  + "\", and the menu has no entry for it. Run setup again from a complete "
                    "installation medium.");
    EXPECT_FALSE(messages.Texts().contains("Installation Complete."));
}

// A picture copied onto a disk without room for it (or past a file-size
// limit) fails and says so, and leaves no part of it: the picture that was
// there stays as it was, and none takes the place of one that was not.
TEST_F(SetupTest, ACopyThatDoesNotFitLeavesNoPartOfIt)
{
    const QString medium = Root() + "/medium";
    // At 81,894 bytes the picture is larger than the limit of 65,536 set below, so the copy starts
    // and then breaks off partway, which is where a partial file could be left behind.
    const QByteArray picture(81894, 'p');
    Write(medium + "/7left.bmp", picture);
    const QString disk = Root() + "/disk";
    ASSERT_TRUE(QDir().mkpath(disk));
    // The two ways of failing differ in what they need: the full disk has to be mounted, while the
    // file-size limit also works in a plain folder for any user.
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "file-size limit");
        const SmallDisk small(disk, 128);
        if (fullDisk && !small.IsMounted())
            continue; // only root mounts a small disk
        Write(disk + "/7left.bmp", "the picture of an earlier install");
        if (fullDisk) {
            ASSERT_TRUE(small.LeaveFree(64));
        }
        // The first target already holds a picture and the second does not exist, so both the
        // keeping of the old file and the absence of a new one are tried.
        for (const char* target : {"/7left.bmp", "/8left.bmp"}) {
            SCOPED_TRACE(target);
            QString why;
            // Held in an optional so that the limit is in force for the one copy only and can be
            // lifted before the block ends.
            std::optional<FileSizeLimit> limit;
            if (!fullDisk)
                limit.emplace(65536);
            EXPECT_FALSE(CopyFileOver(medium + "/7left.bmp", disk + target, &why));
            // Lifted before the checks, so that nothing but the copy runs under the limit.
            limit.reset();
            EXPECT_TRUE(why.startsWith("\"" + disk + target + "\" cannot be written")) << why.toStdString();
        }
        EXPECT_EQ(Read(disk + "/7left.bmp"), "the picture of an earlier install");
        // Hidden files are listed too, so a temporary file left by the copy would show. ".filler"
        // is there only when the disk was filled; mid(1) drops it from the expected names in the
        // other round.
        EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{".filler", "7left.bmp"}).mid(fullDisk ? 0 : 1));
        QFile::remove(disk + "/.filler");
        // The same copy succeeds once the filler is gone or the limit is lifted, so the failure
        // above came from the lack of room and not from the paths.
        EXPECT_TRUE(CopyFileOver(medium + "/7left.bmp", disk + "/7left.bmp"));
        EXPECT_EQ(Read(disk + "/7left.bmp"), picture);
        QFile::remove(disk + "/7left.bmp");
    }
}

TEST_F(SetupTest, AnUnreadableCurrentDirectoryIsSaidAndTheStepsStillRun)
{
    const QString gone = Root() + "/gone";
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(QDir::setCurrent(gone));
    // On Linux a process keeps a removed folder as its current directory, but the path can no
    // longer be read. The steps thus run without knowing where the medium is.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    MessageCapture messages;
    InstallRecorder recorder;
    Install(recorder);
    // Nothing could be copied from a medium that cannot be read: no success is claimed.
    ASSERT_EQ(messages.Texts().size(), 3);
    // The unreadable directory is reported first and at once; the list of files and the closing
    // verdict follow after the steps.
    EXPECT_EQ(messages.Texts()[0], "can not copy the file");
    EXPECT_TRUE(messages.Texts()[1].contains("\nkel: it is not on the installation medium"));
    EXPECT_TRUE(messages.Texts()[2].startsWith("The installation is not complete"));
    EXPECT_EQ(recorder.events.size(), qsizetype(std::size(kShownSteps)));
    // The seed files and kelpath.doc do not come from the medium, so they are written all the
    // same.
    EXPECT_EQ(Read(Destination() + "/opennew.doc"), ArchiveString("work"));
    EXPECT_EQ(Read(Places().WindowsFolder() + "/kelpath.doc"), ArchiveString(Destination()));
}

TEST_F(SetupTest, OnlyTheCheckedSeedFilesSayTheyCannotBeWritten)
{
    MakeMedium(Root() + "/medium");
    // A folder in a seed file's place cannot be replaced by a file.
    for (const char* name : kSeedNames)
        ASSERT_TRUE(QDir().mkpath(Destination() + '/' + name + "/held"));
    MessageCapture messages;
    InstallRecorder recorder;
    Install(recorder);
    // One copy of the same text for each checked seed file, since the message itself does not tell
    // them apart here.
    QStringList expected(qsizetype(std::size(kReportedSeeds)), QStringLiteral("Fail writing on drive C:"));
    EXPECT_EQ(FirstLines(messages.Texts().mid(0, expected.size())), expected);
    // At the end every seed file that is not in place is named, and the program is.
    ASSERT_EQ(messages.Texts().size(), expected.size() + 2);
    // The line feed before the name ties the match to the start of a line. Without it "new.doc: "
    // would also be found inside "opennew.doc: ".
    for (const char* name : kSeedNames)
        EXPECT_TRUE(messages.Texts()[expected.size()].contains(QStringLiteral("\n%1: ").arg(name))) << name;
    // The seed files do not decide the verdict either: the program itself was copied, so the
    // installation counts as complete.
    EXPECT_EQ(messages.Texts().last(), "Installation Complete.");
    EXPECT_EQ(Read(Destination() + "/0LEFT.bmp"), StandIn("0LEFT.bmp"));
}

}
