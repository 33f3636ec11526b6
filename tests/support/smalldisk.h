// Full disks for tests: a small file system mounted over a folder, or a file-size limit on the test process.
#pragma once

#include <QString>

// A tmpfs of the given size mounted over the folder while the object exists;
// mounting needs root (the tests run as root in CI); Windows has no such
// mount, nor a file-size limit: the tests that need them are Linux-only. IsMounted() says whether
// it worked: a test without it falls back on a FileSizeLimit.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int nKiB);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_bMounted; }
    // Fills the disk with a file of its own until no more than nKiB are left.
    bool LeaveFree(int nKiB) const;

private:
    QString m_strFolder;
    bool m_bMounted = false;
};

// While it exists, no file of the process grows beyond the limit: a write
// past it fails with EFBIG (SIGXFSZ ignored), as one on a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(quint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    quint64 m_previousSoft = 0; // the limits before, restored at the end
    quint64 m_previousHard = 0;
};
