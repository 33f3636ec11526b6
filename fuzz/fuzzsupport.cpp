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
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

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
    // The session is never destroyed (above), so its folder goes at exit:
    // libFuzzer ends a run by exit(), and a -fork or -jobs campaign starts
    // thousands of processes.
    static const std::string folder = s.workDir.toStdString();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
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

// A report of two lines, one of them right-to-left: wrapping a long one for
// every input of every target cost half of the settings target's time.
QByteArray ReportText()
{
    QString text = QStringLiteral("Normal hearing on the right.\r\nMild loss on the left, ");
    text += QString(QChar(0x06AF)) + QChar(0x0648) + QChar(0x0634);
    ArchiveWriter ar;
    ar.WriteString(text);
    return ar.Bytes();
}

// The settings' files as a clinic keeps them.
struct Setting {
    const char* name;
    QByteArray (*bytes)();
};
const Setting kSettings[] = {
    {"/audiologyst.tmp", ClinicSettings},
    {"/picturesize.tmp", [] { return QByteArray::fromHex("0000403f"); }}, // 0.75
    {"/printstatus.tmp", [] { return QByteArray::fromHex("01000000"); }},
    {"/report.tmp", ReportText},
};

void WriteSetting(const Setting& setting)
{
    NativeFile::Replace(Fuzz::WorkDir() + QLatin1String(setting.name), setting.bytes(), nullptr,
                        NativeFile::Durable::No);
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
    for (const Setting& setting : kSettings)
        WriteSetting(setting);
}

void Fuzz::FurnishSetting(const char* name)
{
    for (const Setting& setting : kSettings) {
        if (std::strcmp(setting.name, name) == 0)
            WriteSetting(setting);
    }
}
