// What a file is, on every system: identity, time stamps, replacement and names beyond ASCII, through the platform's own calls.
#include "platform/nativefile.h"
#include "workdirfixture.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class FileIdentityTest : public WorkDirTest {
protected:
    QString Make(const QString& name, const QByteArray& bytes)
    {
        const QString path = PathOf(u'/' + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write(bytes);
        return path;
    }
};

// Two patients' documents in one folder are two files: a C library that
// gives every file the same inode would make any two the same.
TEST_F(FileIdentityTest, TwoFilesOfAFolderAreNeverTheSameAndOneFileIsItselfByAnyName)
{
    const QString first = Make(QStringLiteral("ahmadi.kel"), "first patient");
    const QString second = Make(QStringLiteral("karimi.kel"), "other patient");
    EXPECT_FALSE(NativeFile::SameFile(first, second));
    EXPECT_TRUE(NativeFile::SameFile(first, PathOf(QStringLiteral("/./ahmadi.kel"))));
    EXPECT_TRUE(NativeFile::SameFile(first, QDir::toNativeSeparators(first)));
    EXPECT_FALSE(NativeFile::SameFile(first, PathOf(QStringLiteral("/missing.kel"))));
    const auto a = NativeFile::StampOf(first);
    const auto b = NativeFile::StampOf(second);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->inode, b->inode);
    EXPECT_FALSE(*a == *b);
    EXPECT_FALSE(NativeFile::StampOf(Dir()).has_value());
    EXPECT_TRUE(NativeFile::FolderStampOf(Dir()).has_value());
}

// A file written twice within one second, with as many bytes, is seen to
// have changed: its times are kept finer than seconds.
TEST_F(FileIdentityTest, AChangeWithinTheSameSecondChangesTheStamp)
{
    const QString path = Make(QStringLiteral("pta_test.tmp"), "AAAA");
    const auto before = NativeFile::StampOf(path);
    ASSERT_TRUE(before);
    QThread::msleep(30);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write("BBBB");
    file.close();
    const auto after = NativeFile::StampOf(path);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->inode, before->inode);
    EXPECT_EQ(after->size, before->size);
    EXPECT_GT(after->modifiedNs, before->modifiedNs);
    EXPECT_LT(after->modifiedNs - before->modifiedNs, qint64(1000) * 1000 * 1000);
    EXPECT_FALSE(*after == *before);
    EXPECT_TRUE(after->IsRecent());
}

// The replacement leaves the new contents under the old name and nothing
// beside it, over an existing file, a new one, and a name beyond ASCII; a
// read-only file is kept as it is.
TEST_F(FileIdentityTest, ReplaceLeavesTheNewContentsAndNoTemporaryForAnyName)
{
    const QString names[] = {QStringLiteral("ahmadi.kel"), QString::fromUtf8("کریمی.kel"),
                             QString::fromUtf8("Chloé Ångström.kel"), QStringLiteral("new.kel")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = PathOf(u'/' + name);
        if (name != QLatin1String("new.kel"))
            Make(name, "old contents");
        QString error;
        ASSERT_TRUE(NativeFile::Replace(path, "new contents", &error)) << error.toStdString();
        QByteArray bytes;
        NativeFile::FileStamp stamp;
        ASSERT_EQ(NativeFile::ReadWhole(path, bytes, &error, -1, &stamp), NativeFile::ReadResult::Read)
            << error.toStdString();
        EXPECT_EQ(bytes, "new contents");
        EXPECT_EQ(stamp, *NativeFile::StampOf(path));
        EXPECT_TRUE(QDir(Dir()).entryList(QDir::Files).contains(name));
    }
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden).size(), qsizetype(std::size(names)));

    const QString locked = Make(QStringLiteral("locked.kel"), "kept");
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadUser));
    QString error;
    EXPECT_FALSE(NativeFile::Replace(locked, "lost", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(NativeFile::CanReplace(locked));
    QByteArray bytes;
    NativeFile::ReadWhole(locked, bytes);
    EXPECT_EQ(bytes, "kept");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
}

// Several files at once: all new, or, when one is refused, all as they were.
TEST_F(FileIdentityTest, ReplaceAllChangesEveryFileOrNone)
{
    const QString a = Make(QStringLiteral("a.tmp"), "a0");
    const QString b = Make(QStringLiteral("b.tmp"), "b0");
    QString error;
    EXPECT_EQ(NativeFile::ReplaceAll({{a, "a1"}, {b, "b1"}}, &error), -1) << error.toStdString();
    ASSERT_TRUE(QDir().mkdir(PathOf(QStringLiteral("/folder.tmp"))));
    EXPECT_EQ(NativeFile::ReplaceAll({{a, "a2"}, {PathOf(QStringLiteral("/folder.tmp")), "x"}}, &error), 1);
    QByteArray bytes;
    NativeFile::ReadWhole(a, bytes);
    EXPECT_EQ(bytes, "a1");
    NativeFile::ReadWhole(b, bytes);
    EXPECT_EQ(bytes, "b1");
}

}
