// The medium's "res" folder from the build's files: names matched without regard to case, the rest absent.
#include "setup/mediumlayout.h"

#include "setup/installsteps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folder must exist already, since QFile makes none. A failed ASSERT leaves only this helper,
// not the test that called it.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Picture 1 right gives "1Right.bmp", picture 1 left "1left.bmp", picture 17 right "17right.bmp".
QString PictureName(int picture, bool right)
{
    // The names the program loads; picture 1 of the right ear is "1Right.bmp".
    if (picture == 1 && right)
        return QStringLiteral("1Right.bmp");
    return QStringLiteral("%1%2.bmp").arg(picture).arg(right ? "right" : "left");
}

TEST(MediumLayout, PutsTheGeneratedPicturesUnderTheNamesSetupCopies)
{
    QTemporaryDir root;
    const QString pictures = root.filePath("pictures");
    const QString programs = root.filePath("stage");
    QDir().mkpath(pictures);
    QDir().mkpath(programs);
    // Each of the 36 files holds its own name, so a copy under another spelling still tells which
    // file it came from.
    for (int picture = 0; picture <= 17; ++picture) {
        for (bool right : {false, true})
            Write(pictures + '/' + PictureName(picture, right), PictureName(picture, right).toUtf8());
    }
    Write(programs + "/kel", "program");
    // Lies in a source folder but is not a name the medium takes, so it must stay behind.
    Write(programs + "/setup", "not taken from res");
    const QString res = root.filePath("medium/res");
    const QStringList absent = MediumLayout::Lay(res, {programs, pictures, root.filePath("no-such-folder")});

    const struct {
        const char* onMedium;
        const char* from;
    } cases[] = {
        {"0LEFT.bmp", "0left.bmp"},     {"1right.bmp", "1Right.bmp"}, {"2Left.bmp", "2left.bmp"},
        {"17right.bmp", "17right.bmp"}, {"kel", "program"},
    };
    for (const auto& c : cases) {
        QFile file(res + '/' + c.onMedium);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.onMedium;
        EXPECT_EQ(file.readAll(), QByteArray(c.from)) << c.onMedium;
    }
    EXPECT_FALSE(QFile::exists(res + "/setup"));
    // The pictures written above end at 17, so 18 and 19 have no source in any folder.
    EXPECT_TRUE(absent.contains("18left.bmp"));
    EXPECT_TRUE(absent.contains("19left.bmp"));
    EXPECT_TRUE(absent.contains("speech_test.tmp"));
    EXPECT_FALSE(absent.contains("0LEFT.bmp"));
    // Each wanted name is either laid or reported absent: a name lost without a report, or an
    // extra file, upsets the sum.
    EXPECT_EQ(QDir(res).entryList(QDir::Files).size() + absent.size(), MediumFiles().size());
}

}
