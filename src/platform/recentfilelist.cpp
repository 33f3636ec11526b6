/*
 * Keeps the list in memory as the working copy and mirrors it to the settings. The constructor
 * reads it once; Add and Remove change it and then call WriteList, which sets the keys on the
 * caller's thread and leaves the sync to a pool of one thread. The settings object is held by
 * reference and must outlive these calls.
 */
#include "platform/recentfilelist.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr char kSection[] = "Recent File List";
constexpr char kEntry[] = "File%1";
// Paths longer than this are shortened in the menu, keeping their start and their file name.
constexpr int kMenuPathLength = 30;

// One spelling for each path, so that plain string comparison finds duplicates. Symbolic links are
// not resolved.
QString Normalised(const QString& strPath)
{
    return QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
}

QString Shortened(const QString& strPath)
{
    if (strPath.size() <= kMenuPathLength)
        return strPath;
    const QString name = QFileInfo(strPath).fileName();
    const QString tail = QDir::toNativeSeparators(QStringLiteral("/.../")) + name;
    // "/home/user/recordings/clinic/test.kel" (37 characters) has a tail of 13, so 17 are kept:
    // "/home/user/record/.../test.kel". A name of 25 characters or more leaves no room and is
    // shown alone.
    const int keep = kMenuPathLength - int(tail.size());
    if (keep <= 0)
        return name;
    return strPath.left(keep) + tail;
}

}

RecentFileList::RecentFileList(QSettings& settings, int nSize)
    : m_settings(settings)
    , m_nSize(nSize)
{
    m_writer.setMaxThreadCount(1);
    ReadList();
}

RecentFileList::~RecentFileList()
{
    m_writer.waitForDone();
}

void RecentFileList::Add(const QString& strPath)
{
    const QString path = Normalised(strPath);
    if (!m_files.isEmpty() && m_files.constFirst() == path)
        return; // on top already: nothing to write
    // Removing before prepending keeps each path in the list once: A B C with C added gives C A B.
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > m_nSize)
        m_files.removeLast();
    WriteList();
}

void RecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_files.size())
        return;
    m_files.removeAt(nIndex);
    WriteList();
}

QString RecentFileList::At(int nIndex) const
{
    // An index out of range gives an empty string.
    return m_files.value(nIndex);
}

QString RecentFileList::MenuText(int nIndex, const QString& strCurrentDir) const
{
    const QFileInfo info(At(nIndex));
    const bool here = QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(strCurrentDir);
    QString shown = here ? info.fileName() : Shortened(QDir::toNativeSeparators(info.filePath()));
    shown.replace('&', QStringLiteral("&&"));
    // The path is put in by the second arg, so a "%1" in a file name stays as it is.
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(shown);
}

void RecentFileList::ReadList()
{
    m_files.clear();
    m_settings.beginGroup(QLatin1String(kSection));
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = m_settings.value(QString::fromLatin1(kEntry).arg(i + 1)).toString();
        // Empty and repeated entries are dropped and the rest close up; the settings keep the old
        // keys until the next WriteList.
        if (!path.isEmpty() && !m_files.contains(Normalised(path)))
            m_files << Normalised(path);
    }
    m_settings.endGroup();
}

// The background task gets copies of the file name and format, so it does not touch m_settings
// from its thread.
void RecentFileList::WriteList()
{
    m_settings.beginGroup(QLatin1String(kSection));
    // Goes over all slots, not just the used ones: a key left behind the shortened list would come
    // back at the next start.
    for (int i = 0; i < m_nSize; ++i) {
        const QString key = QString::fromLatin1(kEntry).arg(i + 1);
        if (i < m_files.size())
            m_settings.setValue(key, m_files[i]);
        else
            m_settings.remove(key);
    }
    m_settings.endGroup();
    // The settings objects of one file share what is not written yet: one
    // made for the writer writes it, and waits on the disk off this thread.
    m_writer.start([file = m_settings.fileName(), format = m_settings.format()] { QSettings(file, format).sync(); });
}
