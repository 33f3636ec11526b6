#include "fuzzsupport.h"

#include "archive/archive.h"
#include "pages/otopictures.h"
#include "platform/fontmapper.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

struct Session {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MessageCapture> messages;
    QString workDir;
    bool furnished = false;
};

// Never destroyed: Qt's own globals are gone by the time static objects
// are, and a QApplication destroyed after them crashes the exit.
Session& TheSession()
{
    static Session* session = new Session;
    return *session;
}

}

void Fuzz::Init()
{
    Session& s = TheSession();
    if (s.app)
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "kel-fuzz";
    static char* argv[] = {name, nullptr};
    s.app = std::make_unique<QApplication>(argc, argv);
    FontMapper::RegisterFonts();
    // A file-size limit fails a write instead of ending the run.
    NativeFile::IgnoreFileSizeSignal();
    const QString shm = QStringLiteral("/dev/shm");
    s.dir = std::make_unique<QTemporaryDir>((QDir(shm).exists() ? shm : QDir::tempPath()) + "/kel-fuzz-XXXXXX");
    // Not made current: libFuzzer reads its corpus by relative paths.
    s.workDir = s.dir->path();
    s.messages = std::make_unique<MessageCapture>();
}

const QString& Fuzz::WorkDir()
{
    return TheSession().workDir;
}

void Fuzz::WriteFile(const QString& name, const std::uint8_t* data, std::size_t size)
{
    NativeFile::Replace(WorkDir() + name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

void Fuzz::ForgetMessages()
{
    TheSession().messages->Clear();
}

namespace {

// A picture of its own size, colour and resolution (dots per metre; 0 leaves the writer's).
void WritePicture(const QString& name, int width, int height, int dotsPerMetre, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    for (int x = 0; x < width; ++x)
        image.setPixel(x, (x * 7) % height, qRgb(255, 255, 255));
    if (dotsPerMetre > 0) {
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre + 100);
    }
    image.save(Fuzz::WorkDir() + name, "BMP");
}

// The settings as Kel writes them: the clinic's three texts, the picture size, the form.
QByteArray ClinicSettings()
{
    ArchiveWriter ar;
    ar.WriteString(QStringLiteral("Dr. Navid Rahimi"));
    ar.WriteString(QStringLiteral("Kel Audiology, Valiasr St."));
    ar.WriteString(QStringLiteral("021-5555-0101"));
    return ar.Bytes();
}

// A report that wraps at words, breaks a word longer than a line, holds
// blank lines, right-to-left text and a long run of zero-width characters.
QByteArray ReportText()
{
    QString text = QStringLiteral("Normal hearing on the right.\r\n\r\nMild loss on the left, ");
    text += QString(QChar(0x06AF)) + QChar(0x0648) + QChar(0x0634) + QStringLiteral(" ");
    text += QString(400, QChar(0x200C));
    text += QStringLiteral(" ") + QString(180, QLatin1Char('w')) + QStringLiteral("\nend\r");
    ArchiveWriter ar;
    ar.WriteString(text);
    return ar.Bytes();
}

}

void Fuzz::FurnishFolder()
{
    Session& s = TheSession();
    if (s.furnished)
        return;
    s.furnished = true;
    for (int picture = 0; picture < OtoPictures::kCount; ++picture) {
        for (const Ear ear : {Ear::Right, Ear::Left}) {
            const int side = 16 + picture * 3 + (ear == Ear::Left ? 5 : 0);
            WritePicture(OtoPictures::FileName(picture, ear), side, side * 3 / 4 + 1, picture * 1500,
                         qRgb(picture * 14, ear == Ear::Left ? 200 : 60, 120));
        }
    }
    WritePicture(QStringLiteral("/arm.bmp"), 48, 30, 3780, qRgb(20, 40, 160));
    FurnishSettings();
}

void Fuzz::FurnishSettings()
{
    const auto write = [](const char* name, const QByteArray& bytes) {
        NativeFile::Replace(WorkDir() + QLatin1String(name), bytes, nullptr, NativeFile::Durable::No);
    };
    write("/audiologyst.tmp", ClinicSettings());
    write("/picturesize.tmp", QByteArray::fromHex("0000403f")); // 0.75
    write("/printstatus.tmp", QByteArray::fromHex("01000000"));
    write("/report.tmp", ReportText());
}
