// Printing as the user and the command line run it: the Option menu, the settings dialogs, Print, Preview, /p and /pt.
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/printjob.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QPointer>
#include <QCoreApplication>
#include <QDialog>
#include <QPrinter>
#include <QDir>
#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>

namespace {

using PrintingTest = AppTest;

QByteArray FormNumber(int number)
{
    return QByteArray(1, char(number)) + QByteArray(3, '\0');
}

bool HasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QString RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The top of the first word on the page that is this text, in points from the top edge; -1 when none.
double WordTop(const QString& bbox, const QString& word)
{
    static const QRegularExpression pattern(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2) == word)
            return match.captured(1).toDouble();
    }
    return -1;
}

TEST_F(PrintingTest, TheOptionMenuKeepsOnlyTheLastChoiceInFourBytes)
{
    Start();
    const struct {
        int id;
        int number;
    } commands[] = {{175, 1}, {176, 2}, {177, 3}, {178, 4}, {179, 5}, {186, 6}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Frame().OnCommand(c.id));
        EXPECT_EQ(ReadBytes("/printstatus.tmp"), FormNumber(c.number));
    }
    ASSERT_TRUE(QFile::remove(PathOf("/printstatus.tmp")));
    ASSERT_TRUE(QDir(Dir()).mkdir("printstatus.tmp")); // cannot be written
    MessageCapture messages;
    Frame().OnCommand(177);
    EXPECT_EQ(messages.Texts(), QStringList({"Fail writing on drive C:"}));
}

TEST_F(PrintingTest, TheClinicAndPictureSizeCommandsRunTheirDialogs)
{
    Start();
    QStringList captions;
    ModalScript driver([&captions](QDialog& dialog) {
        captions << dialog.windowTitle();
        qobject_cast<QAbstractButton*>(FindControl(&dialog, 1))->click();
    });
    Frame().OnCommand(32799);
    Frame().OnCommand(32798);
    EXPECT_EQ(captions, QStringList({"Clinic", "Picture Size Selection"}));
    EXPECT_EQ(ReadBytes("/picturesize.tmp"), Hex("00 00 40 3f"));
    EXPECT_EQ(ReadBytes("/audiologyst.tmp").size(), 1 + 3 + 1 + 13 + 1 + 3);
}

TEST_F(PrintingTest, ThePreviewShowsTheDefaultFormAndANewChoiceOnceRepainted)
{
    Start();
    Frame().OnCommand(57609);
    CPrintJob& job = View().PrintJob();
    ASSERT_NE(job.Preview(), nullptr);
    EXPECT_TRUE(job.Preview()->isVisible());
    EXPECT_EQ(job.LastPage().form, PrintForm::EvaluationLarge); // never an empty sheet
    EXPECT_TRUE(job.LastPage().bDefaultForm);
    auto* note = job.Preview()->findChild<QLabel*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), job.LastNote());
    EXPECT_FALSE(note->text().isEmpty());

    Frame().OnCommand(177); // Option > Print > Site of Lesion > Large, with the preview open
    EXPECT_EQ(job.LastPage().form, PrintForm::LesionLarge);
    EXPECT_FALSE(job.LastPage().bDefaultForm);
    job.Preview()->close();
    QCoreApplication::processEvents();
}

TEST_F(PrintingTest, PrintingHasTheShownPageWriteWhatIsTypedFirst)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "prints on this system's printer";
    Start();
    const QPointer<QWidget> before = View().ShownPage()->GetWindow();
    ModalScript driver([](QDialog& dialog) { dialog.accept(); });
    Frame().OnCommand(57607);
    // The page went through its own destroy handling, which writes its window's text, and came back.
    EXPECT_TRUE(before.isNull());
    EXPECT_TRUE(View().ShownPage()->HasWindow());
    EXPECT_EQ(driver.Runs(), 1);
    // A patient without a name: the document's title stands for it.
    EXPECT_TRUE(QFile::exists(PathOf("/Untitled - Hearing Evaluation, Large.pdf")));
}

TEST_F(PrintingTest, PrintSetupShowsThePageSetupOfThePrinterThePrintDialogUses)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "sets up this system's printer";
    Start({DataFile("golden.kel")});
    QStringList dialogs;
    ModalScript driver([&dialogs](QDialog& dialog) { dialogs << dialog.metaObject()->className(); });
    Frame().OnCommand(57606);
    EXPECT_EQ(dialogs, QStringList({"QPageSetupDialog"}));
    // Without a printer on the system, the pages go to a PDF file named after the patient and the form.
    EXPECT_EQ(View().PrintJob().Printer().outputFileName(),
              PathOf("/Married Sara Karimi - Hearing Evaluation, Large.pdf"));
    App().OnFileNew();
    EXPECT_EQ(View().PrintJob().Printer().outputFileName(), PathOf("/Untitled - Hearing Evaluation, Large.pdf"));
}

TEST_F(PrintingTest, APrintDialogInAnAutomatedRunIsClosedWithoutWaiting)
{
    Start();
    ::testing::internal::CaptureStderr();
    Frame().OnCommand(57607);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(": Cancel"), std::string::npos) << err;
    EXPECT_FALSE(QFile::exists(PathOf("/Untitled - Hearing Evaluation, Large.pdf")));
}

// Each form is one A4 page with its title at the top and the footer's
// audiologist line 1300 twips and one footer line below y0 (-14500 on the
// Large forms, -6650 on the Small ones), 3 mm below the paper's top edge.
TEST_F(PrintingTest, TheCommandLinePrintsEachFormAsOneA4PdfPage)
{
    const struct {
        int form;
        const char* top; // a word at the top of the page
        int footerY0;
    } forms[] = {
        {1, "Evaluation", -14500}, {2, "Evaluation", -6650}, {3, "Lesion", -14500},
        {4, "Lesion", -6650},      {5, "Report:", -14500},   {6, "Report:", -6650},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.form);
        WriteBytes("/printstatus.tmp", FormNumber(f.form));
        const QString pdf = PathOf(QStringLiteral("/form%1.pdf").arg(f.form));
        EXPECT_EQ(Start({"/pt", DataFile("golden.kel"), pdf}), 0);
        Quit();
        const QString info = RunTool("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
        const QString bbox = RunTool("pdftotext", {"-bbox", pdf, "-"});
        // Twips to points, below the 3 mm margin; the title one heading line down, "Report:" 2000 twips.
        const auto points = [](int twips) { return twips / 20.0 + 3 / 25.4 * 72; };
        EXPECT_NEAR(WordTop(bbox, f.top), points(f.form >= 5 ? 2000 : 280), 3.0);
        EXPECT_NEAR(WordTop(bbox, "Audiologist:"), points(-f.footerY0 + 160 + 1300), 3.0);
    }
}

TEST_F(PrintingTest, TheCommandLineFailsWithAMessageWhenThereIsNoPrinter)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "prints on this system's printer";
    const struct {
        QStringList args;
        std::string message;
    } cases[] = {
        {{"/p", DataFile("golden.kel")}, "Kel: There is no default printer.\n"},
        {{"/pt", DataFile("golden.kel"), "No Such Printer"}, "Kel: There is no printer named \"No Such Printer\".\n"},
        {{"/pt", DataFile("golden.kel"), PathOf("/missing/form.pdf")},
         "Kel: The PDF file \"" + PathOf("/missing/form.pdf").toStdString() + "\" cannot be written.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Start(c.args), 1);
        // (Qt may say more before it.)
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::EndsWith(c.message));
        Quit();
    }
}

}
