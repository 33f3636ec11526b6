// One page on a QPrinter: the chosen form or the default one, A4 PDF pages, a form shrunk to fit a smaller page.
#include "formfixture.h"

#include "report/formprinter.h"

#include <QPageLayout>
#include <QPrinter>

namespace {

class FormPrinterTest : public FormTest {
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

TEST_F(FormPrinterTest, APdfThatCannotBeWrittenIsAFailureWithItsReason)
{
    QPrinter printer(QPrinter::HighResolution);
    FormPrinter::SetUpPdf(printer, PathOf("/no/such/folder/page.pdf"));
    PrintedPage page;
    QString error;
    EXPECT_FALSE(FormPrinter::Print(printer, Dir(), page, error));
    EXPECT_EQ(error, QStringLiteral("The PDF file \"%1\" cannot be written.").arg(PathOf("/no/such/folder/page.pdf")));
}

}
