/*
 * Decodes integers and strings from a state file's raw bytes, without the page classes, and
 * compares the leading integers with the converted bytes of an answer.
 */
#include "statefiles.h"

#include "acquisition/resultconversion.h"
#include "archive/archive.h"

std::vector<std::int32_t> FileInt32s(const QByteArray& file, qsizetype offset, int count)
{
    std::vector<std::int32_t> values;
    ArchiveReader ar(file.mid(offset));
    // Running out of data is an expected end here: the values read so far are returned, and the
    // caller checks the count.
    try {
        while (int(values.size()) < count)
            values.push_back(ar.ReadInt32());
    } catch (const ArchiveEndOfFile&) {
    }
    return values;
}

QStringList FileStrings(const QByteArray& file, qsizetype offset, int count)
{
    QStringList texts;
    ArchiveReader ar(file.mid(offset));
    try {
        while (texts.size() < count)
            texts << ar.ReadString();
    } catch (const ArchiveEndOfFile&) {
    }
    return texts;
}

::testing::AssertionResult LevelsInFileOrder(const QByteArray& file, std::span<const std::uint8_t> data, int count)
{
    const std::vector<std::int32_t> values = FileInt32s(file, 0, count);
    // Checked first because the loop indexes values up to count - 1; data must hold count bytes as
    // well.
    if (int(values.size()) != count)
        return ::testing::AssertionFailure() << "the file holds " << values.size() << " of " << count << " integers";
    for (int k = 0; k < count; ++k) {
        if (values[k] != LevelFromByte(data[k]))
            return ::testing::AssertionFailure()
                << "integer " << k << " is " << values[k] << ", byte " << k << " is " << int(data[k]);
    }
    return ::testing::AssertionSuccess();
}
