// The most-recently-used document list of the File menu, kept in the application's settings.
#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// Entries are absolute paths, the most recent first. Every change is written
// to the settings at once (group "Recent File List", keys "File1", "File2", ...),
// so a crash never loses the list.
class RecentFileList {
public:
    RecentFileList(QSettings& settings, int nSize);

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
};
