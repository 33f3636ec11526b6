// One real patient document cut at every byte and with every string length corrupted: refused with one message,
// no state file changed; each state file likewise, reported once by its page.
#include "appfixture.h"

#include "document/documentpages.h"
#include "document/keldoc.h"
#include "pages/exampage.h"
#include "platform/messagebox.h"
#include "platform/recordingdc.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kWindowEvery = 8;

// The field kinds of each page's block, written out from the published
// layouts (S string, I integer, B byte), independently of the pages' code.
const char* const kLayouts[8] = {
    "SSSSIISSSSSISSSSSSSSSISSSSSSS", // case history
    "SSSSIISS"
    "IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII",                // otoscopy
    "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS", // tuning-fork tests
    "I144SSSS",
    "I200S62",
    "I108", // pta, speech (document block), tone decay
    "I9BBBI9BBBI9BBBI9BBB",
    "I151", // SISI, ABLB
};

// Where each string's length prefix starts, walking the layouts over the bytes.
std::vector<qsizetype> PrefixOffsets(const QByteArray& bytes, int firstBlock, int lastBlock)
{
    std::vector<qsizetype> offsets;
    qsizetype pos = 0;
    auto take = [&](char kind) {
        if (kind == 'I') {
            pos += 4;
        } else if (kind == 'B') {
            pos += 1;
        } else {
            offsets.push_back(pos);
            const auto first = std::uint8_t(bytes[pos]);
            quint32 n = first;
            pos += 1;
            if (first == 0xFF) {
                quint16 medium = 0;
                std::memcpy(&medium, bytes.constData() + pos, 2);
                pos += 2;
                n = medium;
                if (medium == 0xFFFF) {
                    std::memcpy(&n, bytes.constData() + pos, 4);
                    pos += 4;
                }
            }
            pos += n;
        }
    };
    for (int block = firstBlock; block <= lastBlock; ++block) {
        for (const char* p = kLayouts[block]; *p;) {
            const char kind = *p++;
            int count = 1;
            if (*p >= '0' && *p <= '9')
                count = int(std::strtol(p, const_cast<char**>(&p), 10));
            for (int i = 0; i < count; ++i)
                take(kind);
        }
    }
    return offsets;
}

// The ways a length prefix is corrupted: one more or one less than it says,
// the longest one-byte length, and a 32-bit length far past any file's end.
std::vector<QByteArray> Corruptions(const QByteArray& bytes, qsizetype at)
{
    const auto b = std::uint8_t(bytes[at]);
    std::vector<QByteArray> out;
    auto with = [&](const QByteArray& prefix, int replaced) {
        out.push_back(bytes.left(at) + prefix + bytes.mid(at + replaced));
    };
    if (b < 0xFE)
        with(QByteArray(1, char(b + 1)), 1);
    if (b > 0 && b < 0xFF)
        with(QByteArray(1, char(b - 1)), 1);
    if (b != 0xFE && b != 0xFF)
        with(QByteArray(1, char(0xFE)), 1);
    with(Hex("FF FF FF FF FF FF 7F"), b == 0xFF ? 3 : 1);
    return out;
}

class DamagedInputTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        QFile file(DataFile("patient.kel"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_patient = file.readAll();
        CKelDoc patient(Dir());
        ASSERT_TRUE(patient.OpenDocument(DataFile("patient.kel"), nullptr));
        m_patientStates = ReadStateFiles(Dir());
        // The previous patient's examination, which nothing may change.
        CKelDoc previous(Dir());
        ASSERT_TRUE(previous.OpenDocument(DataFile("golden.kel"), nullptr));
        m_before = ReadStateFiles(Dir());
    }

    // Opens the bytes as a document: refused, one message, nothing changed.
    ::testing::AssertionResult Refused(const QByteArray& bytes)
    {
        WriteBytes("/damaged.kel", bytes);
        CKelDoc doc(Dir());
        MessageCapture messages;
        if (doc.OpenDocument(PathOf("/damaged.kel"), nullptr))
            return ::testing::AssertionFailure() << "it opened";
        if (messages.Texts().size() != 1 || !messages.Texts()[0].contains("it is damaged or it is not a Kel document"))
            return ::testing::AssertionFailure() << messages.Texts().size() << " messages";
        for (int i = 0; i < 8; ++i) {
            if (ReadBytes(kStateFiles[i]) != m_before[i])
                return ::testing::AssertionFailure() << kStateFiles[i] << " changed";
        }
        if (doc.GetTitle() != "Untitled")
            return ::testing::AssertionFailure() << "the title changed";
        return ::testing::AssertionSuccess();
    }

    QByteArray m_patient;
    StateFiles m_patientStates;
    StateFiles m_before;
};

TEST_F(DamagedInputTest, ThePatientDocumentItselfOpens)
{
    CKelDoc doc(Dir());
    EXPECT_TRUE(doc.OpenDocument(DataFile("patient.kel"), nullptr));
}

TEST_F(DamagedInputTest, ADocumentCutAtAnyByteIsRefused)
{
    for (qsizetype cut = 0; cut < m_patient.size(); ++cut)
        ASSERT_TRUE(Refused(m_patient.left(cut))) << "cut at " << cut << " of " << m_patient.size();
}

TEST_F(DamagedInputTest, ADocumentWithAnyStringLengthCorruptedIsRefused)
{
    const std::vector<qsizetype> offsets = PrefixOffsets(m_patient, 0, 7);
    ASSERT_EQ(offsets.size(), size_t(29 - 4 + 6 + 47 + 4 + 62));
    for (const qsizetype at : offsets) {
        for (const QByteArray& corrupted : Corruptions(m_patient, at))
            ASSERT_TRUE(Refused(corrupted)) << "length prefix at " << at;
    }
}

// Each page's state file, cut or corrupted, read as the page's window does
// while it is shown: the page reports the damage once, however often it
// paints, and nothing writes the file.
TEST_F(DamagedInputTest, EachPageReportsItsDamagedStateFileOnceAndLeavesItAlone)
{
    QWidget host;
    const auto pages = DocumentPages();
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(pages[p].name);
        std::unique_ptr<CExamPage> probe = pages[p].make(Dir());
        const QString name = QString::fromLatin1(probe->StateFileName());
        const QByteArray whole = m_patientStates[p];
        std::vector<QByteArray> damaged;
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            damaged.push_back(whole.left(cut));
        // The state file of the speech page holds 52 result texts, not the document's 62.
        QByteArray layoutOf = whole;
        if (p == 4)
            layoutOf += QByteArray(10, '\0');
        for (const qsizetype at : PrefixOffsets(layoutOf, int(p), int(p))) {
            for (const QByteArray& corrupted : Corruptions(whole, at)) {
                if (corrupted.size() < whole.size() || corrupted != whole)
                    damaged.push_back(corrupted);
            }
        }
        int opened = 0;
        for (size_t k = 0; k < damaged.size(); ++k) {
            const QByteArray& bytes = damaged[k];
            WriteBytes(name, bytes);
            std::unique_ptr<CExamPage> page = pages[p].make(Dir());
            MessageCapture messages;
            if (page->LoadState() != LoadResult::Damaged)
                continue; // a corruption the page reads whole, with values it can hold
            ++opened;
            // Shown and painted again and again (every kWindowEvery-th case: a window costs time).
            if (k % kWindowEvery == 0) {
                ASSERT_TRUE(page->Create(&host));
                for (int paint = 0; paint < 3; ++paint) {
                    RecordingDC dc;
                    page->OnPaint(dc);
                }
                QCoreApplication::processEvents();
                ASSERT_EQ(messages.Texts().size(), 1) << "case " << k;
                EXPECT_TRUE(messages.Texts()[0].contains("damaged"));
            }
            ASSERT_EQ(ReadBytes(name), bytes) << "case " << k;
            page.reset(); // without the form pages' own destroy handling, which writes the file
        }
        EXPECT_GE(opened, whole.size()); // at least every cut
    }
}

}
