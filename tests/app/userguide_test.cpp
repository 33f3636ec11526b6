// Where F1 finds the user guide: installed, or made by the build; and that it goes to the desktop's viewer.
#include "app/userguide.h"

#include "platform/messagebox.h"
#include "workdirfixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Takes the URLs the program asks the desktop to open.
class Viewer : public QObject {
    Q_OBJECT
public:
    Viewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~Viewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

class UserGuideTest : public WorkDirTest {
protected:
    QString Make(const QString& path)
    {
        const QString full = Dir() + '/' + path;
        QDir().mkpath(QFileInfo(full).absolutePath());
        WriteBytes('/' + path, "<html></html>");
        return full;
    }
};

TEST_F(UserGuideTest, TheGuideBesideTheProgramComesFirstThenTheInstalledThenTheBuildsOwn)
{
    QDir().mkpath(Dir() + "/usr/bin");
    QDir().mkpath(Dir() + "/build/src/app");
    EXPECT_EQ(UserGuide::Find(Dir() + "/usr/bin"), QString());
    const QString built = Make("build/docs/user-guide.html");
    EXPECT_EQ(UserGuide::Find(Dir() + "/build/src/app"), built);
    const QString installed = Make("usr/share/kel/guide/user-guide.html");
    EXPECT_EQ(UserGuide::Find(Dir() + "/usr/bin"), installed);
    const QString beside = Make("usr/bin/user-guide.html"); // where setup puts it
    EXPECT_EQ(UserGuide::Find(Dir() + "/usr/bin"), beside);
}

// The program built beside this test finds the guide the build made, its pictures inside it.
TEST(UserGuide, TheBuiltProgramFindsTheBuiltGuide)
{
    const QString guide = UserGuide::Find(QFileInfo(QStringLiteral(KEL_PROGRAM)).absolutePath());
    ASSERT_FALSE(guide.isEmpty());
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray html = file.readAll();
    EXPECT_TRUE(html.contains("<img src=\"data:image/png;base64,"));
    EXPECT_FALSE(html.contains("<img src=\"screens/"));
}

TEST_F(UserGuideTest, OpeningHandsTheGuideToTheDesktopOrSaysWhereItIsMissing)
{
    QDir().mkpath(Dir() + "/usr/bin");
    Viewer viewer;
    MessageCapture messages;
    UserGuide::Open(Dir() + "/usr/bin", nullptr);
    EXPECT_TRUE(viewer.opened.isEmpty());
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(Dir() + "/usr/share/kel/guide/user-guide.html"));

    const QString installed = Make("usr/share/kel/guide/user-guide.html");
    UserGuide::Open(Dir() + "/usr/bin", nullptr);
    EXPECT_EQ(viewer.opened, QList<QUrl>{QUrl::fromLocalFile(installed)});
    EXPECT_EQ(messages.Texts().size(), 1);
}

}

#include "userguide_test.moc"
