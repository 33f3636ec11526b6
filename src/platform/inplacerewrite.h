// Rewriting a file in place so that it can be put back as it was: its old contents kept, the new ones' space taken first.
#pragma once

#include <QByteArray>

#include <span>

// Where a folder lets its files be changed but takes no new file, a file can
// only be rewritten where it is, and a full disk would stop the write halfway.
// Prepare therefore keeps the old contents in memory and takes the disk space
// (and checks the file-size limit) for the larger of the two contents before
// anything is overwritten: the write then has its room, and the old contents
// can always be written back into the same room.
class InPlaceRewrite {
public:
    InPlaceRewrite() = default;
    ~InPlaceRewrite();
    InPlaceRewrite(InPlaceRewrite&& other) noexcept;
    InPlaceRewrite& operator=(InPlaceRewrite&& other) noexcept;
    InPlaceRewrite(const InPlaceRewrite&) = delete;
    InPlaceRewrite& operator=(const InPlaceRewrite&) = delete;

    // Opens the file without waiting (a FIFO is refused), reads its contents
    // and takes the room for bytes, which must outlive this object. False,
    // errno set, when any of it fails: the file's contents are as they were.
    bool Prepare(const QByteArray& target, const QByteArray& bytes);
    bool IsPrepared() const { return m_fd >= 0; }

    // The new contents, waited on to the disk when flush is set. False, errno set, on failure.
    bool Write(bool flush);
    // The old contents again, byte for byte. False when even that fails.
    bool Restore();
    // Lets the file go; the room Prepare took is given back when nothing was written.
    void Close();

    // Writes every prepared one of them, or, when one fails, puts back every
    // one it wrote or began: -1 on success, else the index of the failure
    // (errno set). Those not prepared are left out.
    static int WriteAll(std::span<InPlaceRewrite* const> rewrites, bool flush);

    // Writes all of bytes at the start of the file, whatever its offset; a
    // write that takes nothing (a full disk) fails with ENOSPC.
    static bool WriteFromStart(int fd, const QByteArray& bytes);

private:
    int m_fd = -1;
    const QByteArray* m_bytes = nullptr;
    QByteArray m_old;
    bool m_bTouched = false;  // a write began: Restore has something to undo
    bool m_bReserved = false; // room beyond the old contents was taken
};
