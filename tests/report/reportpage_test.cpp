// The Report tab's page: a field whose paragraphs each run in their own direction, its text written to "/report.tmp" when the page is left.
#include "report/report.h"

#include "platform/dialogtemplate.h"
#include "platform/fontmapper.h"
#include "platform/messagebox.h"

#include "workdirfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

class ReportPage : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        m_tab.resize(1200, 800);
        m_tab.show();
    }
    CReport& Show()
    {
        m_page = std::make_unique<CReport>(nullptr, Dir());
        EXPECT_TRUE(m_page->Create(&m_tab));
        m_page->GetWindow()->show();
        return *m_page;
    }
    QPlainTextEdit* Field() { return qobject_cast<QPlainTextEdit*>(FindControl(m_page->GetWindow(), 1036)); }
    // Types as a keyboard does: a key event with its character for each
    // letter (of any script), Enter for every line break.
    void Type(const QString& text)
    {
        for (const QChar c : text) {
            if (c == u'\n') {
                QTest::keyClick(Field(), Qt::Key_Return);
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(Field(), &press);
            QApplication::sendEvent(Field(), &release);
        }
    }

    QWidget m_tab;
    std::unique_ptr<CReport> m_page;
};

TEST_F(ReportPage, TheFieldReadsEachParagraphInItsDirectionInTahomaAndFillsItsPlace)
{
    CReport& page = Show();
    const DialogUnits units = DialogUnits::ForTemplate(page.Template());
    EXPECT_EQ(page.Template().id, 192);
    EXPECT_EQ(page.GetWindow()->size(), units.ToPixels(679, 360));
    ASSERT_NE(Field(), nullptr);
    EXPECT_EQ(Field()->geometry(), units.ToPixels(7, 7, 435, 176));
    EXPECT_EQ(Field()->accessibleName(), "Report");
    EXPECT_EQ(Field()->document()->defaultTextOption().textDirection(), Qt::LayoutDirectionAuto);
    // ".hearing aid trial left" was the English report laid out right to left.
    Field()->setPlainText(QStringLiteral("hearing aid trial left.\nسمعک گوش چپ\n12 / 5"));
    const QTextDocument* doc = Field()->document();
    EXPECT_EQ(doc->findBlockByNumber(0).textDirection(), Qt::LeftToRight);
    EXPECT_EQ(doc->findBlockByNumber(1).textDirection(), Qt::RightToLeft);
    EXPECT_EQ(Field()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Field()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Field()->font().family(), FontMapper::FamilyFor("Tahoma"));
    EXPECT_FALSE(FindControl(page.GetWindow(), 1)->isVisible());
    EXPECT_FALSE(FindControl(page.GetWindow(), 2)->isVisible());
}

TEST_F(ReportPage, TwoLinesAreOneStringWithCrLfWrittenWhenThePageIsLeft)
{
    CReport& page = Show();
    Type("Mild loss\nRetest in June");
    EXPECT_TRUE(page.GetWindow()->isVisible());          // Enter never closes the page
    EXPECT_FALSE(QFile::exists(PathOf(CReport::kFile))); // nothing is written meanwhile
    page.DestroyWindow();
    EXPECT_EQ(ReadBytes(CReport::kFile), QByteArray("\x19Mild loss\r\nRetest in June"));

    Show();
    EXPECT_EQ(Field()->toPlainText(), "Mild loss\nRetest in June");
    Field()->clear();
    m_page->DestroyWindow();
    EXPECT_EQ(ReadBytes(CReport::kFile), Hex("00"));
}

// Reports are written in Persian, and sometimes in English; the file keeps
// them in the program's code page (windows-1256) when it holds every letter,
// and in the wide form when it does not.
TEST_F(ReportPage, PersianAndEnglishReportsComeBackLetterForLetter)
{
    struct Case {
        const char* name;
        QString typed;
        QString shown; // when the page comes back, and what printing reads
        QByteArray file;
    };
    const Case cases[] = {
        {"Persian", QString::fromUtf8("گوش چپ کم شنوا\nآزمون دوباره"),
         QString::fromUtf8("گوش چپ کم شنوا\nآزمون دوباره"),
         Hex("1C 90 E6 D4 20 8D 81 20 98 E3 20 D4 E4 E6 C7 0D 0A C2 D2 E3 E6 E4 20 CF E6 C8 C7 D1 E5")},
        {"English", "Sensorineural loss, left ear\nRetest in 3 months",
         "Sensorineural loss, left ear\nRetest in 3 months",
         QByteArray("\x30Sensorineural loss, left ear\r\nRetest in 3 months")},
        // As a Persian keyboard types it: the Farsi yeh and Persian digits.
        {"Persian keyboard", QString::fromUtf8("شنوایی ۴۰ dB"), QString::fromUtf8("شنوایی ۴۰ dB"),
         Hex("FF FE FF 0C 34 06 46 06 48 06 27 06 CC 06 CC 06 20 00 F4 06 F0 06 20 00 64 00 42 00")},
        {"lacking", QString::fromUtf8("Rinne ✓ 中"), QString::fromUtf8("Rinne ✓ 中"),
         Hex("FF FE FF 09 52 00 69 00 6E 00 6E 00 65 00 20 00 13 27 20 00 2D 4E")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show();
        Field()->clear();
        Type(c.typed);
        m_page->DestroyWindow();
        EXPECT_EQ(ReadBytes(CReport::kFile).toHex(' '), c.file.toHex(' '));

        CReport printing(nullptr, Dir());
        EXPECT_EQ(printing.Load(), LoadResult::Loaded);
        EXPECT_EQ(printing.m_strReport, QString(c.shown).replace("\n", "\r\n"));
        Show();
        EXPECT_EQ(Field()->toPlainText(), c.shown);
        m_page->DestroyWindow();
    }
}

// A damaged report is told, and leaving the tab without typing leaves it as
// it is; the first change keeps it beside the new one as report.tmp.damaged.
TEST_F(ReportPage, ADamagedFileIsToldAndStaysUntilTheTextChanges)
{
    const QByteArray damaged("\x09Mild");
    WriteBytes(CReport::kFile, damaged);
    MessageCapture messages;
    Show();
    QApplication::processEvents();
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts().front().contains("report.tmp.damaged"));
    EXPECT_EQ(Field()->toPlainText(), "");
    ASSERT_TRUE(m_page->SaveFromWindow());
    m_page->DestroyWindow();
    EXPECT_EQ(ReadBytes(CReport::kFile), damaged);
    EXPECT_FALSE(QFile::exists(PathOf("/report.tmp.damaged")));

    Show();
    Type("Normal");
    m_page->DestroyWindow();
    EXPECT_EQ(ReadBytes(CReport::kFile), QByteArray("\x06Normal"));
    EXPECT_EQ(ReadBytes("/report.tmp.damaged"), damaged);
}

TEST_F(ReportPage, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    WriteBytes(CReport::kFile, QByteArray("\x03old"));
    QDir().mkdir(PathOf("/locked"));
    CReport page(nullptr, Dir() + "/locked");
    ASSERT_TRUE(page.Create(&m_tab));
    QTest::keyClicks(FindControl(page.GetWindow(), 1036), "new");
    QDir().rmdir(PathOf("/locked"));
    MessageCapture messages;
    page.DestroyWindow();
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList{"Fail writing on drive C:"});
    EXPECT_EQ(ReadBytes(CReport::kFile), QByteArray("\x03old"));
}

}
