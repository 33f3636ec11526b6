// File names kept as bytes, and whole-file replacement: permissions, refusing folders, FIFOs, full disks.
#include "platform/nativefile.h"
#include "platform/temporaryfile.h"
#include "smalldisk.h"
#include "unprivileged.h"
#include "workdirfixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <optional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(FileName, BytesThatAreNotUtf8ComeBackUnchanged)
{
    const char* const names[] = {
        "plain.kel",
        "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA7.kel", // UTF-8 Arabic
        "karimi\xE9.kel",                       // Windows-1256 e-acute
        "\xC7\xE1\xDA\xD1\xC8\xED.kel",         // a Windows-1256 Arabic name
        "\xC0\x80 overlong \xED\xA0\x80 surrogate \xF4\x90\x80\x80 too high",
        "cut short \xE2\x82",
        "emoji \xF0\x9F\x98\x80 and \xFF\xFE",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QByteArray bytes(name);
        EXPECT_EQ(FileName::Encode(FileName::Decode(bytes)), bytes);
    }
    EXPECT_EQ(FileName::Decode("\xD8\xB3"), QString(QChar(0x0633)));
    EXPECT_EQ(FileName::EscapedByte(FileName::Decode("\xE9").at(0)), 0xE9);
    EXPECT_EQ(FileName::EscapedByte(QChar('e')), -1);
}

TEST(FileName, ArgumentsKeepArgvBytes)
{
    char program[] = "kel";
    char name[] = "/p\xE9.kel";
    char* argv[] = {program, name, nullptr};
    const QStringList args = FileName::Arguments(2, argv);
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(FileName::Encode(args[0]), QByteArray(name));
}

class NativeFileTest : public WorkDirTest {
protected:
    mode_t ModeOf(const QString& name) const
    {
        struct stat st { };
        ::stat(FileName::Encode(PathOf(name)).constData(), &st);
        return st.st_mode & 07777;
    }
};

TEST_F(NativeFileTest, ReplaceWritesANewFileAndKeepsTheOldFilesPermissions)
{
    ASSERT_TRUE(NativeFile::Replace(PathOf("/a.tmp"), "first"));
    EXPECT_EQ(ReadBytes("/a.tmp"), "first");
    ASSERT_TRUE(SetMode(PathOf("/a.tmp"), 0640));
    ASSERT_TRUE(NativeFile::Replace(PathOf("/a.tmp"), "second"));
    EXPECT_EQ(ReadBytes("/a.tmp"), "second");
    EXPECT_EQ(ModeOf("/a.tmp"), 0640u);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Under the usual umask 022, a file made new is its user's alone; in a
// folder a clinic shares by its setgid group, the group shares it (as far as the umask lets it).
TEST_F(NativeFileTest, AFileMadeNewIsReadByItsUserOnlyUnlessItsFolderIsShared)
{
    const mode_t previous = ::umask(022);
    auto restore = qScopeGuard([&] { ::umask(previous); });
    ASSERT_TRUE(NativeFile::Replace(PathOf("/private.kel"), "a patient's examination"));
    EXPECT_EQ(ModeOf("/private.kel"), 0600u);
    ASSERT_TRUE(QDir(Dir()).mkdir("shared"));
    ASSERT_TRUE(SetMode(PathOf("/shared"), 02770));
    ASSERT_TRUE(NativeFile::Replace(PathOf("/shared/exam.kel"), "shared on purpose"));
    EXPECT_EQ(ModeOf("/shared/exam.kel"), 0640u); // 0660 less the umask
}

TEST_F(NativeFileTest, AFileMadeReadOnlyIsNeverReplaced)
{
    WriteBytes("/a.tmp", "kept");
    ASSERT_TRUE(SetMode(PathOf("/a.tmp"), 0444));
    QString why;
    EXPECT_FALSE(NativeFile::Replace(PathOf("/a.tmp"), "lost", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(NativeFile::CanReplace(PathOf("/a.tmp")));
    EXPECT_EQ(ReadBytes("/a.tmp"), "kept");
}

// A folder whose files may be changed but that takes no new file: the
// temporary file cannot be made, so the file is written in place.
TEST_F(NativeFileTest, AFolderThatTakesNoNewFileStillLetsItsFilesBeChanged)
{
    WriteBytes("/a.tmp", "a longer old content");
    ASSERT_TRUE(SetMode(PathOf("/a.tmp"), 0666));
    {
        Unprivileged user(Dir());
        ASSERT_TRUE(SetMode(Dir(), 0555));
        EXPECT_TRUE(NativeFile::CanReplace(PathOf("/a.tmp")));
        EXPECT_FALSE(NativeFile::CanReplace(PathOf("/new.tmp")));
        EXPECT_TRUE(NativeFile::Replace(PathOf("/a.tmp"), "new"));
        EXPECT_FALSE(NativeFile::Replace(PathOf("/new.tmp"), "new"));
        ASSERT_TRUE(SetMode(Dir(), 0755));
    }
    EXPECT_EQ(ReadBytes("/a.tmp"), "new");
    EXPECT_FALSE(QFile::exists(PathOf("/new.tmp")));
}

TEST_F(NativeFileTest, ReplacingSeveralFilesIsAllOrNothing)
{
    WriteBytes("/a.tmp", "old a");
    WriteBytes("/b.tmp", "old b");
    ASSERT_TRUE(SetMode(PathOf("/b.tmp"), 0444));
    const std::vector<std::pair<QString, QByteArray>> files = {{PathOf("/a.tmp"), "new a"},
                                                               {PathOf("/b.tmp"), "new b"}};
    EXPECT_EQ(NativeFile::ReplaceAll(files), 1);
    EXPECT_EQ(ReadBytes("/a.tmp"), "old a");
    EXPECT_EQ(ReadBytes("/b.tmp"), "old b");
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    ASSERT_TRUE(SetMode(PathOf("/b.tmp"), 0644));
    EXPECT_EQ(NativeFile::ReplaceAll(files), -1);
    EXPECT_EQ(ReadBytes("/a.tmp"), "new a");
    EXPECT_EQ(ReadBytes("/b.tmp"), "new b");
}

// A folder that takes no new file, where the eight files can only be
// rewritten in place, on a disk too full for the new contents (or under a
// file-size limit): every file stays byte for byte as it was, none is half
// written, none is replaced alone. Once there is room, all eight are replaced.
TEST_F(NativeFileTest, RewritingInPlaceOnAFullDiskLeavesEveryFileAsItWas)
{
    const QString folder = PathOf("/disk");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const bool fullDisk : {true, false}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "file-size limit");
        const SmallDisk disk(folder, 96);
        if (fullDisk && !disk.IsMounted())
            continue; // only root mounts a small disk; the limit shows the same
        std::vector<std::pair<QString, QByteArray>> files;
        std::vector<QByteArray> old;
        for (int i = 0; i < 8; ++i) {
            const QString path = folder + QStringLiteral("/%1.tmp").arg(i);
            old.push_back(QByteArray(834 + i, char('a' + i)));
            ASSERT_TRUE(NativeFile::Replace(path, old.back()));
            ASSERT_TRUE(SetMode(path, 0666));
            // The fourth outgrows the room left: those before it fit, those after it too.
            files.emplace_back(path, QByteArray(i == 3 ? 40000 : 900, char('A' + i)));
        }
        if (fullDisk) {
            ASSERT_TRUE(disk.LeaveFree(24));
        }
        const auto contents = [&] {
            std::vector<QByteArray> now;
            for (const auto& file : files) {
                QFile f(file.first);
                now.push_back(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing"));
            }
            return now;
        };
        int failed = -1;
        QString why;
        {
            Unprivileged user(Dir());
            ASSERT_TRUE(SetMode(folder, 0555));
            std::optional<FileSizeLimit> limit;
            if (!fullDisk)
                limit.emplace(16 * 1024);
            failed = NativeFile::ReplaceAll(files, &why);
            limit.reset();
            ASSERT_TRUE(SetMode(folder, 0777));
        }
        EXPECT_EQ(failed, 3);
        EXPECT_TRUE(why.contains(fullDisk ? "space" : "large")) << why.toStdString();
        EXPECT_EQ(contents(), old);
        QFile::remove(folder + "/.filler");
        {
            Unprivileged user(Dir());
            ASSERT_TRUE(SetMode(folder, 0555));
            EXPECT_EQ(NativeFile::ReplaceAll(files), -1);
            ASSERT_TRUE(SetMode(folder, 0777));
        }
        std::vector<QByteArray> replaced;
        for (const auto& file : files)
            replaced.push_back(file.second);
        EXPECT_EQ(contents(), replaced);
        for (const auto& file : files)
            QFile::remove(file.first);
    }
}

// With SIGXFSZ ignored, a file-size limit makes write() fail with EFBIG: the
// replacement fails like on a full disk and the old file stays whole.
TEST_F(NativeFileTest, AFileSizeLimitFailsTheWriteAndKeepsTheOldFile)
{
    WriteBytes("/a.tmp", "old");
    NativeFile::IgnoreFileSizeSignal();
    struct rlimit previous { };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit limited = previous;
    limited.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    QString why;
    const bool replaced = NativeFile::Replace(PathOf("/a.tmp"), QByteArray(4096, 'x'), &why);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(ReadBytes("/a.tmp"), "old");
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(NativeFileTest, OnlyRegularFilesAreRead)
{
    WriteBytes("/a.kel", "bytes");
    QByteArray bytes;
    EXPECT_EQ(NativeFile::ReadWhole(PathOf("/a.kel"), bytes), NativeFile::ReadResult::Read);
    EXPECT_EQ(bytes, "bytes");
    // A FIFO with no writer: opening it the usual way would wait for ever.
    ASSERT_EQ(::mkfifo(FileName::Encode(PathOf("/fifo.kel")).constData(), 0644), 0);
    EXPECT_EQ(NativeFile::ReadWhole(PathOf("/fifo.kel"), bytes), NativeFile::ReadResult::NotRegularFile);
    EXPECT_EQ(NativeFile::ReadWhole(Dir(), bytes), NativeFile::ReadResult::NotRegularFile);
    EXPECT_EQ(NativeFile::ReadWhole(PathOf("/absent.kel"), bytes), NativeFile::ReadResult::CannotOpen);
    EXPECT_FALSE(NativeFile::Replace(PathOf("/fifo.kel"), "x"));
    // A limit: a file of that size is read, a byte more is not.
    EXPECT_EQ(NativeFile::ReadWhole(PathOf("/a.kel"), bytes, nullptr, 5), NativeFile::ReadResult::Read);
    EXPECT_EQ(NativeFile::ReadWhole(PathOf("/a.kel"), bytes, nullptr, 4), NativeFile::ReadResult::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST_F(NativeFileTest, ANameThatIsNotUtf8NamesItsOwnFile)
{
    const QString name = FileName::Decode(FileName::Encode(Dir()) + "/karimi\xE9.kel");
    ASSERT_TRUE(NativeFile::Replace(name, "patient"));
    QByteArray bytes;
    ASSERT_EQ(NativeFile::ReadWhole(name, bytes), NativeFile::ReadResult::Read);
    EXPECT_EQ(bytes, "patient");
    EXPECT_EQ(::access((FileName::Encode(Dir()) + "/karimi\xE9.kel").constData(), F_OK), 0);
    EXPECT_TRUE(NativeFile::SameFile(name, name));
    EXPECT_FALSE(NativeFile::SameFile(name, PathOf("/other.kel")));
}

}

namespace {

// The id of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST_F(NativeFileTest, LeftoversOfEndedWritersAreRemovedAndNothingElse)
{
    const QByteArray ended = QByteArray::number(qint64(EndedProcess()));
    const QByteArray running = QByteArray::number(qint64(::getpid()));
    const struct {
        QByteArray name;
        bool removed;
    } files[] = {
        {"/.pta_test.tmp." + ended + "-0.new", true},    {"/.karimi\xE9.kel." + ended + "-12.new", true},
        {"/.pta_test.tmp." + running + "-3.new", false}, // a running writer's
        {"/.notes.txt." + ended + "-0.new", false},      // not one of the names
        {"/.pta_test.tmp.x" + ended + "-0.new", false},  {"/.pta_test.tmp." + ended + ".new", false},
        {"/pta_test.tmp." + ended + "-0.new", false},    {"/pta_test.tmp", false},
    };
    const QByteArray dir = FileName::Encode(Dir());
    for (const auto& f : files)
        ASSERT_TRUE(NativeFile::Replace(FileName::Decode(dir + f.name), "x"));
    EXPECT_EQ(TemporaryFile::RemoveLeftovers(Dir(), {"pta_test.tmp", FileName::Decode("karimi\xE9.kel")}), 2);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_EQ(::access((dir + f.name).constData(), F_OK) == 0, !f.removed);
    }
}

}
