/*
 * Reduces the examination and report text of a working folder to one SHA-256 hash and keeps it,
 * with the document's path, in a small file there. Save writes the pair, Load reads it back, and
 * HoldsUnsavedWork hashes the folder again and compares. Both sides must go through the same
 * Fingerprint: a change in what is hashed makes baselines already on disk differ. FilesAsTheyAre
 * stands apart, returning the raw files joined together instead of a hash.
 */
#include "document/workbaseline.h"

#include "archive/archive.h"
#include "archive/workingfile.h"
#include "document/documentpages.h"
#include "pages/exampage.h"
#include "platform/nativefile.h"
#include "platform/workdir.h"
#include "report/report.h"

#include <QCryptographicHash>

namespace {

// The file: a version, then the document's name as the system's bytes and
// the fingerprint, each as a length and its bytes.
constexpr std::int32_t kVersion = 1;
constexpr std::int32_t kMaxPathBytes = 4096;
constexpr std::int32_t kFingerprintBytes = 32;

void WriteBytes(ArchiveWriter& ar, const QByteArray& bytes)
{
    ar.WriteInt32(std::int32_t(bytes.size()));
    for (const char byte : bytes)
        ar.WriteByte(std::uint8_t(byte));
}

// Reads what WriteBytes wrote. The length is checked against nMax before the reserve, so a damaged
// length such as -1 or 2000000000 is turned away without asking for memory.
std::optional<QByteArray> ReadBytes(ArchiveReader& ar, std::int32_t nMax)
{
    const std::int32_t size = ar.ReadInt32();
    if (size < 0 || size > nMax)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(size);
    for (std::int32_t i = 0; i < size; ++i)
        bytes += char(ar.ReadByte());
    return bytes;
}

}

QByteArray WorkBaseline::Fingerprint(const QString& strWorkDir)
{
    return Fingerprint(strWorkDir, HeldExamination(strWorkDir));
}

QByteArray WorkBaseline::Fingerprint(const QString& strWorkDir, const QByteArray& examination)
{
    CReport report(nullptr, strWorkDir);
    report.Load();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(examination);
    // The zero byte keeps the two parts apart: without it "ab" and "c" would hash the same as "a"
    // and "bc".
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(report.m_strReport.toUtf8());
    return hash.result();
}

QByteArray WorkBaseline::FilesAsTheyAre(const QString& strWorkDir)
{
    QStringList names;
    for (const DocumentPage& block : DocumentPages())
        names << QString::fromLatin1(block.stateFile);
    names << QString::fromLatin1(CReport::kFile);
    QByteArray files;
    for (const QString& name : std::as_const(names)) {
        QByteArray bytes;
        // Each file read is led by its size, so neighbours cannot run together: an empty file
        // gives "0" and a line end, an unreadable one "-" and a line end.
        if (NativeFile::ReadWhole(WorkingPath(strWorkDir, name), bytes) != NativeFile::ReadResult::Read) {
            files += "-\n";
            continue;
        }
        files += QByteArray::number(bytes.size()) + '\n' + bytes;
    }
    return files;
}

std::optional<WorkBaseline> WorkBaseline::Load(const QString& strWorkDir)
{
    QByteArray bytes;
    if (NativeFile::ReadWhole(WorkingPath(strWorkDir, QString::fromLatin1(kFile)), bytes)
        != NativeFile::ReadResult::Read)
        return std::nullopt;
    ArchiveReader ar(std::move(bytes));
    try {
        if (ar.ReadInt32() != kVersion)
            return std::nullopt;
        const std::optional<QByteArray> path = ReadBytes(ar, kMaxPathBytes);
        // The fingerprint follows the path in the file, so it is read only after a good path.
        // ReadBytes sets only an upper bound; a length under 32 is refused by the next line.
        const std::optional<QByteArray> fingerprint = path ? ReadBytes(ar, kFingerprintBytes) : std::nullopt;
        if (!fingerprint || fingerprint->size() != kFingerprintBytes)
            return std::nullopt;
        return WorkBaseline{FileName::Decode(*path), *fingerprint};
    } catch (const ArchiveEndOfFile&) {
        return std::nullopt;
    }
}

bool WorkBaseline::Save(const QString& strWorkDir) const
{
    ArchiveWriter ar;
    ar.WriteInt32(kVersion);
    WriteBytes(ar, FileName::Encode(m_strDocPath));
    WriteBytes(ar, m_fingerprint);
    return ReplaceFile(WorkingPath(strWorkDir, QString::fromLatin1(kFile)), ar.Bytes());
}

bool WorkBaseline::HoldsUnsavedWork(const QString& strWorkDir) const
{
    return Fingerprint(strWorkDir) != m_fingerprint;
}

bool HoldsUnsavedWork(const QString& strWorkDir)
{
    const std::optional<WorkBaseline> baseline = WorkBaseline::Load(strWorkDir);
    return baseline && baseline->HoldsUnsavedWork(strWorkDir);
}
