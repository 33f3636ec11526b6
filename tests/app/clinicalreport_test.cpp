// The clinical report of the golden examination as the program writes it (kel --clinical-report), read back page by page with pdftotext, in English and in Persian.
#include "appfixture.h"
#include "hosttool.h"
#include "workdirfixture.h"

#include "report/audiologyst.h"
#include "report/report.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr int kReportLines = 60;

class ClinicalReportTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        ASSERT_TRUE(QFile::copy(DataFile("golden.kel"), PathOf("/golden.kel")));
        // The clinic's settings of the working folder, with a name too long for any header.
        CAudiologist clinic(nullptr, Dir());
        clinic.m_strClinic = QStringLiteral("Sina Hearing and Balance Centre of the Northern Districts, Tehran");
        clinic.m_strAudiologist = QStringLiteral("Dr. Sara Rahimi");
        clinic.m_strTel = QStringLiteral("021 2284 1190");
        ASSERT_TRUE(clinic.Save());
        // The document's own report beside it: many lines, English and Persian paragraphs.
        const QString reportDir = PathOf("/report");
        ASSERT_TRUE(QDir().mkpath(reportDir));
        CReport report(nullptr, reportDir);
        QStringList lines;
        for (int i = 1; i <= kReportLines; ++i)
            lines << (i % 2 ? QStringLiteral("Line %1 of the report: hearing aid trial left.").arg(i)
                            : QStringLiteral("سطر %1 گزارش").arg(i));
        report.m_strReport = lines.join(u'\n');
        ASSERT_TRUE(report.Save());
        ASSERT_TRUE(QFile::copy(reportDir + "/report.tmp", PathOf("/golden.kelreport")));
    }

    // Writes the report in the locale given; the PDF's pages as text.
    QStringList Pages(const QString& locale)
    {
        QProcess kel;
        kel.setWorkingDirectory(Dir());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KEL_MESSAGES", "stderr");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KEL_REGISTER", "off");
        env.insert("XDG_CONFIG_HOME", PathOf("/config"));
        env.insert("LC_ALL", locale);
        kel.setProcessEnvironment(env);
        kel.start(QStringLiteral(KEL_PROGRAM), {"--clinical-report", "golden.kel", "report.pdf"});
        EXPECT_TRUE(kel.waitForFinished(60000));
        EXPECT_EQ(kel.exitCode(), 0) << kel.readAllStandardError().toStdString();
        const HostTool::Outcome text = HostTool::Run("pdftotext", {"-layout", PathOf("/report.pdf"), "-"}, 60000);
        EXPECT_TRUE(text.finished);
        // pdftotext gives Arabic letters in their presentation forms and drops the
        // joiners: compared in their plain forms.
        QString all = text.out.normalized(QString::NormalizationForm_KC);
        all.remove(
            QRegularExpression(QStringLiteral("[\\x{200c}\\x{200e}\\x{200f}\\x{202a}-\\x{202e}\\x{2066}-\\x{2069}]")));
        QStringList pages = all.split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }
};

struct LanguageCase {
    const char* name;
    const char* locale;
    const char* title;
    // "Page %1 of %2"; in Persian pdftotext loses the Persian digits and the
    // letter before the hamza: the word's beginning stands for it.
    const char* pageOf;
    std::vector<const char*> sections;
};

TEST_F(ClinicalReportTest, EveryPageHasTheHeaderAndItsNumberAndTheWholeExaminationIsThere)
{
    const LanguageCase cases[] = {
        {"English",
         "C.UTF-8",
         "Clinical Report",
         "Page %1 of %2",
         {"Patient", "Case history", "Otoscopy", "Tuning-fork tests", "Pure-tone audiometry", "Clinical summary",
          "Speech audiometry", "Tone decay", "SISI", "ABLB", "Report", "third series of the audiometer"}},
        {"Persian",
         "fa_IR.UTF-8",
         "گزارش بالینی",
         "صفح",
         {"بیمار", "شرح حال", "اتوسکوپی", "آزمون‌های دیاپازون", "ادیومتری تون خالص",
          "محاسبه‌شده", "ادیومتری گفتاری", "زوال تون", "گزارش"}},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList pages = Pages(QString::fromLatin1(c.locale));
        ASSERT_GT(pages.size(), 2);
        const auto plain = [](QString s) { return s.remove(QChar(0x200c)).normalized(QString::NormalizationForm_KC); };
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i + 1);
            QString pageOf = plain(QString::fromUtf8(c.pageOf));
            if (pageOf.contains("%1"))
                pageOf = pageOf.arg(i + 1).arg(pages.size());
            EXPECT_TRUE(pages[i].contains(plain(QString::fromUtf8(c.title))));
            EXPECT_TRUE(pages[i].contains(pageOf)) << pageOf.toStdString();
            // The long clinic name is fitted into its place, shrunk, never cut short.
            EXPECT_TRUE(pages[i].contains("Sina Hearing and Balance Centre of the Northern Districts, Tehran"));
            EXPECT_TRUE(pages[i].contains("021 2284 1190"));
        }
        const QString all = pages.join(u'\n');
        for (const char* section : c.sections)
            EXPECT_TRUE(all.contains(plain(QString::fromUtf8(section)))) << section;
        // The tuning forks, every test, and the report to its last line.
        for (const char* word : {"Rinne", "Bing", "Schwabach", "ABC", "Weber"})
            EXPECT_TRUE(all.contains(word)) << word;
        for (int line = 1; line <= kReportLines; line += 2)
            EXPECT_TRUE(all.contains(QStringLiteral("Line %1 of the report: hearing aid trial left.").arg(line)))
                << line;
        // The Persian paragraphs, right to left: pdftotext gives their words in an order of its own.
        EXPECT_GE(all.count(plain(QStringLiteral("سطر"))), kReportLines / 2);
    }
}

TEST_F(ClinicalReportTest, ADocumentThatCannotBeReadWritesNoFile)
{
    QProcess kel;
    kel.setWorkingDirectory(Dir());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KEL_REGISTER", "off");
    kel.setProcessEnvironment(env);
    WriteBytes("/broken.kel", "not a document");
    kel.start(QStringLiteral(KEL_PROGRAM), {"--clinical-report", "broken.kel", "out.pdf"});
    ASSERT_TRUE(kel.waitForFinished(30000));
    EXPECT_EQ(kel.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(kel.readAllStandardError()).contains("broken.kel"));
    EXPECT_FALSE(QFile::exists(PathOf("/out.pdf")));
    kel.start(QStringLiteral(KEL_PROGRAM), {"--clinical-report", "golden.kel"});
    ASSERT_TRUE(kel.waitForFinished(30000));
    EXPECT_EQ(kel.exitCode(), 2);
}

}
