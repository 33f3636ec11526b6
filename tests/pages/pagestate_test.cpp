// The state of the eight examination pages: their files byte for byte, and missing, damaged and unwritable files.
#include "pagecases.h"

#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include "workdirfixture.h"

#include <QDir>
#include <QFile>
#include <QWidget>

namespace {

class PageState : public WorkDirTest {
protected:
    // The page's state file after SaveState(), or "" when that failed.
    QByteArray Saved(CPage& page, const PageCase& c) { return page.SaveState() ? ReadBytes(c.file) : QByteArray(); }
};

// Expected files are built field by field from each page's published layout
// (pagecases.cpp), never by the pages' own field lists.
TEST_F(PageState, ResetGivesEachPagesEmptyFile)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        auto page = c.make(nullptr, Dir());
        page->ResetState();
        EXPECT_EQ(Saved(*page, c), c.resetFile(Dir()));
    }
}

TEST_F(PageState, FilledValuesAreStoredWhereTheLayoutPutsThemAndReadBack)
{
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        auto page = c.make(nullptr, Dir());
        c.fill(*page);
        const QByteArray filled = Saved(*page, c);
        EXPECT_EQ(filled, c.filledFile(Dir()));

        auto again = c.make(nullptr, Dir());
        EXPECT_EQ(again->LoadState(), LoadResult::Loaded);
        ASSERT_TRUE(QFile::remove(PathOf(c.file)));
        EXPECT_EQ(Saved(*again, c), filled);
    }
}

TEST_F(PageState, ResetEmptiesEveryStoredValue)
{
    // Not the speech page (its texts stay) nor the otoscopy page (its marks
    // keep all but their right edge): see their own tests.
    for (const PageCase& c : PageCases()) {
        if (c.file == "/speech_test.tmp" || c.file == "/otoscopy_test.tmp")
            continue;
        SCOPED_TRACE(c.name);
        auto page = c.make(nullptr, Dir());
        c.fill(*page);
        page->ResetState();
        EXPECT_EQ(Saved(*page, c), c.resetFile(Dir()));
    }
}

TEST_F(PageState, MissingFileResetsOrKeepsValuesSilentlyAndCreatesNothing)
{
    MessageCapture capture;
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        auto expected = c.make(nullptr, Dir());
        c.fill(*expected);
        if (c.missingResets)
            expected->ResetState();
        const QByteArray expectedFile = Saved(*expected, c);
        ASSERT_TRUE(QFile::remove(PathOf(c.file)));

        auto page = c.make(nullptr, Dir());
        c.fill(*page);
        EXPECT_EQ(page->LoadState(), LoadResult::Missing);
        EXPECT_FALSE(QFile::exists(PathOf(c.file)));
        EXPECT_EQ(Saved(*page, c), expectedFile);
        ASSERT_TRUE(QFile::remove(PathOf(c.file)));
    }
    EXPECT_TRUE(capture.Texts().isEmpty());
}

TEST_F(PageState, ShortFileKeepsWhatItHoldsAndSaysDamaged)
{
    MessageCapture capture;
    for (const PageCase& c : PageCases()) {
        const QByteArray full = c.filledFile(Dir());
        // Every field here is shorter than this, so the file's bytes before
        // the cut less this margin are whole fields that must have been read.
        const int margin = 24;
        for (const qsizetype cut : {full.size() - 1, full.size() / 2}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 of %3 bytes").arg(c.name).arg(cut).arg(full.size()).toStdString());
            WriteBytes(c.file, full.left(cut));
            auto page = c.make(nullptr, Dir());
            EXPECT_EQ(page->LoadState(), LoadResult::Damaged);
            const QByteArray saved = Saved(*page, c);
            EXPECT_EQ(saved.left(cut - margin), full.left(cut - margin));
            EXPECT_NE(saved, full);
        }
    }
    // A window-less page has nobody to tell; its window reports (see the window tests).
    EXPECT_TRUE(capture.Texts().isEmpty());
}

TEST_F(PageState, StringRunningPastTheEndIsDamagedNotAThrow)
{
    // The case history's first text claims 200 characters; the file ends after 3.
    WriteBytes("/casehistory.tmp", Hex("C8 41 42 43"));
    const PageCase& c = PageCases().front();
    auto page = c.make(nullptr, Dir());
    EXPECT_EQ(page->LoadState(), LoadResult::Damaged);
}

TEST_F(PageState, FailedWriteShowsThePagesOwnMessageAndLeavesTheValues)
{
    QWidget parent;
    const QString unwritable = Dir() + "/no such folder";
    // The system's own words for a missing folder (Linux: "No such file or directory").
    QString missingFolder;
    ASSERT_FALSE(NativeFile::Replace(unwritable + "/probe", "x", &missingFolder));
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        auto page = c.make(&parent, unwritable);
        c.fill(*page);
        MessageCapture capture;
        EXPECT_FALSE(page->SaveState());
        EXPECT_EQ(FirstLines(capture.Texts()), c.writeFailure.isEmpty() ? QStringList() : QStringList{c.writeFailure});
        // Under the page's own words: which file, and why.
        if (!capture.Texts().isEmpty()) {
            EXPECT_EQ(capture.Texts()[0].section('\n', 1),
                      '"' + QDir::toNativeSeparators(unwritable + c.file) + "\" cannot be written: " + missingFolder
                          + '.');
        }

        // The values are still there to be written elsewhere.
        QDir(Dir()).mkdir("no such folder");
        EXPECT_TRUE(page->SaveState());
        QFile file(unwritable + c.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.filledFile(unwritable));
        file.close();
        QDir(unwritable).removeRecursively();
    }
}

TEST_F(PageState, WorkingDirectoryIsCapturedAtConstruction)
{
    const PageCase& c = PageCases().back();
    auto page = c.make(nullptr, CurrentDirectory());
    QDir(Dir()).mkdir("elsewhere");
    QDir::setCurrent(Dir() + "/elsewhere");
    page->ResetState();
    ASSERT_TRUE(page->SaveState());
    QDir::setCurrent(page->WorkDir());
    EXPECT_TRUE(QFile::exists(PathOf(c.file)));
    EXPECT_FALSE(QFile::exists(PathOf("/elsewhere" + c.file)));
}

}
