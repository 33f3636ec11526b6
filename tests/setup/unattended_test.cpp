// setup --unattended: the dialogs' steps and checks with no dialog, every message on standard error, the status saying whether it is complete.
#include "setupfixture.h"

#include "platform/messagebox.h"
#include "setup/unattended.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// What the run wrote on its error stream.
struct ErrorStream {
    // Open for writing and reading, so the run's output can be read back through the same handle;
    // closing it removes the file.
    std::FILE* file = std::tmpfile();
    ~ErrorStream() { std::fclose(file); }
    // The flush and rewind must come before the first read: a C stream may not turn from writing
    // to reading without them. Reading starts at the beginning, so each call returns everything
    // written so far.
    QString Text() const
    {
        std::fflush(file);
        std::rewind(file);
        QByteArray bytes;
        char buffer[4096];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, file))
            bytes.append(buffer, qsizetype(n));
        return QString::fromLocal8Bit(bytes);
    }
};

TEST_F(SetupTest, UnattendedInstallsEverythingAndEndsWithStatusZeroOnlyWhenComplete)
{
    // The second case installs to the folder the first one filled, so a program left there earlier
    // must not make the run count as complete.
    const struct {
        const char* what;
        QStringList leftOut;
        QStringList arguments;
        int status;
        const char* says;
    } cases[] = {
        {"a complete medium", {}, {"--unattended", Root() + "/clinic/Kel 70"}, 0, "Installation Complete."},
        {"no program on the medium",
         {"kel"},
         {"--unattended", Root() + "/clinic/Kel 70"},
         1,
         "The installation is not complete"},
        {"no destination", {}, {"--unattended"}, 2, "usage: setup --unattended DESTINATION"},
        // Below a file: no folder can be made there.
        {"a destination that cannot be made",
         {},
         {"--unattended", Root() + "/medium-3/res/kel/below"},
         1,
         "cannot be made"},
    };
    // Numbers the media in the order of the cases: the fourth gets "medium-3", the folder its own
    // destination names, so moving or adding a case before it means changing that path.
    int medium = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeMedium(Root() + "/medium-" + QString::number(medium++), c.leftOut);
        MessageCapture messages;
        ErrorStream err;
        EXPECT_EQ(Unattended::Install(Places(), c.arguments, Root(), err.file), c.status);
        // A text may come on the error stream or through a captured message box; either will do.
        const QString said = err.Text() + messages.Texts().join(u'\n');
        EXPECT_TRUE(said.contains(QLatin1String(c.says))) << said.toStdString();
        // Only a complete run is looked into; the usage case has no arguments[1] to read.
        if (c.status == 0) {
            EXPECT_EQ(Read(c.arguments[1] + "/kel"), StandIn("kel"));
            EXPECT_TRUE(QFileInfo::exists(Places().WindowsFolder() + "/kelpath.doc"));
            EXPECT_TRUE(said.contains("copying")) << "each file's status is told";
        }
    }
}

// A relative destination is the caller's folder's, not the medium's.
TEST_F(SetupTest, UnattendedTakesARelativeDestinationFromTheCallersFolder)
{
    // Makes the medium the current directory, so a destination resolved against that would land in
    // "medium/Kel 70", which the last check rules out.
    MakeMedium(Root() + "/medium");
    MessageCapture messages;
    ErrorStream err;
    ASSERT_EQ(Unattended::Install(Places(), {"--unattended", "Kel 70"}, Root() + "/caller", err.file), 0)
        << err.Text().toStdString();
    EXPECT_EQ(Read(Root() + "/caller/Kel 70/kel"), StandIn("kel"));
    EXPECT_FALSE(QFileInfo::exists(Root() + "/medium/Kel 70"));
}

}
