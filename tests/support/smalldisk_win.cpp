#include "smalldisk.h"

// No small disk is mounted on Windows, and no file-size limit taken: the
// tests that need a full disk run on Linux.
SmallDisk::SmallDisk(const QString& folder, int)
    : m_strFolder(folder)
{
}

SmallDisk::~SmallDisk() = default;

bool SmallDisk::LeaveFree(int) const
{
    return false;
}

FileSizeLimit::FileSizeLimit(quint64)
{
}

FileSizeLimit::~FileSizeLimit() = default;
