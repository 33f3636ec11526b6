#include "platform/nativefile.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // + the byte, 0x80 ... 0xFF
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct Utf8Lead {
    unsigned char mask;  // bits of the lead byte that mark the length
    unsigned char value; // what they are for this length
    int length;
    char32_t least; // the least code point of this length (shorter forms are overlong)
};

constexpr Utf8Lead kLeads[] = {
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

// The length of the valid UTF-8 sequence at p (n bytes left) and its code point; 0 when it is not one.
int DecodeSequence(const unsigned char* p, qsizetype n, char32_t& cp)
{
    for (const Utf8Lead& lead : kLeads) {
        if ((p[0] & lead.mask) != lead.value)
            continue;
        if (n < lead.length)
            return 0;
        cp = p[0] & ~lead.mask & 0xFF;
        for (int k = 1; k < lead.length; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                return 0;
            cp = (cp << 6) | (p[k] & 0x3F);
        }
        const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
        return cp < lead.least || cp > kLastCodePoint || surrogate ? 0 : lead.length;
    }
    return 0;
}

void AppendUtf8(QByteArray& out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// How long after a change a file's times may still be those of the change
// that follows it: the file systems' coarsest tick (FAT's two seconds).
constexpr qint64 kTimeTickNs = qint64(2) * 1000000000;
// The same on a file system that keeps times to the nanosecond (ext4, XFS,
// Btrfs, tmpfs, NTFS): the system stamps a change with its clock of the
// last timer tick (1 to 10 ms), so a change 50 ms after another gets another
// time. Such a system is known by its times: one keeping whole seconds (or
// FAT's two) never gives a fraction.
constexpr qint64 kFineTimeTickNs = qint64(50) * 1000 * 1000;
constexpr qint64 kNanosecondsPerSecond = 1000000000;

}

QString FileName::Decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        if (p[i] < 0x80) {
            out += QChar(p[i++]);
            continue;
        }
        char32_t cp = 0;
        const int length = DecodeSequence(p + i, n - i, cp);
        if (length == 0) {
            out += QChar(char16_t(kEscapeBase + p[i++]));
            continue;
        }
        out += QString::fromUcs4(&cp, 1);
        i += length;
    }
    return out;
}

int FileName::EscapedByte(QChar c)
{
    const char16_t u = c.unicode();
    return u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF ? u - kEscapeBase : -1;
}

QByteArray FileName::Encode(const QString& name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            AppendUtf8(out, QChar::surrogateToUcs4(c, name[i + 1]));
            ++i;
        } else if (const int byte = EscapedByte(c); byte >= 0) {
            out += char(byte);
        } else if (c.isSurrogate()) {
            out += '?';
        } else {
            AppendUtf8(out, c.unicode());
        }
    }
    return out;
}

bool NativeFile::FileStamp::operator==(const FileStamp& other) const
{
    return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs
        && changedNs == other.changedNs;
}

bool NativeFile::FileStamp::IsRecent() const
{
    const qint64 now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const bool fine = modifiedNs % kNanosecondsPerSecond != 0 || changedNs % kNanosecondsPerSecond != 0;
    return now - std::max(modifiedNs, changedNs) < (fine ? kFineTimeTickNs : kTimeTickNs);
}
