#include "setupfixture.h"

#include "setup/installsteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void InstallRecorder::ShowStatus(const QString& text)
{
    events << text;
    // Grows in step with events: entry i is the number of messages shown when event i came, or 0
    // when no message list is set.
    messagesAt << (messages ? int(messages->size()) : 0);
}

void InstallRecorder::StepProgress()
{
    events << QStringLiteral("progress");
    messagesAt << (messages ? int(messages->size()) : 0);
}

void SetupTest::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    m_previous = QDir::currentPath();
    const QString home = Root() + QStringLiteral("/home");
    m_places = InstallPlaces{home, home + QStringLiteral("/.config"), home + QStringLiteral("/.local/share"),
                             home + QStringLiteral("/.local/lib")};
    ASSERT_TRUE(QDir().mkpath(home));
}

void SetupTest::TearDown()
{
    // Leaves the temporary tree before m_root is destroyed and removes it.
    QDir::setCurrent(m_previous);
}

void SetupTest::MakeMedium(const QString& folder, const QStringList& leftOut)
{
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/res")));
    for (const QString& name : MediumFiles()) {
        if (leftOut.contains(name))
            continue;
        const QString path = folder + QStringLiteral("/res/") + name;
        if (name == QLatin1String(SetupFiles::kMimePackage))
            ASSERT_TRUE(QFile::copy(QStringLiteral(KEL_PACKAGING_DIR "/kel.xml"), path));
        else
            Write(path, StandIn(name));
    }
    const QString program = folder + QStringLiteral("/res/") + QLatin1String(SetupFiles::kProgram);
    // The program may be among the names left out, and then there is nothing to mark as
    // executable.
    if (QFileInfo::exists(program))
        QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    // Install hands over no path to the medium, so the current directory is what points to it.
    ASSERT_TRUE(QDir::setCurrent(folder));
}

void SetupTest::Install(InstallRecorder& recorder, const QString& group)
{
    // The welcome dialog has made the destination folder.
    ASSERT_TRUE(QDir().mkpath(Destination()));
    CInstaller(m_places, Destination(), group, recorder).Run();
}

QByteArray SetupTest::StandIn(const QString& name)
{
    // The content follows from the name alone, so a test can work out what an installed copy must
    // hold.
    return "stand-in for " + name.toUtf8() + '\n';
}

QByteArray SetupTest::Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void SetupTest::Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncating lets a test replace a longer file without leaving its old end behind.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
