// Full disks for tests: a small file system mounted over a folder, or a file-size limit on the test process.
#pragma once

#include <QString>

#include <sys/resource.h>

// A tmpfs of the given size mounted over the folder while the object exists;
// mounting needs root (the tests run as root in CI). IsMounted() says whether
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
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit m_previous {};
};
