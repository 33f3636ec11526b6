// Where F1 finds the user guide, installed or made by the build, and Kel's own help window that shows it.
#include "app/helpwindow.h"
#include "app/userguide.h"

#include "platform/messagebox.h"
#include "workdirfixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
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

// F1 needs no browser: the guide opens in Kel's own window, never handed to
// the desktop; a missing guide is said with the places Kel looked.
TEST_F(UserGuideTest, OpeningShowsTheGuideInKelsOwnWindowOrSaysWhereItIsMissing)
{
    QDir().mkpath(Dir() + "/usr/bin");
    Viewer viewer;
    MessageCapture messages;
    QWidget owner;
    UserGuide::Open(Dir() + "/usr/bin", &owner);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains(Dir() + "/usr/share/kel/guide/user-guide.html"));
    EXPECT_EQ(owner.findChild<CHelpWindow*>(), nullptr);

    Make("usr/share/kel/guide/user-guide.html");
    UserGuide::Open(Dir() + "/usr/bin", &owner);
    UserGuide::Open(Dir() + "/usr/bin", &owner); // the same window again
    EXPECT_EQ(owner.findChildren<CHelpWindow*>().size(), 1);
    EXPECT_TRUE(owner.findChild<CHelpWindow*>()->isVisible());
    EXPECT_TRUE(viewer.opened.isEmpty());
    EXPECT_EQ(messages.Texts().size(), 1);
}

// The built guide in the help window: its contents list every section the
// guide's own contents names, each goes to its heading, the search finds
// texts, and the pictures are there.
TEST(UserGuideWindow, TheBuiltGuideHasItsContentsAnchorsSearchAndPictures)
{
    for (const bool persian : {false, true}) {
        SCOPED_TRACE(persian);
        QString guide = UserGuide::Find(QFileInfo(QStringLiteral(KEL_PROGRAM)).absolutePath());
        if (persian)
            guide.replace("user-guide.html", "user-guide.fa.html");
        CHelpWindow help(guide);
        help.resize(900, 600);
        help.show();
        ASSERT_GE(help.Anchors().size(), 5);
        if (!persian) {
            for (const char* anchor : {"the-window", "printing", "kel-in-persian", "the-patients-register"})
                EXPECT_TRUE(help.Anchors().contains(anchor)) << anchor;
            EXPECT_TRUE(help.Find("Print Clinical Report"));
        }
        QScrollBar* bar = help.Browser()->verticalScrollBar();
        for (const QString& anchor : help.Anchors()) {
            bar->setValue(0);
            ASSERT_TRUE(help.GoTo(anchor));
            // The heading is at the top of the view (or the view is at its end).
            EXPECT_TRUE(bar->value() > 0 || anchor == help.Anchors().constFirst()) << anchor.toStdString();
        }
        EXPECT_FALSE(help.GoTo("no-such-section"));
        EXPECT_FALSE(help.Find("text the guide does not hold, xyzzy"));
        // Pictures: the images load from the page itself.
        int pictures = 0;
        for (QTextBlock block = help.Browser()->document()->begin(); block.isValid(); block = block.next())
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) {
                    const QVariant image = help.Browser()->document()->resource(
                        QTextDocument::ImageResource, QUrl(it.fragment().charFormat().toImageFormat().name()));
                    pictures += !image.isNull()
                        || !help.Browser()
                                ->loadResource(QTextDocument::ImageResource,
                                               QUrl(it.fragment().charFormat().toImageFormat().name()))
                                .isNull();
                }
        EXPECT_GT(pictures, 0);
    }
}

}

#include "userguide_test.moc"
