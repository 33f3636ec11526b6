// The author added to a PDF that Qt wrote: read back by poppler's pdfinfo, the rest of the file untouched.
#include "hosttool.h"
#include "workdirfixture.h"

#include "platform/pdfinfo.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Writes a real one-page PDF with Qt's own printer, lets PdfInfo::SetAuthor() work on it, and
// reads the result back with outside tools, so no check rests on PdfInfo's own idea of the file.
class PdfInfoTest : public WorkDirTest {
protected:
    QString WritePdf(const QString& title)
    {
        const QString path = PathOf("/form.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setDocName(title);
        printer.setCreator(QStringLiteral("Kel"));
        QPainter painter(&printer);
        painter.drawText(100, 100, QStringLiteral("Audiogram"));
        // Ending the painter finishes the print job, so the PDF is complete before a test reads
        // its bytes or adds to it.
        painter.end();
        return path;
    }
    static QString Tool(const QString& program, const QStringList& args) { return HostTool::Output(program, args); }
    // A field of pdfinfo's answer ("Title", "Author", ...).
    static QString Field(const QString& info, const QString& name)
    {
        for (const QString& line : info.split(u'\n')) {
            // The colon belongs to the match, so a longer field name with the same beginning does
            // not count. A line "Pages:   1" gives "1" once the padding is trimmed.
            if (line.startsWith(name + u':'))
                return line.mid(name.size() + 1).trimmed();
        }
        // A missing field reads as an empty string, which fails against the non-empty values
        // expected below.
        return QString();
    }
};

TEST_F(PdfInfoTest, TheAuthorJoinsTheTitleAndCreatorInAnyScript)
{
    const QString title = QStringLiteral("Karimi Sara - Hearing Evaluation, Large");
    const QString author = QStringLiteral("Dr. \u0631\u062d\u06cc\u0645\u06cc (Rahimi)");
    const QString path = WritePdf(title);
    const QByteArray before = ReadBytes("/form.pdf");
    QString error;
    ASSERT_TRUE(PdfInfo::SetAuthor(path, author, &error)) << error.toStdString();
    // An update at the end: what Qt wrote stays byte for byte.
    EXPECT_TRUE(ReadBytes("/form.pdf").startsWith(before));
    const QString info = Tool(QStringLiteral("pdfinfo"), {path});
    EXPECT_EQ(Field(info, QStringLiteral("Author")), author) << info.toStdString();
    EXPECT_EQ(Field(info, QStringLiteral("Title")), title);
    EXPECT_EQ(Field(info, QStringLiteral("Creator")), "Kel");
    EXPECT_EQ(Field(info, QStringLiteral("Pages")), "1");
    EXPECT_TRUE(Tool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains("Audiogram"));
}

TEST_F(PdfInfoTest, AFileThatIsNoSuchPdfIsLeftAsItWas)
{
    // The second input has a PDF's header, trailer and end mark, but its trailer names no /Root
    // and no startxref follows, so looking like a PDF is not enough.
    for (const QByteArray& bytes : {QByteArray("not a pdf"), QByteArray("%PDF-1.4\ntrailer\n<< /Size 3 >>\n%%EOF\n")}) {
        WriteBytes("/other.pdf", bytes);
        QString error;
        EXPECT_FALSE(PdfInfo::SetAuthor(PathOf("/other.pdf"), QStringLiteral("Dr."), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(ReadBytes("/other.pdf"), bytes);
    }
}

}
