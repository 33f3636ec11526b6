// The otoscopy pictures' generator, run as the build runs it: the same bytes every time, every name the page loads.
#include "pages/otopictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Pixels whose colour differs clearly between two pictures of one size.
int ChangedPixels(const QImage& a, const QImage& b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int distance =
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            changed += distance > 60;
        }
    }
    return changed;
}

class OtoPicturesGenerator : public ::testing::Test {
protected:
    // Runs the generator into a folder of its own; false when it fails.
    static bool Generate(const QString& folder)
    {
        QProcess generator;
        generator.start(QStringLiteral(KEL_OTOPICTURES_PROGRAM), {folder});
        return generator.waitForFinished(60000) && generator.exitStatus() == QProcess::NormalExit
            && generator.exitCode() == 0;
    }

    static QImage Picture(const QString& folder, int picture, Ear ear)
    {
        return QImage(folder + OtoPictures::FileName(picture, ear), "BMP");
    }

    QTemporaryDir m_first;
    QTemporaryDir m_second;
};

TEST_F(OtoPicturesGenerator, WritesTheSameBytesOnEveryRun)
{
    ASSERT_TRUE(Generate(m_first.path()));
    ASSERT_TRUE(Generate(m_second.path()));
    const QStringList files = QDir(m_first.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files, QDir(m_second.path()).entryList(QDir::Files, QDir::Name));
    for (const QString& name : files) {
        QFile a(m_first.filePath(name));
        QFile b(m_second.filePath(name));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
    }
}

TEST_F(OtoPicturesGenerator, WritesEveryPictureUnderTheNameThePageLoadsTheLeftEarMirrored)
{
    ASSERT_TRUE(Generate(m_first.path()));
    EXPECT_EQ(QDir(m_first.path()).entryList(QDir::Files).size(), 2 * OtoPictures::kCount);
    const QImage normal = Picture(m_first.path(), OtoPictures::kNormal, Ear::Right);
    for (int n = 0; n < OtoPictures::kCount; ++n) {
        SCOPED_TRACE(n);
        const QImage right = Picture(m_first.path(), n, Ear::Right);
        const QImage left = Picture(m_first.path(), n, Ear::Left);
        ASSERT_EQ(right.size(), QSize(165, 165));
        ASSERT_EQ(left.size(), QSize(165, 165));
        EXPECT_EQ(left, right.mirrored(true, false));
        if (n == OtoPictures::kNormal)
            continue;
        // A condition changes a part of the picture one can see, not a few
        // pixels: a grommet, the smallest finding, covers about 1.5 %.
        EXPECT_GT(ChangedPixels(right, normal), 165 * 165 / 100);
    }
}

}
