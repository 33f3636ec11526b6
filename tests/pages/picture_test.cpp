// CPicture's natural size and drawing, and which stored picture names load from where.
#include "pages/otopictures.h"
#include "pages/picture.h"
#include "pages/picturefiles.h"
#include "platform/recordingdc.h"
#include "workdirfixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <functional>

#include <cstdio>

#include <sys/stat.h>

namespace {

QByteArray Bmp(int width, int height, int dotsPerMetre)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QByteArray BmpOfColour(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// The colour of the picture a file gives, 0 when it gives none.
QRgb ColourOf(const QString& path)
{
    const QImage image = PictureFiles::Load(path).image;
    return image.isNull() ? 0 : image.pixel(0, 0);
}

// Qt writes the resolution it is given; a BMP without one has zeros there.
QByteArray BmpWithoutResolution(int width, int height)
{
    QByteArray bytes = Bmp(width, height, 3780);
    bytes.replace(38, 8, QByteArray(8, '\0'));
    return bytes;
}

}

TEST(Picture, NaturalSizeFollowsTheFilesResolutionOrNinetySixDotsPerInch)
{
    CPicture picture;
    const QByteArray plain = BmpWithoutResolution(165, 96);
    ASSERT_TRUE(picture.LoadFromBuffer(plain.constData(), plain.size()));
    EXPECT_EQ(picture.HimetricSize(), QSize(4366, 2540)); // 165 and 96 pixels at 96 dpi

    const QByteArray at300 = Bmp(300, 150, 11811); // 300 dpi
    ASSERT_TRUE(picture.LoadFromBuffer(at300.constData(), at300.size()));
    EXPECT_EQ(picture.HimetricSize(), QSize(2540, 1270));
}

TEST(Picture, DrawsItsNaturalSizeInDevicePixelsTimesTheScaleDownward)
{
    CPicture picture;
    const QByteArray bytes = BmpWithoutResolution(96, 48); // one inch by half an inch
    ASSERT_TRUE(picture.LoadFromBuffer(bytes.constData(), bytes.size()));
    RecordingDC dc(600);
    dc.SetMapMode(MapMode::Twips);
    picture.Draw(dc, 700, -1450, 0.75);
    const auto drawn = dc.Items(DrawnItem::Kind::Picture);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front().from, QPoint(700, -1450));
    EXPECT_EQ(drawn.front().to, QPoint(450, -225)); // 600 pixels an inch x 0.75, extending downward

    picture.Draw(dc, 0, 0, 0.0); // a factor of 0 takes no space
    EXPECT_EQ(dc.Items(DrawnItem::Kind::Picture).size(), 1u);
}

TEST(Picture, RefusesWhatIsNotAPictureAndForgetsTheOldOne)
{
    CPicture picture;
    const QByteArray bytes = Bmp(4, 4, 0);
    ASSERT_TRUE(picture.LoadFromBuffer(bytes.constData(), bytes.size()));
    const QByteArray text("not a picture at all");
    EXPECT_FALSE(picture.LoadFromBuffer(text.constData(), text.size()));
    EXPECT_FALSE(picture.IsLoaded());
    EXPECT_FALSE(picture.Load(QStringLiteral("/nonexistent/picture.bmp")));
    RecordingDC dc;
    picture.Draw(dc, 0, 0, 1.0);
    EXPECT_TRUE(dc.Items().empty());
}

TEST(OtoPicturesNames, FileNamesAndConditions)
{
    EXPECT_EQ(OtoPictures::FileName(7, Ear::Right), "/7right.bmp");
    EXPECT_EQ(OtoPictures::FileName(7, Ear::Left), "/7left.bmp");
    EXPECT_EQ(OtoPictures::FileName(1, Ear::Right), "/1Right.bmp");
    EXPECT_EQ(OtoPictures::FileName(0, Ear::Left), "/0left.bmp");
    EXPECT_EQ(OtoPictures::PictureOf(QStringLiteral("Cholesteatoma")), 17);
    EXPECT_EQ(OtoPictures::PictureOf(QStringLiteral("cholesteatoma")), -1); // exact, case-sensitive
    EXPECT_EQ(OtoPictures::PictureOf(QStringLiteral("None")), -1);

    struct Case {
        const char* stored;
        bool picture;
    };
    const Case cases[] = {
        {"C:\\Kel 70/7right.bmp", true},
        {"/home/a/Kel/17LEFT.BMP", true},
        {"0left.bmp", true},
        {"/x/18left.bmp", false},
        {"/x/7right.bmp.exe", false},
        {"/x/../7right", false},
        {"/etc/passwd", false},
        {"", false},
        {"/x/07right.bmp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OtoPictures::IsPictureName(QString::fromLatin1(c.stored)), c.picture) << c.stored;
}

class OtoPicturesFiles : public WorkDirTest { };

TEST_F(OtoPicturesFiles, LoadsOnlyByNameFromTheWorkingDirectoryInAnyCase)
{
    WriteBytes("/0LEFT.bmp", "l");
    WriteBytes("/1right.bmp", "r");
    WriteBytes("/7right.bmp", "7");

    EXPECT_EQ(OtoPictures::FindFile(Dir(), QStringLiteral("C:\\Kel 70\\0left.bmp")), PathOf("/0LEFT.bmp"));
    EXPECT_EQ(OtoPictures::FindFile(Dir(), Dir() + "/1Right.bmp"), PathOf("/1right.bmp"));
    EXPECT_EQ(OtoPictures::FindFile(Dir(), QStringLiteral("/elsewhere/7right.bmp")), PathOf("/7right.bmp"));
    EXPECT_TRUE(OtoPictures::FindFile(Dir(), QStringLiteral("/elsewhere/8right.bmp")).isEmpty());
    EXPECT_TRUE(OtoPictures::FindFile(Dir(), PathOf("/notapicture.txt")).isEmpty());
}

// A picture file changed under its name is read again at the next look:
// another file renamed over it, the same file written anew, the file gone,
// and a name of another case that came since the folder was last looked at.
TEST_F(OtoPicturesFiles, PicturesFollowTheirFilesAsTheyChange)
{
    const QString stored = QStringLiteral("/elsewhere/7right.bmp");
    const auto found = [&] { return ColourOf(OtoPictures::FindFile(Dir(), stored)); };
    EXPECT_EQ(found(), 0u);
    WriteBytes("/7RIGHT.bmp", BmpOfColour(qRgb(255, 0, 0)));
    EXPECT_EQ(found(), qRgb(255, 0, 0));

    WriteBytes("/new.bmp", BmpOfColour(qRgb(0, 0, 255)));
    ASSERT_EQ(::rename(QFile::encodeName(PathOf("/new.bmp")).constData(),
                       QFile::encodeName(PathOf("/7RIGHT.bmp")).constData()),
              0);
    EXPECT_EQ(found(), qRgb(0, 0, 255));

    WriteBytes("/7RIGHT.bmp", BmpOfColour(qRgb(0, 255, 0))); // in place, the same size
    EXPECT_EQ(found(), qRgb(0, 255, 0));

    ASSERT_TRUE(QFile::remove(PathOf("/7RIGHT.bmp")));
    EXPECT_EQ(found(), 0u);
}

// Only a regular file of at most 16 MiB is a picture, a link only when it
// leads to one: a link to a device and a FIFO are never opened (the FIFO
// would wait for a writer for ever, the device give bytes without end), and
// a larger file is not read. Each counts as no picture, found in any case or
// by its own name, as the otoscopy pictures and the logo are.
TEST_F(OtoPicturesFiles, OnlySmallRegularFilesArePictures)
{
    const QByteArray picture = BmpOfColour(qRgb(255, 0, 0));
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
        QRgb colour;
    } cases[] = {
        {"a link to a picture",
         [&](const QString& path) {
             WriteBytes("/real.bmp", picture);
             return QFile::link(PathOf("/real.bmp"), path);
         },
         qRgb(255, 0, 0)},
        {"a link to /dev/zero", [](const QString& path) { return QFile::link("/dev/zero", path); }, 0},
        {"a FIFO", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }, 0},
        {"a picture of more than 16 MiB",
         [&](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write(picture) == picture.size()
                 && file.resize(PictureFiles::kMaxFileBytes + 1);
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"/0LEFT.bmp", "/arm.bmp"}) {
            ASSERT_TRUE(c.make(PathOf(name)));
            const QString file =
                QString::fromLatin1(name) == "/arm.bmp" ? PathOf(name) : OtoPictures::FindFile(Dir(), "/x/0left.bmp");
            CPicture loaded;
            EXPECT_EQ(loaded.Load(file), c.colour != 0) << name;
            EXPECT_EQ(ColourOf(file), c.colour) << name;
            ASSERT_TRUE(QFile::remove(PathOf(name)));
        }
    }
}
