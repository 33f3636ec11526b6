// Printing as the user and the command line run it: the Option menu, the settings dialogs, Print, Preview, /p and /pt.
#include "appfixture.h"
#include "hosttool.h"

#include "app/formchoice.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/printjob.h"
#include "pages/asehistory.h"
#include "pages/page.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "platform/tabctrl.h"
#include "report/cliniclogo.h"
#include "report/cliniclogodlg.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QtEndian>

#include <functional>
#include <sys/stat.h>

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
    return HostTool::Output(program, args);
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
    EXPECT_EQ(FirstLines(messages.Texts()), QStringList({"Fail writing on drive C:"}));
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

    // The tool bar names the form and chooses it; its Print button is never behind "»".
    auto* choice = job.Preview()->findChild<CFormChoice*>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->currentText(), "Site of Lesion, Large");
    choice->setCurrentIndex(choice->findText("Report, Small"));
    emit choice->activated(choice->currentIndex());
    EXPECT_EQ(ReadBytes("/printstatus.tmp"), FormNumber(6)); // kept as Option > Print keeps it
    EXPECT_EQ(job.LastPage().form, PrintForm::ReportSmall);
    auto* bar = job.Preview()->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    QApplication::processEvents();
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        if (button->objectName() == "qt_toolbar_ext_button") {
            EXPECT_FALSE(button->isVisible());
        }
    }
    job.Preview()->close();
    QCoreApplication::processEvents();
}

TEST_F(PrintingTest, PrintingHasTheShownPageWriteWhatIsTypedFirst)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "prints on this system's printer";
    Start();
    const QPointer<QWidget> before = View().ShownPage()->GetWindow();
    SetDlgItemText(before, 1066, "Sara Karimi"); // "Name :", as if typed
    ModalScript driver([](QDialog& dialog) { dialog.accept(); });
    Frame().OnCommand(57607);
    // The page wrote what its window shows, and stays as it was.
    EXPECT_TRUE(ReadBytes("/casehistory.tmp").contains("Sara Karimi"));
    EXPECT_EQ(View().ShownPage()->GetWindow(), before.data());
    EXPECT_EQ(driver.Runs(), 1);
    // The name just typed is the patient's: the proposed PDF carries it.
    EXPECT_TRUE(QFile::exists(PathOf("/Sara Karimi - Hearing Evaluation, Large.pdf")));
    EXPECT_FALSE(QFile::exists(PathOf("/Untitled - Hearing Evaluation, Large.pdf")));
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
        const char* name; // in the document's title
    } forms[] = {
        {1, "Evaluation", -14500, "Hearing Evaluation, Large"},
        {2, "Evaluation", -6650, "Hearing Evaluation, Small"},
        {3, "Lesion", -14500, "Site of Lesion, Large"},
        {4, "Lesion", -6650, "Site of Lesion, Small"},
        {5, "Report:", -14500, "Report, Large"},
        {6, "Report:", -6650, "Report, Small"},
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
        // Titled by the patient and the form; the clinic's default audiologist is the author.
        EXPECT_TRUE(info.contains(
            QRegularExpression(QStringLiteral("Title:\\s+Married Sara Karimi - %1\\n").arg(QLatin1String(f.name)))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Dr\\.\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Kel\\n"))) << info.toStdString();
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
         "Kel: The PDF file \"" + PathOf("/missing/form.pdf").toStdString()
             + "\" cannot be written (No such file or directory).\n"},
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

TEST_F(PrintingTest, OptionPrintShowsTheChosenFormChecked)
{
    Start();
    const int forms[] = {175, 176, 177, 178, 179, 186};
    const auto checked = [&] {
        Frame().OnUpdateCommandUi();
        QList<int> ids;
        for (int id : forms) {
            if (Frame().MenuItem(id)->isChecked())
                ids << id;
        }
        return ids;
    };
    EXPECT_EQ(checked(), QList<int>()); // none chosen yet
    for (int id : forms) {
        Frame().OnCommand(id);
        EXPECT_EQ(checked(), QList<int>{id});
    }
}

// The print dialog proposes "<family> <name> - <form>.pdf" in the folder
// the last PDF went to; the preview prints the same way with Ctrl+P.
TEST_F(PrintingTest, ThePrintDialogProposesThePatientsPdfInTheFolderLastUsed)
{
    if (HasDefaultPrinter())
        GTEST_SKIP() << "prints on this system's printer";
    {
        CCaseHistory history(nullptr, Dir());
        history.ResetState();
        history.m_strFamily = QStringLiteral("Karimi");
        history.m_strName = QStringLiteral("Sara");
        ASSERT_TRUE(history.SaveState());
    }
    Start();
    ASSERT_TRUE(QDir(Dir()).mkdir("letters"));
    QStringList proposed;
    ModalScript dialogs;
    dialogs.Then([&](QDialog& dialog) {
        proposed << static_cast<QPrintDialog&>(dialog).printer()->outputFileName();
        // The user names another folder and file in the dialog's field.
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(field, nullptr);
        field->setText(PathOf("/letters/first.pdf"));
        dialog.accept();
    });
    Frame().OnCommand(57607);
    Frame().OnCommand(178); // another form
    dialogs.Then([&](QDialog& dialog) {
        proposed << static_cast<QPrintDialog&>(dialog).printer()->outputFileName();
        dialog.accept();
    });
    Frame().OnCommand(57609);
    CPrintJob& job = View().PrintJob();
    ASSERT_NE(job.Preview(), nullptr);
    QApplication::setActiveWindow(job.Preview());
    QTest::keyClick(job.Preview(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.Runs(), 2);
    EXPECT_EQ(proposed,
              QStringList({PathOf("/Karimi Sara - Hearing Evaluation, Large.pdf"),
                           PathOf("/letters/Karimi Sara - Site of Lesion, Small.pdf")}));
    EXPECT_TRUE(QFile::exists(PathOf("/letters/first.pdf")));
    EXPECT_TRUE(QFile::exists(PathOf("/letters/Karimi Sara - Site of Lesion, Small.pdf")));
    job.Preview()->close();
    QCoreApplication::processEvents();
}

// Option > Clinic Logo...: any picture becomes the working folder's
// 24-bit "arm.bmp", white where it was transparent; Remove takes it away;
// files that are no pictures, too large (or too large to print once kept)
// or not files are refused.
TEST_F(PrintingTest, TheClinicLogoIsAnyPictureKeptAsA24BitBmp)
{
    Start();
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    logo.setPixelColor(3, 4, QColor(0, 0, 255));
    logo.setDotsPerMeterX(11811); // 300 dots per inch
    logo.setDotsPerMeterY(11811);
    ASSERT_TRUE(logo.save(PathOf("/logo.png")));
    const auto run = [this](const std::function<void(CClinicLogoDlg&)>& step, int button) {
        ModalScript dialogs;
        dialogs.Then([&](QDialog& dialog) {
            step(static_cast<CClinicLogoDlg&>(dialog));
            qobject_cast<QAbstractButton*>(FindControl(&dialog, button))->click();
        });
        Frame().OnCommand(33001);
        return dialogs.Runs();
    };
    // Choose... goes through the file dialog.
    ASSERT_EQ(run(
                  [this](CClinicLogoDlg& dialog) {
                      ModalScript files;
                      files.Then([this](QDialog& d) {
                          // Typed into the file name field, as a user may.
                          d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(PathOf("/logo.png"));
                          d.accept();
                      });
                      qobject_cast<QAbstractButton*>(FindControl(&dialog, CClinicLogoDlg::IDC_CHOOSE))->click();
                      EXPECT_EQ(files.Runs(), 1);
                      EXPECT_FALSE(dialog.Shown().isNull());
                  },
                  1),
              1);
    const QByteArray bmp = ReadBytes("/arm.bmp");
    ASSERT_GT(bmp.size(), 54);
    EXPECT_TRUE(bmp.startsWith("BM"));
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24); // bits per pixel
    const QImage stored = QImage::fromData(bmp, "BMP");
    EXPECT_EQ(stored.size(), QSize(40, 20));
    EXPECT_EQ(stored.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(stored.pixelColor(3, 4), QColor(0, 0, 255));
    EXPECT_EQ(stored.dotsPerMeterX(), 11811);

    // Refused, telling why, without waiting on a FIFO; the logo stays.
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("/pipe.png")).constData(), 0644), 0);
    WriteBytes("/text.png", "no picture");
    QFile large(PathOf("/large.png"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(ClinicLogo::kMaxFileBytes + 1));
    large.close();
    // A small file, but a bitmap of more than the largest picture file a form reads.
    QImage wide(2400, 2400, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(PathOf("/wide.png")));
    MessageCapture messages;
    run(
        [this](CClinicLogoDlg& dialog) {
            for (const char* name : {"/pipe.png", "/text.png", "/large.png", "/wide.png"})
                EXPECT_FALSE(dialog.Choose(PathOf(name))) << name;
        },
        1);
    ASSERT_EQ(messages.Texts().size(), 4);
    EXPECT_EQ(messages.Texts()[0], "Kel cannot use \"pipe.png\" as the logo: it is not a regular file.");
    EXPECT_EQ(messages.Texts()[1], "Kel cannot use \"text.png\" as the logo: it is not a picture Kel can read.");
    EXPECT_TRUE(messages.Texts()[2].startsWith("Kel cannot use \"large.png\" as the logo: it is larger than"));
    EXPECT_TRUE(messages.Texts()[3].startsWith(
        "Kel cannot use \"wide.png\" as the logo: at 2400 x 2400 pixels it is larger than a logo can be"));
    EXPECT_EQ(ReadBytes("/arm.bmp"), bmp);

    // Remove then Cancel keeps it; Remove then OK takes it away.
    const auto remove = [](CClinicLogoDlg& dialog) {
        qobject_cast<QAbstractButton*>(FindControl(&dialog, CClinicLogoDlg::IDC_REMOVE))->click();
        EXPECT_TRUE(dialog.Shown().isNull());
    };
    run(remove, 2);
    EXPECT_EQ(ReadBytes("/arm.bmp"), bmp);
    run(remove, 1);
    EXPECT_FALSE(QFile::exists(PathOf("/arm.bmp")));
}

}
