// Working files: the path rule, replacement of the whole file, and the owners' failure messages.
#include "archive/workingfile.h"
#include "platform/messagebox.h"
#include "platform/workdir.h"

#include "workdirfixture.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class WorkingFile : public WorkDirTest {};

// Fills a file with the eight bytes E8030000 FFFFFFFF, the content that later checks compare with.
void TwoInts(ArchiveWriter& w)
{
    w.WriteInt32(1000);
    w.WriteInt32(-1);
}

TEST_F(WorkingFile, PathIsTheCapturedDirectoryFollowedByTheName)
{
    // The name brings its own leading slash and the two parts are simply joined, which is why the
    // directory must not end in one.
    EXPECT_EQ(WorkingPath(CurrentDirectory(), "/pta_test.tmp"), QDir::currentPath() + "/pta_test.tmp");
    EXPECT_FALSE(CurrentDirectory().endsWith('/'));
}

TEST_F(WorkingFile, WritesExactlyTheFieldsAndReadsThemBack)
{
    ASSERT_TRUE(SaveWorkingFile(PathOf("/x.tmp"), TwoInts, WriteFailure::DriveC));
    EXPECT_EQ(ReadBytes("/x.tmp"), Hex("E8030000 FFFFFFFF"));
    std::int32_t a = 0, b = 0;
    // The file holds no field names or types, so the fields must be read in the order in which
    // TwoInts wrote them.
    EXPECT_EQ(LoadWorkingFile(PathOf("/x.tmp"), [&](ArchiveReader& r) { r.Field(a); r.Field(b); }),
              LoadResult::Loaded);
    EXPECT_EQ(a, 1000);
    EXPECT_EQ(b, -1);
    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{"x.tmp"});
}

TEST_F(WorkingFile, MissingShortAndLongFiles)
{
    // No file below contains 7, so a variable that still holds it was not touched by the load.
    std::int32_t a = 7, b = 7;
    const auto fields = [&](ArchiveReader& r) { r.Field(a); r.Field(b); };
    EXPECT_EQ(LoadWorkingFile(PathOf("/none.tmp"), fields), LoadResult::Missing);
    EXPECT_EQ(a, 7);
    // Six bytes hold the first integer and only half of the second. Damaged does not undo what was
    // read before the end, so a caller that needs all or nothing must keep its own copy.
    WriteBytes("/short.tmp", Hex("05000000 0600"));
    EXPECT_EQ(LoadWorkingFile(PathOf("/short.tmp"), fields), LoadResult::Damaged);
    EXPECT_EQ(a, 5); // what could be read was read
    EXPECT_EQ(b, 7);
    WriteBytes("/long.tmp", Hex("01000000 02000000 03"));
    // A surplus byte after the last field is not an error.
    EXPECT_EQ(LoadWorkingFile(PathOf("/long.tmp"), fields), LoadResult::Loaded);
    EXPECT_EQ(b, 2);
}

TEST_F(WorkingFile, EachOwnerReportsAFailedWriteInItsOwnWords)
{
    // The parent folder does not exist, so the file cannot be created there whatever rights the
    // user running the test has.
    const QString unwritable = PathOf("/no such folder/x.tmp");
    const struct {
        WriteFailure failure;
        QStringList texts;
    } cases[] = {
        {WriteFailure::DriveC, {"Fail writing on drive C:"}},
        {WriteFailure::Disk, {"Fail writing on Disk"}},
        {WriteFailure::FailingDisk, {"Failing to write on disk"}},
        {WriteFailure::Silent, {}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps one owner's message out of the next comparison. Silent
        // expects an empty list, yet the save must still return false.
        MessageCapture capture;
        EXPECT_FALSE(SaveWorkingFile(unwritable, TwoInts, c.failure));
        EXPECT_EQ(capture.Texts(), c.texts);
    }
}

TEST_F(WorkingFile, AWriteThatFailsHalfwayLeavesThePreviousFileWhole)
{
    ASSERT_TRUE(SaveWorkingFile(PathOf("/x.tmp"), TwoInts, WriteFailure::DriveC));
    // A child process whose files may not grow past 100 bytes: its write of
    // 4000 bytes fails part of the way through, as on a full disk.
    const pid_t child = fork();
    // The limit is set in a child because lowering the hard limit cannot be taken back by an
    // ordinary process; in the test process it would hamper later tests.
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error
        // that SaveWorkingFile can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        MessageCapture capture;
        const bool saved = SaveWorkingFile(PathOf("/x.tmp"), [](ArchiveWriter& w) {
            for (int i = 0; i < 1000; ++i)
                w.WriteInt32(i);
        }, WriteFailure::DriveC);
        // The child leaves through _exit, so it does not go on into the remaining tests or run the
        // exit handlers copied from the parent. Its verdict travels in the exit code: 0 if the
        // save failed with the right message.
        _exit(!saved && capture.Texts() == QStringList{"Fail writing on drive C:"} ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is asked first; a child
    // killed by a signal counts as a failure.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The first save's bytes are still there, and the listing below shows that the failed attempt
    // left no partial file behind.
    EXPECT_EQ(ReadBytes("/x.tmp"), Hex("E8030000 FFFFFFFF"));
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{"x.tmp"});
}

}
