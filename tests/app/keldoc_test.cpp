// The patient document: the eight blocks on save, the state files on open and new, and documents that are not whole.
#include "appfixture.h"

#include "archive/archive.h"
#include "document/keldoc.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

class KelDocTest : public WorkDirTest {
protected:
    StateFiles ReadStateFiles() const { return ::ReadStateFiles(Dir()); }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray SaveToBytes(CKelDoc& doc)
    {
        EXPECT_TRUE(doc.SaveDocument(PathOf("/saved.kel"), nullptr));
        return ReadBytes("/saved.kel");
    }

    // The document a fresh working directory gives, field by field from the
    // pages' published layouts and empty values.
    QByteArray EmptyDocument() const
    {
        ArchiveWriter w;
        auto strings = [&w](int n, const char* text = "") {
            for (int i = 0; i < n; ++i)
                w.WriteString(QString::fromLatin1(text));
        };
        auto ints = [&w](int n, int value) {
            for (int i = 0; i < n; ++i)
                w.WriteInt32(value);
        };
        // Case history: the audiologist is two blanks, the radio groups -1, "Miscarriage" 0.
        strings(4), ints(2, -1), strings(5), ints(1, -1), strings(4), strings(1, "  "), strings(4), ints(1, 0),
            strings(7);
        // Otoscopy: no condition, blank comments, the normal pictures, fresh marks.
        strings(2, "None"), strings(2, " "), ints(2, 0);
        w.WriteString(Dir() + "/0right.bmp"), w.WriteString(Dir() + "/0left.bmp");
        for (int mark = 0; mark < 8; ++mark)
            ints(1, 1000), ints(1, -100), ints(1, 1000), ints(1, -100);
        strings(47);                                 // tuning-fork tests
        ints(144, 1000), strings(4, "1000");         // pure-tone audiometry
        ints(200, 1000), strings(62);                // speech: curves and all 62 texts
        ints(108, 1000);                             // tone decay
        for (int record = 0; record < 4; ++record) { // SISI
            ints(9, 1000);
            for (int k = 0; k < 3; ++k)
                w.WriteByte(0xE8);
        }
        ints(1, 0), ints(3, 0), ints(72, 1000), ints(3, 0), ints(72, 1000); // ABLB
        return w.Bytes();
    }
};

TEST_F(KelDocTest, SavingOnAFreshDirectoryWritesThePagesEmptyValues)
{
    CKelDoc doc(Dir());
    ASSERT_TRUE(doc.NewDocument());
    EXPECT_EQ(SaveToBytes(doc).toHex(' '), EmptyDocument().toHex(' '));
    EXPECT_EQ(doc.GetTitle(), "saved.kel");
}

// golden.kel was written by tests/app/data/make_golden_kel.py from the published
// field lists alone: every field filled, strings of every length form.
TEST_F(KelDocTest, ADocumentFromAnotherWriterOpensAndSavesByteForByte)
{
    const QByteArray golden = ReadFile(DataFile("golden.kel"));
    ASSERT_GT(golden.size(), 70000);
    CKelDoc doc(Dir());
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden.kel"), nullptr));
    EXPECT_TRUE(SaveToBytes(doc) == golden);
}

// golden_wide.kel holds the same examination with its case history and otoscopy texts in the wide form.
TEST_F(KelDocTest, AWideStringDocumentOpensAndComesBackInTheEightBitForm)
{
    CKelDoc doc(Dir());
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden_wide.kel"), nullptr));
    EXPECT_TRUE(SaveToBytes(doc) == ReadFile(DataFile("golden.kel")));
}

TEST_F(KelDocTest, ExtraBytesAfterTheLastBlockAreIgnored)
{
    const QByteArray golden = ReadFile(DataFile("golden.kel"));
    WriteBytes("/longer.kel", golden + Hex("00 01 02 FF FF FF"));
    CKelDoc doc(Dir());
    ASSERT_TRUE(doc.OpenDocument(PathOf("/longer.kel"), nullptr));
    EXPECT_TRUE(SaveToBytes(doc) == golden);
}

TEST_F(KelDocTest, SaveNewOpenGivesBackEveryStateFileByteForByte)
{
    CKelDoc doc(Dir());
    doc.NewDocument();
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden.kel"), nullptr));
    const StateFiles before = ReadStateFiles();
    ASSERT_TRUE(doc.SaveDocument(PathOf("/patient.kel"), nullptr));

    doc.NewDocument();
    EXPECT_NE(ReadStateFiles(), before);
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_TRUE(doc.GetPathName().isEmpty());

    ASSERT_TRUE(doc.OpenDocument(PathOf("/patient.kel"), nullptr));
    EXPECT_EQ(ReadStateFiles(), before);
    EXPECT_EQ(doc.GetTitle(), "patient.kel");
}

// A state file that would get the bytes it holds is left as it is, the very
// file it was: opening again the examination the files hold, a New on an
// empty examination. Only the files that change are replaced.
TEST_F(KelDocTest, StateFilesThatWouldNotChangeAreNotWrittenAgain)
{
    const auto files = [this] {
        std::array<quint64, 9> inodes{};
        for (int i = 0; i < 9; ++i) {
            const QString name = i < 8 ? QString::fromLatin1(kStateFiles[i]) : QStringLiteral("/report.tmp");
            const auto stamp = NativeFile::StampOf(PathOf(name));
            inodes[size_t(i)] = stamp ? stamp->inode : 0;
        }
        return inodes;
    };
    CKelDoc doc(Dir());
    doc.NewDocument();
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden.kel"), nullptr));
    ASSERT_TRUE(QFile::copy(DataFile("golden.kel"), PathOf("/again.kel")));
    const auto opened = files();
    ASSERT_TRUE(doc.OpenDocument(PathOf("/again.kel"), nullptr));
    EXPECT_EQ(files(), opened);

    doc.NewDocument();
    const auto reset = files();
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(reset[size_t(i)], opened[size_t(i)]) << kStateFiles[i];
    doc.NewDocument();
    EXPECT_EQ(files(), reset);
}

// The examination an open or a save leaves is taken from what it read or
// wrote, not from the files again; it must still be what the files hold.
TEST_F(KelDocTest, AnOpenedOrSavedExaminationIsUnchangedUntilAStateFileChanges)
{
    for (const char* name : {"golden.kel", "golden_wide.kel", "patient.kel"}) {
        SCOPED_TRACE(name);
        CKelDoc doc(Dir());
        doc.NewDocument();
        ASSERT_TRUE(doc.OpenDocument(DataFile(name), nullptr));
        EXPECT_FALSE(doc.IsModified());
        SaveToBytes(doc);
        EXPECT_FALSE(doc.IsModified());
        ASSERT_TRUE(QFile::remove(PathOf(kStateFiles[3]))); // the pure-tone results
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(KelDocTest, TheFirstNewKeepsTheStateFilesAndLaterOnesResetThem)
{
    {
        CKelDoc other(Dir());
        ASSERT_TRUE(other.OpenDocument(DataFile("golden.kel"), nullptr)); // the last run's examination
    }
    const StateFiles lastRun = ReadStateFiles();
    CKelDoc doc(Dir());
    doc.NewDocument();
    EXPECT_EQ(ReadStateFiles(), lastRun);
    EXPECT_EQ(doc.m_nNewCount, 1);
    doc.NewDocument();
    EXPECT_EQ(doc.m_nNewCount, 2);
    EXPECT_TRUE(SaveToBytes(doc) == EmptyDocument());
}

// A run that starts by opening a document has had no start-up initialisation;
// the user's first New must still give an empty examination.
TEST_F(KelDocTest, ANewAfterOpeningAtStartResetsTheStateFiles)
{
    CKelDoc doc(Dir());
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden.kel"), nullptr));
    doc.NewDocument();
    EXPECT_TRUE(SaveToBytes(doc) == EmptyDocument());
}

TEST_F(KelDocTest, ADocumentThatIsNotWholeChangesNoStateFile)
{
    const QByteArray golden = ReadFile(DataFile("golden.kel"));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"inside the first string", golden.left(5)},
        {"inside the 65534-character text", golden.left(40000)},
        {"after the tuning-fork block", golden.left(golden.indexOf("Equal") + 3000)},
        {"the last byte missing", golden.chopped(1)},
        {"a string longer than the file", Hex("FF FF FF FF FF FF 7F 41 42")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CKelDoc previous(Dir());
            ASSERT_TRUE(previous.OpenDocument(DataFile("golden_wide.kel"), nullptr)); // the previous patient
        }
        const StateFiles before = ReadStateFiles();
        WriteBytes("/damaged.kel", c.bytes);
        CKelDoc doc(Dir());
        MessageCapture messages;
        EXPECT_FALSE(doc.OpenDocument(PathOf("/damaged.kel"), nullptr));
        EXPECT_EQ(ReadStateFiles(), before);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].contains("cannot be opened"));
        EXPECT_EQ(doc.GetTitle(), "Untitled");
    }
}

// The settings are no part of a document; the report is: New empties it, a
// Save writes its own bytes beside the document, an Open takes them back, or
// empties it for a document that has none beside it.
TEST_F(KelDocTest, TheReportGoesBesideTheDocumentAndTheSettingsStayAlone)
{
    const char* const settings[] = {"/printstatus.tmp", "/audiologyst.tmp", "/picturesize.tmp"};
    for (const char* name : settings)
        WriteBytes(name, QByteArray(name));
    ArchiveWriter empty;
    empty.WriteString(QString());
    ArchiveWriter report;
    report.WriteString(QString::fromUtf8("گوش چپ\r\nline two"));
    WriteBytes("/report.tmp", report.Bytes());

    CKelDoc doc(Dir());
    doc.NewDocument(); // the start's: the files stay
    EXPECT_EQ(ReadBytes("/report.tmp"), report.Bytes());
    ASSERT_TRUE(doc.SaveDocument(PathOf("/saved.kel"), nullptr));
    EXPECT_EQ(ReadBytes("/saved.kelreport"), report.Bytes());
    doc.NewDocument();
    EXPECT_EQ(ReadBytes("/report.tmp"), empty.Bytes());
    ASSERT_TRUE(doc.OpenDocument(PathOf("/saved.kel"), nullptr));
    EXPECT_EQ(ReadBytes("/report.tmp"), report.Bytes());
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden.kel"), nullptr));
    EXPECT_EQ(ReadBytes("/report.tmp"), empty.Bytes());
    for (const char* name : settings)
        EXPECT_EQ(ReadBytes(name), QByteArray(name)) << name;

    const struct {
        const char* document;
        const char* report;
    } names[] = {{"/p/a.kel", "/p/a.kelreport"}, {"/p/a.KEL", "/p/a.kelreport"}, {"/p/a.b", "/p/a.b.kelreport"}};
    for (const auto& n : names)
        EXPECT_EQ(CKelDoc::ReportPathOf(n.document), n.report);
}

// A report beside the document that cannot be read refuses the open: the
// examination is never shown with no report, or another's, in its place.
TEST_F(KelDocTest, AReportThatCannotBeReadRefusesTheOpen)
{
    ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), PathOf("/patient.kel")));
    ASSERT_TRUE(QDir().mkpath(PathOf("/patient.kelreport")));
    CKelDoc doc(Dir());
    doc.NewDocument();
    const StateFiles before = ReadStateFiles();
    MessageCapture messages;
    EXPECT_FALSE(doc.OpenDocument(PathOf("/patient.kel"), nullptr));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("patient.kelreport")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(ReadStateFiles(), before);
}

TEST_F(KelDocTest, ADocumentThatCannotBeWrittenIsReportedAndKeepsItsName)
{
    CKelDoc doc(Dir());
    ASSERT_TRUE(doc.OpenDocument(DataFile("golden.kel"), nullptr));
    const StateFiles before = ReadStateFiles();
    MessageCapture messages;
    EXPECT_FALSE(doc.SaveDocument(PathOf("/no such folder/patient.kel"), nullptr));
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(doc.GetTitle(), "golden.kel");
    EXPECT_EQ(ReadStateFiles(), before);
}

TEST_F(KelDocTest, AMissingDocumentIsReported)
{
    CKelDoc doc(Dir());
    MessageCapture messages;
    EXPECT_FALSE(doc.OpenDocument(PathOf("/absent.kel"), nullptr));
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("absent.kel"));
}

}
