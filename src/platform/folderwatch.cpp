#include "platform/folderwatch.h"

FolderWatch::FolderWatch(const QString& strFolder, std::function<void()> changed, QObject* pParent)
    : QObject(pParent)
    , m_changed(std::move(changed))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_changed(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { Trigger(); });
    // A folder that cannot be watched (too many watches, a file system that
    // tells nothing) leaves the callers' own calls, after each command.
    m_watcher.addPath(strFolder);
}
