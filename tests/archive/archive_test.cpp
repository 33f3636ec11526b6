// The archive encoding, byte for byte, and its failures.
#include "archive/archive.h"
#include "archive/codepage.h"

#include "workdirfixture.h"

#include <gtest/gtest.h>

namespace {

// Checks ArchiveWriter, ArchiveReader and CodePage against bytes spelt out by hand, so a change of
// the format shows even where writer and reader still agree with each other. Written runs a fill
// function on a fresh writer and hands back its bytes; the round-trip tests then read them and
// expect Remaining to be 0, so no stray byte goes unnoticed. The selected code page is shared
// state that decides how a string is stored, so a test that selects another page must select the
// default again before it ends.
QByteArray Written(const std::function<void(ArchiveWriter&)>& fill)
{
    ArchiveWriter writer;
    fill(writer);
    return writer.Bytes();
}

struct StringCase {
    int length;
    const char* prefixHex;
};

class StringPrefix : public ::testing::TestWithParam<StringCase> { };

TEST_P(StringPrefix, UsesTheShortestFormAndReadsBack)
{
    const StringCase c = GetParam();
    const QString text(c.length, QChar('a'));
    const QByteArray bytes = Written([&](ArchiveWriter& w) { w.WriteString(text); });
    const QByteArray prefix = Hex(c.prefixHex);
    // The letters are ASCII, one byte each in the 8-bit form: 70000 letters behind a 7-byte prefix
    // make 70007 bytes.
    EXPECT_EQ(bytes.size(), prefix.size() + c.length);
    EXPECT_EQ(bytes.left(prefix.size()).toHex(' '), prefix.toHex(' '));
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.Remaining(), 0);
}

// A length below 255 takes one byte; FF leads to a two-byte length, and FF FF FF to a four-byte
// one, low byte first: 70000 is 0x11170, hence 70 11 01 00. 65534 is 0xFFFE and would give FF FE
// FF in the two-byte form, which is the mark of a wide string, so it already takes the four-byte
// form.
INSTANTIATE_TEST_SUITE_P(Lengths, StringPrefix,
                         ::testing::Values(StringCase{0, "00"}, StringCase{1, "01"}, StringCase{254, "FE"},
                                           StringCase{255, "FF FF 00"}, StringCase{65533, "FF FD FF"},
                                           StringCase{65534, "FF FF FF FE FF 00 00"},
                                           StringCase{70000, "FF FF FF 70 11 01 00"}),
                         [](const auto& info) { return "n" + std::to_string(info.param.length); });

TEST(Archive, NumbersAreLittleEndian)
{
    const QByteArray bytes = Written([](ArchiveWriter& w) {
        w.WriteInt32(-1);
        w.WriteInt32(1000);
        w.WriteFloat(0.75f);
        w.WriteFloat(2.5f);
        w.WriteByte(0xE8);
    });
    // 1000 is 0x3E8, 0.75f is 0x3F400000 and 2.5f is 0x40200000, each with its low byte first; -1
    // alone would look the same in either order.
    EXPECT_EQ(bytes, Hex("FFFFFFFF E8030000 0000403F 00002040 E8"));
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_EQ(reader.ReadInt32(), 1000);
    EXPECT_EQ(reader.ReadFloat(), 0.75f);
    EXPECT_EQ(reader.ReadFloat(), 2.5f);
    EXPECT_EQ(reader.ReadByte(), 0xE8);
}

TEST(Archive, ReadsTheWideFormLetterForLetter)
{
    // "Ali" then an Arabic letter in the wide form, a one-byte length of 4
    // characters; a Chinese character the code page lacks is kept too.
    ArchiveReader reader(Hex("FF FE FF 04 4100 6C00 6900 3906 05 41 42 43 44 45 FF FE FF 02 2D4E 4100"));
    EXPECT_EQ(reader.ReadString(), QString::fromUtf8("Ali\u0639"));
    // This string has no mark of its own, so it is 8-bit again: the wide form must not carry over
    // from the string before.
    EXPECT_EQ(reader.ReadString(), QStringLiteral("ABCDE"));
    EXPECT_EQ(reader.ReadString(), QString::fromUtf8("\u4E2DA"));
    EXPECT_EQ(reader.Remaining(), 0);
}

struct PersianCase {
    const char* what;
    const char* text; // UTF-8
    bool wide;        // the code page would re-spell it
};

class PersianText : public ::testing::TestWithParam<PersianCase> { };

// A text windows-1256 holds goes out in the 8-bit form, byte for byte as
// before; one it would re-spell goes out wide, and either way reads back as typed.
TEST_P(PersianText, IsStoredWhole)
{
    const PersianCase c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const QByteArray bytes = Written([&](ArchiveWriter& w) { w.WriteString(text); });
    // One length byte is enough while these texts stay under 255 characters. FarsiYeh has five
    // letters, so 05 follows the mark, and each yeh, U+06CC, goes out as CC 06.
    if (c.wide) {
        QByteArray expected = Hex("FF FE FF");
        expected += char(text.size());
        for (const QChar ch : text) {
            expected += char(ch.unicode() & 0xFF);
            expected += char(ch.unicode() >> 8);
        }
        EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    } else {
        // The code page gives one byte for each character, so the character count is also the byte
        // count.
        EXPECT_EQ(bytes, char(text.size()) + CodePage::Encode(text));
    }
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), text);
    EXPECT_EQ(reader.Remaining(), 0);
}

// Farsi yeh and the Persian digits force the wide form; keheh, the zero-width non-joiner and
// Arabic yeh are in windows-1256 and do not. One such letter turns the whole string wide, Latin
// letters included, as in MixedName.
INSTANTIATE_TEST_SUITE_P(
    Strings, PersianText,
    ::testing::Values(PersianCase{"FarsiYeh", "رضایی", true}, PersianCase{"Keheh", "کریمی", true}, // its yeh is Farsi
                      PersianCase{"KehehAlone", "کرم", false}, PersianCase{"PersianDigits", "۱۴۰۵/۱۰/۱۵", true},
                      PersianCase{"Zwnj", "خانه\u200Cها", false}, PersianCase{"ZwnjAndYeh", "گوش\u200Cهای", true},
                      PersianCase{"MixedName", "Sara رضایی", true}, PersianCase{"ArabicYeh", "علي", false},
                      PersianCase{"Latin", "Sara Karimi", false}, PersianCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Archive, ALongWideStringTakesTheLongerLengthPrefixes)
{
    for (const int n : {254, 255, 65533, 65534}) {
        // Farsi yeh again, so that every length here goes out wide.
        const QString text(n, QChar(0x06CC));
        const QByteArray bytes = Written([&](ArchiveWriter& w) { w.WriteString(text); });
        const QByteArray prefix = n < 255 ? Hex("FF FE FF FE")
            : n < 65534                   ? Hex("FF FE FF FF") + char(n & 0xFF) + char(n >> 8)
                                          : Hex("FF FE FF FF FF FF FE FF 00 00");
        EXPECT_EQ(bytes.left(prefix.size()).toHex(' '), prefix.toHex(' ')) << n;
        // The declared length counts characters, not bytes: 254 letters take 4 + 508 bytes.
        EXPECT_EQ(bytes.size(), prefix.size() + 2 * n) << n;
        ArchiveReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), text) << n;
    }
}

TEST(Archive, TruncatedInputFailsWithEndOfFile)
{
    ArchiveReader ints(Hex("E8 03 00"));
    EXPECT_THROW(ints.ReadInt32(), ArchiveEndOfFile);
    ArchiveReader floats(Hex("00 00 40"));
    EXPECT_THROW(floats.ReadFloat(), ArchiveEndOfFile);
    // Braces, because with parentheses this line would declare a function instead of a reader.
    ArchiveReader bytes{QByteArray()};
    EXPECT_THROW(bytes.ReadByte(), ArchiveEndOfFile);
    // In turn: two of five letters present, a two-byte length cut short, a four-byte length cut
    // short, and one wide letter of two.
    for (const char* hex : {"05 41 42", "FF 10", "FF FF FF 01 00", "FF FE FF 02 41 00"}) {
        ArchiveReader strings(Hex(hex));
        EXPECT_THROW(strings.ReadString(), ArchiveEndOfFile) << hex;
    }
}

TEST(Archive, AnOverLongDeclaredLengthFailsWithoutAllocating)
{
    // Four gigabytes declared, four bytes present.
    ArchiveReader reader(Hex("FF FF FF FF FF FF FF 41 42 43 44"));
    EXPECT_THROW(reader.ReadString(), ArchiveEndOfFile);
    // After the mark, FF and FF FF lead to the four-byte length FF FF FF 41, which is 0x41FFFFFF
    // letters or over two gigabytes, with one byte left behind it.
    ArchiveReader wide(Hex("FF FE FF FF FF FF FF FF FF 41 00"));
    EXPECT_THROW(wide.ReadString(), ArchiveEndOfFile);
}

TEST(CodePage, EveryByteReadsBackUnchanged)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    for (const char* page : {"windows-1256", "windows-1252", "1251"}) {
        ASSERT_TRUE(CodePage::Select(QString::fromLatin1(page)));
        // Bytes to which a page assigns no character count too: two bytes decoded to the same
        // character could not both come back.
        EXPECT_EQ(CodePage::Encode(CodePage::Decode(all)), all) << page;
    }
    ASSERT_TRUE(CodePage::Select(QString::fromLatin1(CodePage::kDefault)));
    // A refused name must leave the selection as it was, which the next line checks.
    EXPECT_FALSE(CodePage::Select(QStringLiteral("ebcdic")));
    EXPECT_EQ(CodePage::Current(), QStringLiteral("windows-1256"));
}

TEST(CodePage, PersianLettersAndDigitsTheCodePageLacksKeepTheirMeaning)
{
    // "ی" Farsi yeh and the Persian digits 1 2, as a Persian keyboard types
    // them; a Chinese character has nothing that stands for it.
    const QString typed = QString::fromUtf8("علی ۱۲ ١ 中");
    // Farsi yeh becomes the Arabic yeh ED, Persian and Arabic digits become ASCII ones, and the
    // Chinese character becomes 3F, a question mark. Encoding is lossy here, so decoding gives the
    // replacements.
    EXPECT_EQ(CodePage::Encode(typed), Hex("DA E1 ED 20 31 32 20 31 20 3F"));
    EXPECT_EQ(CodePage::Decode(CodePage::Encode(typed)), QString::fromUtf8("علي 12 1 ?"));
    // Other code pages keep to their own characters.
    ASSERT_TRUE(CodePage::Select(QStringLiteral("windows-1252")));
    // Here the Persian digit is not turned into an ASCII 1 either.
    EXPECT_EQ(CodePage::Encode(QString::fromUtf8("ی۱")), QByteArray("??"));
    ASSERT_TRUE(CodePage::Select(QString::fromLatin1(CodePage::kDefault)));
}

TEST(CodePage, ArabicScriptIsStoredInWindows1256)
{
    const QString name = QString::fromUtf8("\u0645\u062D\u0645\u062F \u06AF"); // Persian gaf included
    // Gaf has its own byte, 90, so this name survives the round trip unchanged.
    EXPECT_EQ(CodePage::Encode(name), Hex("E3 CD E3 CF 20 90"));
    EXPECT_EQ(CodePage::Decode(Hex("E3 CD E3 CF 20 90")), name);
}

}
