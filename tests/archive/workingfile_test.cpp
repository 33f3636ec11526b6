// Working files: the path rule, replacement of the whole file, and the faults the owners tell.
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

class WorkingFile : public WorkDirTest { };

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
    ASSERT_FALSE(WriteWorkingFile(PathOf("/x.tmp"), TwoInts));
    EXPECT_EQ(ReadBytes("/x.tmp"), Hex("E8030000 FFFFFFFF"));
    std::int32_t a = 0, b = 0;
    EXPECT_EQ(LoadWorkingFile(PathOf("/x.tmp"),
                              [&](ArchiveReader& r) {
                                  r.Field(a);
                                  r.Field(b);
                              }),
              LoadResult::Loaded);
    EXPECT_EQ(a, 1000);
    EXPECT_EQ(b, -1);
    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{"x.tmp"});
}

TEST_F(WorkingFile, MissingShortAndLongFiles)
{
    std::int32_t a = 7, b = 7;
    const auto fields = [&](ArchiveReader& r) {
        r.Field(a);
        r.Field(b);
    };
    EXPECT_EQ(LoadWorkingFile(PathOf("/none.tmp"), fields), LoadResult::Missing);
    EXPECT_EQ(a, 7);
    WriteBytes("/short.tmp", Hex("05000000 0600"));
    EXPECT_EQ(LoadWorkingFile(PathOf("/short.tmp"), fields), LoadResult::Damaged);
    EXPECT_EQ(a, 5); // what could be read was read
    EXPECT_EQ(b, 7);
    WriteBytes("/long.tmp", Hex("01000000 02000000 03"));
    EXPECT_EQ(LoadWorkingFile(PathOf("/long.tmp"), fields), LoadResult::Loaded);
    EXPECT_EQ(b, 2);
}

// The write shows nothing itself: it gives the file and the system's reason,
// and each owner tells them under its own first line.
TEST_F(WorkingFile, AFailedWriteIsGivenBackForEachOwnerToTellInItsOwnWords)
{
    const QString unwritable = PathOf("/no such folder/x.tmp");
    MessageCapture capture;
    const std::optional<WriteFault> fault = WriteWorkingFile(unwritable, TwoInts);
    ASSERT_TRUE(fault);
    EXPECT_TRUE(capture.Texts().isEmpty());
    EXPECT_EQ(fault->path, unwritable);
    EXPECT_EQ(fault->reason, "No such file or directory");
    const QString second =
        '"' + QDir::toNativeSeparators(unwritable) + "\" cannot be written: No such file or directory.";
    const struct {
        WriteFailure failure;
        QString text;
    } cases[] = {
        {WriteFailure::DriveC, "Fail writing on drive C:\n" + second},
        {WriteFailure::Disk, "Fail writing on Disk\n" + second},
        {WriteFailure::FailingDisk, "Failing to write on disk\n" + second},
        {WriteFailure::Silent, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFaultText(c.failure, *fault), c.text);
    EXPECT_FALSE(WriteWorkingFile(PathOf("/x.tmp"), TwoInts));
}

TEST_F(WorkingFile, AWriteThatFailsHalfwayLeavesThePreviousFileWhole)
{
    ASSERT_FALSE(WriteWorkingFile(PathOf("/x.tmp"), TwoInts));
    // A child process whose files may not grow past 100 bytes: its write of
    // 4000 bytes fails part of the way through, as on a full disk.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::optional<WriteFault> fault = WriteWorkingFile(PathOf("/x.tmp"), [](ArchiveWriter& w) {
            for (int i = 0; i < 1000; ++i)
                w.WriteInt32(i);
        });
        _exit(fault && fault->reason == QLatin1String("File too large") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes("/x.tmp"), Hex("E8030000 FFFFFFFF"));
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), QStringList{"x.tmp"});
}

}
