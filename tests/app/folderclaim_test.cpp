// Two Kel processes on one working folder: the second hands its document to the first, a dead Kel's lock is taken
// over, and a print beside a running Kel leaves its files alone.
#include "appfixture.h"
#include "hosttool.h"

#include "document/keldoc.h"
#include "pages/asehistory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a Kel may take to start, hand over or print on a busy machine.
constexpr int kStartMs = 30000;

class FolderClaimTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        ASSERT_TRUE(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        for (auto& kel : m_running) {
            if (kel->state() != QProcess::NotRunning) {
                ::kill(pid_t(kel->processId()), SIGTERM);
                if (!kel->waitForFinished(kStartMs))
                    kel->kill();
            }
        }
        m_running.clear();
        WorkDirTest::TearDown();
    }

    // A Kel in the working folder, unattended: messages to standard error, the simulated instrument.
    std::unique_ptr<QProcess> Kel(const QStringList& args) const
    {
        auto kel = std::make_unique<QProcess>();
        kel->setWorkingDirectory(Dir());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KEL_LINK", "sim");
        env.insert("KEL_MESSAGES", "stderr");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KEL_REPORT_FIRST_PAINT", "1");
        if (m_strTemp.isEmpty()) {
            env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        } else {
            env.remove("XDG_RUNTIME_DIR");
            env.insert("TMPDIR", m_strTemp);
        }
        env.insert("XDG_CONFIG_HOME", Dir() + "/.config");
        kel->setProcessEnvironment(env);
        kel->start(QStringLiteral(KEL_PROGRAM), args);
        return kel;
    }

    // A Kel that runs on until the test ends, once its window has painted.
    QProcess& RunningKel(const QStringList& args)
    {
        m_running.push_back(Kel(args));
        QProcess& kel = *m_running.back();
        QElapsedTimer timer;
        timer.start();
        while (!kel.readAllStandardOutput().contains("painted") && timer.elapsed() < kStartMs)
            kel.waitForReadyRead(200);
        EXPECT_EQ(kel.state(), QProcess::Running) << kel.readAllStandardError().toStdString();
        return kel;
    }

    // A document copied into the working folder.
    QString Document(const char* data, const char* name) const
    {
        const QString path = PathOf(QString::fromLatin1(name));
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(DataFile(data), path));
        return path;
    }

    // The state files a document leaves when it is opened in a folder of its own.
    static StateFiles OpenedElsewhere(const QString& document)
    {
        QTemporaryDir other;
        CKelDoc doc(other.path());
        doc.NewDocument();
        EXPECT_TRUE(doc.OpenDocument(document, nullptr));
        return ReadStateFiles(other.path());
    }

    bool WaitForStateFiles(const StateFiles& expected) const
    {
        QElapsedTimer timer;
        timer.start();
        while (ReadStateFiles(Dir()) != expected && timer.elapsed() < kStartMs)
            QThread::msleep(50);
        return ReadStateFiles(Dir()) == expected;
    }

    QTemporaryDir m_runtime;
    // Set: the session gives no runtime folder, and the temporary folder is this one.
    QString m_strTemp;
    std::vector<std::unique_ptr<QProcess>> m_running;
};

// A double-click on a second patient's document while Kel shows the first:
// the second Kel hands it over and ends; the first opens it through its Open,
// and the first patient's document is left as it was.
TEST_F(FolderClaimTest, ASecondKelHandsItsDocumentToTheOneRunningThere)
{
    const QString first = Document("golden.kel", "/first.kel");
    const QString second = Document("patient.kel", "/second.kel");
    const QByteArray firstBytes = ReadBytes("/first.kel");
    QProcess& running = RunningKel({first});
    ASSERT_TRUE(WaitForStateFiles(OpenedElsewhere(first)));

    std::unique_ptr<QProcess> later = Kel({"second.kel"});
    ASSERT_TRUE(later->waitForFinished(kStartMs));
    EXPECT_EQ(later->exitCode(), 0) << later->readAllStandardError().toStdString();
    EXPECT_FALSE(later->readAllStandardOutput().contains("painted")); // it never showed a window

    EXPECT_TRUE(WaitForStateFiles(OpenedElsewhere(second)));
    EXPECT_EQ(running.state(), QProcess::Running);
    EXPECT_EQ(ReadBytes("/first.kel"), firstBytes);

    // A start without a document only brings the running Kel forward.
    std::unique_ptr<QProcess> plain = Kel({});
    ASSERT_TRUE(plain->waitForFinished(kStartMs));
    EXPECT_EQ(plain->exitCode(), 0);
    EXPECT_EQ(ReadStateFiles(Dir()), OpenedElsewhere(second));
}

// Without a session's runtime folder, another user of the PC has made the
// folder Kel's hand-over socket would be in, open to all: Kel passes it over
// for one of its own, and the second Kel still hands its document over.
TEST_F(FolderClaimTest, AHandOverFolderAnotherUserMadeIsPassedOver)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a folder of another user's takes root";
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(temp.path()).constData(), 01777), 0);
    m_strTemp = temp.path();
    const QByteArray trap = QFile::encodeName(temp.path() + "/kel-runtime-0");
    ASSERT_EQ(::mkdir(trap.constData(), 0777), 0);
    ASSERT_EQ(::chmod(trap.constData(), 0777), 0);
    ASSERT_EQ(::chown(trap.constData(), 65534, 65534), 0);

    QProcess& running = RunningKel({});
    const QString second = Document("patient.kel", "/second.kel");
    std::unique_ptr<QProcess> later = Kel({"second.kel"});
    ASSERT_TRUE(later->waitForFinished(kStartMs));
    EXPECT_EQ(later->exitCode(), 0) << later->readAllStandardError().toStdString();
    EXPECT_TRUE(WaitForStateFiles(OpenedElsewhere(second)));
    EXPECT_EQ(running.state(), QProcess::Running);
    EXPECT_TRUE(QDir(temp.path() + "/kel-runtime-0").isEmpty()); // nothing of Kel's in the other user's folder
}

TEST_F(FolderClaimTest, TheLockOfAKelThatDiedIsTakenOver)
{
    QProcess& killed = RunningKel({});
    ASSERT_TRUE(QFile::exists(PathOf("/kel.lock")));
    killed.kill(); // as a crash or a power cut ends it: the lock stays behind
    ASSERT_TRUE(killed.waitForFinished(kStartMs));
    ASSERT_TRUE(QFile::exists(PathOf("/kel.lock")));

    QProcess& kel = RunningKel({});
    EXPECT_EQ(kel.state(), QProcess::Running);
    EXPECT_TRUE(ReadBytes("/kel.lock").startsWith(QByteArray::number(kel.processId()) + '\n'));
}

// A print from the command line beside a running Kel prints the document
// named, in a folder of its own: the running Kel's files stay as they are.
TEST_F(FolderClaimTest, APrintBesideARunningKelLeavesItsFilesAlone)
{
    const QString first = Document("golden.kel", "/first.kel");
    Document("patient.kel", "/second.kel");
    RunningKel({first});
    ASSERT_TRUE(WaitForStateFiles(OpenedElsewhere(first)));
    QStringList before = QDir(Dir()).entryList(QDir::Files | QDir::Hidden);
    const StateFiles files = ReadStateFiles(Dir());

    std::unique_ptr<QProcess> print = Kel({"/pt", "second.kel", "second.pdf"});
    ASSERT_TRUE(print->waitForFinished(kStartMs));
    EXPECT_EQ(print->exitCode(), 0) << print->readAllStandardError().toStdString();
    EXPECT_TRUE(ReadBytes("/second.pdf").startsWith("%PDF"));
    EXPECT_EQ(ReadStateFiles(Dir()), files);
    before << "second.pdf";
    before.sort();
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden), before);

    // The page is the second patient's: its name is on it.
    QTemporaryDir other;
    CKelDoc doc(other.path());
    doc.NewDocument();
    ASSERT_TRUE(doc.OpenDocument(PathOf("/second.kel"), nullptr));
    CCaseHistory history(nullptr, other.path());
    history.LoadState();
    const HostTool::Outcome text = HostTool::Run("pdftotext", {PathOf("/second.pdf"), "-"});
    if (text.finished && text.status == 0) {
        EXPECT_TRUE(text.out.contains(history.m_strName));
    }
}

}
