// Tells when files of a folder are written, replaced or removed, at most once per turn of the event loop.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Files are replaced by renaming a new file over the old one, which changes
// the folder: one call follows however many files a command wrote. Trigger()
// asks for the call as well (something else changed that the callback weighs).
class FolderWatch : public QObject {
public:
    FolderWatch(const QString& strFolder, std::function<void()> changed, QObject* pParent = nullptr);

    void Trigger() { m_timer.start(); }

private:
    QFileSystemWatcher m_watcher;
    QTimer m_timer;
    std::function<void()> m_changed;
};
