// The files setup writes itself, byte for byte: the seed files and the speech page's empty state.
#include "setup/seedfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

QByteArray Repeated(const char* hex, int count)
{
    return Hex(hex).repeated(count);
}

// Each file's bytes, written out by hand from its contents in the archive
// encoding: little-endian 32-bit integers and floats, strings after a
// one-byte length.
TEST(SeedFiles, HoldTheirValuesInTheArchiveEncoding)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool reported;
    } cases[] = {
        {"printstatus.doc", Hex("01000000"), true},
        {"new.doc", Hex("18FCFFFF"), true},         // -1000
        {"SPE.doc", Repeated("00", 12), true},      // twelve empty strings
        {"picturesize.doc", Hex("33333340"), true}, // 2.8 in single precision
        {"PTA.doc", Repeated("00000000", 12), false},
        {"Clinic.doc", Hex("03 6E6577"), false}, // "new"
        {"Tel.doc", Hex("03 6E6577"), false},
        {"audiologyst.doc", Hex("03 6E6577"), false},
        {"opennew.doc", Hex("04 776F726B"), false}, // "work"
        {"printstatus1.doc", Repeated("01000000", 4), true},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const SeedFile* seed = SeedFiles::Find(c.name);
        ASSERT_NE(seed, nullptr) << c.name;
        EXPECT_EQ(SeedFiles::Bytes(*seed), c.bytes) << c.name;
        EXPECT_EQ(seed->reported, c.reported) << c.name;
        ASSERT_TRUE(SeedFiles::Write(folder.path(), *seed));
        QFile file(folder.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes) << c.name;
    }
    EXPECT_EQ(SeedFiles::Find("kelpath.doc"), nullptr);
}

// The build writes "speech_test.tmp" with the speech page's own code
// (kel-speech-state): four curves of 2 x 25 integers, all the empty marker
// 1000, then 52 empty texts.
TEST(SpeechState, IsTheSpeechPagesEmptyState)
{
    QFile file(QStringLiteral(KEL_SPEECH_STATE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Repeated("E8030000", 4 * 2 * 25) + Repeated("00", 52));
}

}
