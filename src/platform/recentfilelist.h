// The most-recently-used document list of the File menu, kept in the application's settings.
#pragma once

#include <QString>
#include <QStringList>
#include <QThreadPool>

class QSettings;

// Entries are absolute paths, the most recent first. Every change goes into
// the settings at once (group "Recent File List", keys "File1", "File2", ...),
// where every settings object of the process sees it; the settings file is
// written in the background, so that an Open or a Save never waits on the
// disk for it. A list that does not change is not written.
class RecentFileList {
public:
    RecentFileList(QSettings& settings, int nSize);
    // Waits until the list is in the settings file.
    ~RecentFileList();

    RecentFileList(const RecentFileList&) = delete;
    RecentFileList& operator=(const RecentFileList&) = delete;

    // Moves the path to the top, adding it when it is not in the list yet.
    void Add(const QString& strPath);
    void Remove(int nIndex);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_files.size()); }
    QString At(int nIndex) const;

    // The menu text of an entry: "&1 " and the file's name when it lies in
    // strCurrentDir, else its path shortened in the middle; ampersands doubled.
    QString MenuText(int nIndex, const QString& strCurrentDir) const;

private:
    void ReadList();
    void WriteList();

    QSettings& m_settings;
    int m_nSize;
    QStringList m_files;
    // One writer at a time, so that the last list written is the last one made.
    QThreadPool m_writer;
};
