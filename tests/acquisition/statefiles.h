// The test pages' state files read back with the archive encoding alone, to see where the instrument's bytes landed.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

// `count` 32-bit integers from the byte offset on; fewer when the file ends.
std::vector<std::int32_t> FileInt32s(const QByteArray& file, qsizetype offset, int count);
// `count` archive strings from the byte offset on; fewer when the file ends.
QStringList FileStrings(const QByteArray& file, qsizetype offset, int count);

// Integer k of the file is LevelFromByte(data[k]) for every k < count.
::testing::AssertionResult LevelsInFileOrder(const QByteArray& file, std::span<const std::uint8_t> data, int count);
