/*
 * Gives each test its own temporary folder as the current directory. TearDown() goes back to the
 * previous one before the fixture's destruction removes the folder.
 */
#include "workdirfixture.h"

#include "platform/workdir.h"

#include <QDir>
#include <QFile>

void WorkDirTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    m_previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void WorkDirTest::TearDown()
{
    QDir::setCurrent(m_previous);
}

QString WorkDirTest::Dir() const
{
    return CurrentDirectory();
}

QString WorkDirTest::PathOf(const QString& name) const
{
    return WorkingPath(Dir(), name);
}

QByteArray WorkDirTest::ReadBytes(const QString& name) const
{
    QFile file(PathOf(name));
    // A file that cannot be opened reads as empty, just like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WorkDirTest::WriteBytes(const QString& name, const QByteArray& bytes) const
{
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QStringList FirstLines(const QStringList& texts)
{
    QStringList first;
    // "Not saved\ndisk full" gives "Not saved"; a text without a line break stays whole.
    for (const QString& text : texts)
        first << text.section(u'\n', 0, 0);
    return first;
}
