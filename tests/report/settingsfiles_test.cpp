// The report settings and the report text in their working files: bytes, defaults, damaged files.
#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/report.h"
#include "workdirfixture.h"

// Builds settings objects on the fixture's folder, calls Load or Save on them, and compares their
// fields or the raw bytes of their files. Load tells three endings apart, Missing, Damaged and
// Loaded, and the first two still leave usable values in the fields. WriteBytes plants a file
// before an object loads it and ReadBytes fetches what Save wrote, so the format is checked
// without the code that parses it.
class SettingsFiles : public WorkDirTest { };

TEST_F(SettingsFiles, MissingFilesGiveTheDefaults)
{
    CAudiologist clinic(nullptr, Dir());
    EXPECT_EQ(clinic.Load(), LoadResult::Missing);
    EXPECT_EQ(clinic.m_strAudiologist, "Dr.");
    EXPECT_EQ(clinic.m_strClinic, "Kel Audiology");
    EXPECT_EQ(clinic.m_strTel, "021");

    CPictureSize size(nullptr, Dir());
    // Set to something other than the default first, so that the 0.75 below must come from Load
    // and not from the constructor.
    size.m_fPictureSize = 3.0f;
    EXPECT_EQ(size.Load(), LoadResult::Missing);
    EXPECT_EQ(size.m_fPictureSize, 0.75f);

    CReport report(nullptr, Dir());
    report.m_strReport = "left over";
    EXPECT_EQ(report.Load(), LoadResult::Missing);
    EXPECT_TRUE(report.m_strReport.isEmpty());
}

TEST_F(SettingsFiles, FilesHoldExactlyTheirFieldsInOrder)
{
    CAudiologist clinic(nullptr, Dir());
    clinic.Load();
    ASSERT_TRUE(clinic.Save());
    // Each string is one length byte and then its characters, with no terminator: 0x0d is 13, the
    // length of "Kel Audiology". The literals are split because a hex escape takes in every hex
    // digit after it, so "\x03" directly before "Dr." would swallow the D.
    EXPECT_EQ(ReadBytes("/audiologyst.tmp"),
              QByteArray("\x03"
                         "Dr."
                         "\x0d"
                         "Kel Audiology"
                         "\x03"
                         "021"));

    CPictureSize size(nullptr, Dir());
    size.m_fPictureSize = 2.5f;
    ASSERT_TRUE(size.Save());
    // 2.5 is 0x40200000 as a 32-bit float, stored with the lowest byte first.
    EXPECT_EQ(ReadBytes("/picturesize.tmp"), Hex("00 00 20 40"));

    CReport report(nullptr, Dir());
    report.m_strReport = "a\r\nb";
    ASSERT_TRUE(report.Save());
    EXPECT_EQ(ReadBytes("/report.tmp"),
              QByteArray("\x04"
                         "a\r\nb"));
    report.m_strReport.clear();
    ASSERT_TRUE(report.Save());
    // An empty text still writes its length byte, so the file is one zero byte and not an empty
    // file.
    EXPECT_EQ(ReadBytes("/report.tmp"), Hex("00"));
}

TEST_F(SettingsFiles, ADamagedFileKeepsWhatItHoldsAndTheDefaultsForTheRest)
{
    // The first string is whole. The second announces 9 characters but the data ends before that,
    // so the clinic and the telephone number after it fall back to their defaults.
    WriteBytes("/audiologyst.tmp",
               QByteArray("\x04"
                          "Dr X"
                          "\x09"
                          "Cli",
                          10));
    CAudiologist clinic(nullptr, Dir());
    EXPECT_EQ(clinic.Load(), LoadResult::Damaged);
    EXPECT_EQ(clinic.m_strAudiologist, "Dr X");
    EXPECT_EQ(clinic.m_strClinic, "Kel Audiology");
    EXPECT_EQ(clinic.m_strTel, "021");

    // Two bytes are only half of the four that a float takes.
    WriteBytes("/picturesize.tmp", Hex("00 00"));
    CPictureSize size(nullptr, Dir());
    EXPECT_EQ(size.Load(), LoadResult::Damaged);
    EXPECT_EQ(size.m_fPictureSize, 0.75f);
}

// A picture size that is no number (NaN, an infinity) or beyond a thousand
// either way counts as the default, and the object says so; one within
// ±1000 is taken as it is.
TEST_F(SettingsFiles, APictureSizeThatIsNoNumberCountsAsTheDefault)
{
    const struct {
        const char* hex;
        float factor;
        bool notANumber;
    } cases[] = {
        {"0000c07f", 0.75f, true},     // NaN
        {"0000807f", 0.75f, true},     // +infinity
        {"000080ff", 0.75f, true},     // -infinity
        {"cabc4f71", 0.75f, true},     // 1.03e30
        {"007a7a44", 0.75f, true},     // 1001.9
        {"00007ac4", -1000.0f, false}, // -1000
        {"00007a44", 1000.0f, false},  // 1000
        {"33333340", 2.8f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        WriteBytes("/picturesize.tmp", QByteArray::fromHex(c.hex));
        CPictureSize size(nullptr, Dir());
        // The file has its full four bytes, so Load reports Loaded even when the value is
        // replaced; only m_bStoredNotANumber tells that the default stands in for it.
        EXPECT_EQ(size.Load(), LoadResult::Loaded);
        EXPECT_EQ(size.m_fPictureSize, c.factor);
        EXPECT_EQ(size.m_bStoredNotANumber, c.notANumber);
    }
}
