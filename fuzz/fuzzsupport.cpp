#include "fuzzsupport.h"

#include "platform/fontmapper.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

struct Session {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<MessageCapture> messages;
    QString workDir;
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
