// The recent-file list: most recent first, at most its size, kept in the settings, shown in the menu.
#include "platform/nativefile.h"
#include "platform/recentfilelist.h"

#include "workdirfixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

using RecentFileListTest = WorkDirTest;

TEST_F(RecentFileListTest, KeepsTheMostRecentFirstWithoutDuplicatesUpToItsSize)
{
    QSettings settings(PathOf("/settings.ini"), QSettings::IniFormat);
    RecentFileList list(settings, 3);
    // The list after each step: a; b a; c b a; b c a, since b moves up instead of appearing twice;
    // d b c, since a falls off at size 3.
    for (const char* name : {"/a.kel", "/b.kel", "/c.kel", "/b.kel", "/d.kel"})
        list.Add(PathOf(name));
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.At(0), PathOf("/d.kel"));
    EXPECT_EQ(list.At(1), PathOf("/b.kel"));
    EXPECT_EQ(list.At(2), PathOf("/c.kel"));
    list.Remove(1);
    EXPECT_EQ(list.At(1), PathOf("/c.kel"));

    // QSettings objects on one file share their values within a process, so this one sees what the
    // list stored without waiting for a write to disk.
    QSettings again(PathOf("/settings.ini"), QSettings::IniFormat);
    RecentFileList reread(again, 3);
    ASSERT_EQ(reread.GetCount(), 2);
    EXPECT_EQ(reread.At(0), PathOf("/d.kel"));
    // The stored keys count from 1, so File2 is the entry at index 1. A File3 left over from the
    // longer list would bring a removed entry back.
    EXPECT_EQ(again.value("Recent File List/File2").toString(), PathOf("/c.kel"));
    EXPECT_FALSE(again.contains("Recent File List/File3"));
}

// Opening or saving the document on top of the list again changes nothing,
// and nothing is written.
TEST_F(RecentFileListTest, AListThatDoesNotChangeIsNotWrittenAgain)
{
    // QSettings saves through a temporary file renamed over the old one, so a write shows as a new
    // inode. 0 stands for a file without a stamp.
    const auto written = [this] {
        const auto stamp = NativeFile::StampOf(PathOf("/settings.ini"));
        return stamp ? stamp->inode : 0u;
    };
    {
        QSettings settings(PathOf("/settings.ini"), QSettings::IniFormat);
        RecentFileList list(settings, 6);
        list.Add(PathOf("/a.kel"));
        list.Add(PathOf("/b.kel"));
    }
    // Read only after the block above has ended, because the QSettings destructor writes out what
    // is pending.
    const auto before = written();
    ASSERT_NE(before, 0u);
    {
        QSettings settings(PathOf("/settings.ini"), QSettings::IniFormat);
        RecentFileList list(settings, 6);
        list.Add(PathOf("/b.kel"));
        EXPECT_EQ(list.GetCount(), 2);
    }
    EXPECT_EQ(written(), before);
}

TEST_F(RecentFileListTest, MenuTextsNumberTheEntriesAndShortenFarAwayPaths)
{
    QSettings settings(PathOf("/settings.ini"), QSettings::IniFormat);
    RecentFileList list(settings, 6);
    list.Add("/srv/clinic/archive/2026/january/week-two/patients/Karimi.kel");
    list.Add(PathOf("/R&D.kel"));
    // The first & marks the menu's shortcut digit; the one in the file name is doubled so that it
    // shows as a character.
    EXPECT_EQ(list.MenuText(0, Dir()), "&1 R&&D.kel");
    const QString far = list.MenuText(1, Dir());
    // In the system's own form of a path (Windows: the drive, backslashes all through).
    const QString srv = QDir::toNativeSeparators(QFileInfo("/srv/").absoluteFilePath());
    EXPECT_TRUE(far.startsWith("&2 " + srv)) << far.toStdString();
    EXPECT_TRUE(far.endsWith(QDir::toNativeSeparators("/.../Karimi.kel"))) << far.toStdString();
    // 3 characters for the "&2 " in front, 30 for the shortened path.
    EXPECT_LE(far.size(), 3 + 30);
}

}
