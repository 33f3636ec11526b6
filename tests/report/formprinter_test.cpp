// One page on a QPrinter: the chosen form or the default one, A4 PDF pages, a form shrunk to fit a smaller page.
#include "printedformfixture.h"

#include "pages/asehistory.h"
#include "pages/pta2.h"
#include "platform/nativefile.h"
#include "platform/pdfinfo.h"
#include "report/formprinter.h"
#include "report/printedexamination.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QPageLayout>
#include <QPrinter>

#include <optional>

namespace {

class FormPrinterTest : public PrintedFormTest {
protected:
    bool PrintPdf(QPrinter& printer, PrintedPage& page)
    {
        QString error;
        const bool printed = FormPrinter::Print(printer, Dir(), page, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return printed;
    }
};

TEST_F(FormPrinterTest, WithoutAChoiceTheLargeEvaluationFormIsPrintedAndTheUserIsTold)
{
    for (const QByteArray& file : {QByteArray(), QByteArray("\x07\0\0\0", 4), QByteArray("\x03\0", 2)}) {
        SCOPED_TRACE(file.toHex().toStdString());
        if (!file.isNull())
            WriteBytes("/printstatus.tmp", file);
        QPrinter printer(QPrinter::HighResolution);
        FormPrinter::SetUpPdf(printer, PathOf("/page.pdf"));
        PrintedPage page;
        ASSERT_TRUE(PrintPdf(printer, page));
        EXPECT_EQ(page.form, PrintForm::EvaluationLarge);
        EXPECT_TRUE(page.bDefaultForm);
        EXPECT_EQ(page.dScale, 1.0);
        EXPECT_EQ(FormPrinter::Note(page),
                  "No form is chosen under Option > Print: the form \"Hearing Evaluation, Large\" is printed.");
    }
}

TEST_F(FormPrinterTest, EveryFormFitsTheA4PdfPageWhole)
{
    for (int form = 1; form <= 6; ++form) {
        SCOPED_TRACE(form);
        WriteBytes("/printstatus.tmp", QByteArray(1, char(form)) + QByteArray(3, '\0'));
        QPrinter printer(QPrinter::HighResolution);
        FormPrinter::SetUpPdf(printer, PathOf("/page.pdf"));
        EXPECT_EQ(printer.resolution(), 600);
        PrintedPage page;
        ASSERT_TRUE(PrintPdf(printer, page));
        EXPECT_EQ(int(page.form), form);
        EXPECT_EQ(page.dScale, 1.0);
        EXPECT_TRUE(FormPrinter::Note(page).isEmpty());
    }
}

TEST_F(FormPrinterTest, AFormTooLargeForThePrintableAreaIsShrunkWhole)
{
    WriteBytes("/printstatus.tmp", Hex("01 00 00 00"));
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, PathOf("/letter.pdf"));
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
    PrintedPage page;
    ASSERT_TRUE(PrintPdf(printer, page));
    // 10 inches of height for a form of 11.4 inches.
    EXPECT_LT(page.dScale, 10.0 / 11.4);
    EXPECT_GT(page.dScale, 10.0 / 11.4 - 0.01);
    EXPECT_EQ(FormPrinter::Note(page), "The form is printed at 87% of its size to fit the printable area.");

    WriteBytes("/printstatus.tmp", Hex("02 00 00 00")); // half a page fits
    ASSERT_TRUE(PrintPdf(printer, page));
    EXPECT_LT(page.dScale, 1.0); // 7.5 inches of width for 8.15
}

// A picture size that is no number prints the pictures at the default size,
// and the print says so once.
TEST_F(FormPrinterTest, APictureSizeThatIsNoNumberPrintsTheDefaultAndSaysSo)
{
    WriteBytes("/printstatus.tmp", Hex("01 00 00 00"));
    WriteBytes("/picturesize.tmp", Hex("00 00 c0 7f")); // NaN
    WritePicture("/arm.bmp");
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, PathOf("/page.pdf"));
    PrintedPage page;
    ASSERT_TRUE(PrintPdf(printer, page));
    EXPECT_EQ(FormPrinter::Note(page),
              QStringLiteral("The picture size in \"%1\" is not a number: the pictures are printed at the default "
                             "size, 0.75.")
                  .arg(QDir::toNativeSeparators(PathOf("/picturesize.tmp"))));
}

// A PDF that cannot be written whole (no folder, a full disk, a file-size
// limit, a device such as /dev/full in its place) is a failure with its
// reason, and a good PDF that was there stays as it was, with nothing beside it.
TEST_F(FormPrinterTest, APdfThatCannotBeWrittenWholeIsAFailureAndKeepsTheOldFile)
{
    const QString disk = PathOf("/disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    const SmallDisk small(disk, 64);
    // The system's own words for a missing folder (Linux: "No such file or directory").
    QString missingFolder;
    ASSERT_FALSE(NativeFile::Replace(PathOf("/no/such/folder/probe"), "x", &missingFolder));
    const struct {
        const char* name;
        QString path;
        QString why;
        quint64 limit;
    } cases[] = {
        {"no folder", PathOf("/no/such/folder/page.pdf"), missingFolder, 0},
#ifndef Q_OS_WIN // Windows has neither devices among the files nor a limit on a file's size
        {"a link to /dev/full", PathOf("/full.pdf"), "it is not a regular file", 0},
        {"a file-size limit", PathOf("/page.pdf"), "File too large", 8 * 1024},
#endif
        {"a full disk", disk + "/page.pdf", "No space left on device", 0},
    };
#ifndef Q_OS_WIN
    ASSERT_TRUE(QFile::link("/dev/full", PathOf("/full.pdf")));
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path.startsWith(disk) && !small.IsMounted())
            continue; // only root mounts a small disk; the limit shows the same
        const bool existed = QFile::exists(QFileInfo(c.path).path());
        const QByteArray good = "%PDF-1.4 a good page\n%%EOF\n";
        if (existed && !QFileInfo(c.path).isSymLink()) {
            QFile file(c.path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(good);
        }
        if (c.path.startsWith(disk)) {
            ASSERT_TRUE(small.LeaveFree(8));
        }
        QPrinter printer(QPrinter::HighResolution);
        FormPrinter::SetUpPdf(printer, c.path);
        PrintedPage page;
        QString error;
        {
            std::optional<FileSizeLimit> limit;
            if (c.limit)
                limit.emplace(c.limit);
            EXPECT_FALSE(FormPrinter::Print(printer, Dir(), page, error));
        }
        EXPECT_EQ(
            error,
            QStringLiteral("The PDF file \"%1\" cannot be written (%2).").arg(QDir::toNativeSeparators(c.path), c.why));
        if (existed && !QFileInfo(c.path).isSymLink()) {
            QFile file(c.path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), good);
            EXPECT_EQ(QDir(QFileInfo(c.path).path()).entryList({"*page.pdf*"}, QDir::Files | QDir::Hidden),
                      QStringList{"page.pdf"});
        }
    }
}

}

namespace {

// The form of an examination in memory is the page the folder's state files
// print, byte for byte, and making it writes nothing: the folder is one source
// of the pages' values, the memory another.
TEST_F(FormPrinterTest, AnExaminationInMemoryPrintsAsTheFolderHoldingItAndWritesNothing)
{
    CPTA2 pta(nullptr, Dir());
    pta.ResetState();
    pta.m_nRightAC[0][4] = 35; // 1000 Hz
    pta.m_nLeftAC[0][4] = 60;
    ASSERT_TRUE(pta.SaveState());
    CCaseHistory history(nullptr, Dir());
    history.ResetState();
    history.m_strFamily = "Rahimi";
    ASSERT_TRUE(history.SaveState());

    QHashSeed::setDeterministicGlobalSeed(); // the writer lays its fonts out in hash order
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, PathOf("/folder.pdf"));
    PrintedPage page;
    QString error;
    ASSERT_TRUE(FormPrinter::Print(printer, Dir(), page, error, PrintForm::EvaluationLarge)) << error.toStdString();

    const QStringList before = QDir(Dir()).entryList(QDir::Files);
    const PrintedExamination exam = PrintedExamination::FromFolder(Dir());
    const std::optional<QByteArray> pdf = FormPrinter::PdfOf(exam, Dir(), PrintForm::EvaluationLarge, error);
    QHashSeed::resetRandomGlobalSeed();
    ASSERT_TRUE(pdf) << error.toStdString();
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files), before);
    QFile folderPdf(PathOf("/folder.pdf"));
    ASSERT_TRUE(folderPdf.open(QIODevice::ReadOnly));
    // The two were made at moments a second apart or not: their dates aside,
    // the bytes are the same.
    QByteArray fromMemory = *pdf;
    QByteArray fromFolder = folderPdf.readAll();
    ASSERT_TRUE(PdfInfo::SetCreationDate(fromMemory, "D:20260101000000Z"));
    ASSERT_TRUE(PdfInfo::SetCreationDate(fromFolder, "D:20260101000000Z"));
    EXPECT_EQ(fromMemory, fromFolder);
    EXPECT_EQ(exam.Pta().m_nRightAC[0][4], 35);
}

}
