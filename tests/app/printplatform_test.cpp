// A print from the command line draws with the system's faces: the audiogram's symbols come out as symbols.
#include "appfixture.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class PrintPlatformTest : public WorkDirTest { };

// The offscreen platform named in the environment (as a service or a test
// runner sets it) must not take the system's faces away from a print: on
// Windows that platform has none, and the right ear's masked triangle came
// out as the left ear's square. The page's faces are in the PDF: the one the
// audiogram's symbols are drawn with among them. The run ends by itself.
TEST_F(PrintPlatformTest, APrintWithoutAWindowEmbedsTheFacesOfItsTextsAndSymbols)
{
    QProcess kel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KEL_LINK", "sim");
    env.insert("KEL_MESSAGES", "stderr");
    kel.setProcessEnvironment(env);
    kel.setWorkingDirectory(Dir());
    kel.start(QStringLiteral(KEL_PROGRAM), {"/pt", DataFile("golden.kel"), PathOf("/page.pdf")});
    ASSERT_TRUE(kel.waitForFinished(90000)) << "the print never ended";
    EXPECT_EQ(kel.exitCode(), 0) << kel.readAllStandardError().toStdString();
    const QByteArray pdf = ReadBytes("/page.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    // Arial's and the symbols' faces under their own names or their stand-ins'.
    EXPECT_TRUE(pdf.contains("/BaseFont /DejaVuSans")) << "the symbols' face is missing";
    EXPECT_TRUE(pdf.contains("/BaseFont /Arial") || pdf.contains("/BaseFont /LiberationSans"));
}

}
