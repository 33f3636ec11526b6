// The program itself where its surroundings fail it: no display, a print into what cannot take it, a terminal that
// closes and a display that goes away while a page holds typed text.
#include "appfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {

// How long a Kel may take to start, print or end on a busy machine.
constexpr int kWaitMs = 30000;

class OutsideWorldTest : public WorkDirTest {
protected:
    void SetUp() override
    {
        WorkDirTest::SetUp();
        ASSERT_TRUE(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(QFile::copy(DataFile("patient.kel"), PathOf("/patient.kel")));
    }
    void TearDown() override
    {
        for (QProcess* process : {m_kel.get(), m_display.get()}) {
            if (process && process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(kWaitMs);
            }
        }
        WorkDirTest::TearDown();
    }

    // The environment of a Kel in the working folder with the simulated
    // instrument: no display, no platform chosen, unless the test gives one.
    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KEL_MESSAGES"})
            env.remove(name);
        env.insert("KEL_LINK", "sim");
        env.insert("XDG_RUNTIME_DIR", m_runtime.path());
        env.insert("XDG_CONFIG_HOME", Dir() + "/.config");
        return env;
    }

    struct Ended {
        bool finished = false;
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
        QString errors;
    };
    Ended Run(const QStringList& args, const QProcessEnvironment& env)
    {
        QProcess kel;
        kel.setWorkingDirectory(Dir());
        kel.setProcessEnvironment(env);
        kel.start(QStringLiteral(KEL_PROGRAM), args);
        Ended ended;
        ended.finished = kel.waitForFinished(kWaitMs);
        ended.status = kel.exitStatus();
        ended.code = kel.exitCode();
        ended.errors = QString::fromLocal8Bit(kel.readAllStandardError());
        return ended;
    }

    // An X server of the test's own (Xvfb); its display's name, empty when there is none.
    QString StartDisplay()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return QString();
        m_display = std::make_unique<QProcess>();
        m_display->start(xvfb, {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QElapsedTimer timer;
        timer.start();
        QByteArray number;
        while (!number.contains('\n') && timer.elapsed() < kWaitMs) {
            m_display->waitForReadyRead(200);
            number += m_display->readAllStandardOutput();
        }
        return number.trimmed().isEmpty() ? QString() : ':' + QString::fromLatin1(number.trimmed());
    }

    // Kel on the display, once its window has painted.
    QProcess& KelOnDisplay(const QString& display, const QStringList& args)
    {
        QProcessEnvironment env = Environment();
        env.insert("DISPLAY", display);
        env.insert("KEL_REPORT_FIRST_PAINT", "1");
        m_kel = std::make_unique<QProcess>();
        m_kel->setWorkingDirectory(Dir());
        m_kel->setProcessEnvironment(env);
        m_kel->start(QStringLiteral(KEL_PROGRAM), args);
        QElapsedTimer timer;
        timer.start();
        while (!m_kel->readAllStandardOutput().contains("painted") && timer.elapsed() < kWaitMs)
            m_kel->waitForReadyRead(200);
        return *m_kel;
    }

    // Clicks into the case history's Name field and types, as a person does.
    static bool TypeName(const QString& display, const QString& text)
    {
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        QProcess typing;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        typing.setProcessEnvironment(env);
        // The field stands at (47, 11) dialog units on the page under the
        // tabs: (135, 124) pixels from the window's corner, wherever it is placed.
        typing.start(xdotool,
                     {"search", "--sync", "--onlyvisible", "--name", " - Kel$", "mousemove", "--window", "%1", "135",
                      "124", "click", "1", "sleep", "0.3", "type", "--delay", "50", text});
        return typing.waitForFinished(kWaitMs) && typing.exitCode() == 0;
    }

    // xdotool's commands on Kel's window, as a person's keys and clicks.
    static bool OnKelWindow(const QString& display, const QStringList& commands)
    {
        QProcess typing;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display);
        typing.setProcessEnvironment(env);
        typing.start(QStandardPaths::findExecutable("xdotool"),
                     QStringList{"search", "--sync", "--onlyvisible", "--name", " - Kel$"} + commands);
        return typing.waitForFinished(kWaitMs) && typing.exitCode() == 0;
    }

    // Waits until the file holds the text (the program writes it a moment after typing stops).
    bool WaitForFileToHold(const char* file, const QByteArray& text) const
    {
        QElapsedTimer timer;
        timer.start();
        while (!ReadBytes(file).contains(text) && timer.elapsed() < kWaitMs)
            QThread::msleep(100);
        return ReadBytes(file).contains(text);
    }

    QTemporaryDir m_runtime;
    std::unique_ptr<QProcess> m_display;
    std::unique_ptr<QProcess> m_kel;
};

// /p and /pt show no window: without a display (a cron job, an ssh session)
// they print, where Qt would abort with a core dump for want of one.
TEST_F(OutsideWorldTest, APrintFromTheCommandLineNeedsNoDisplay)
{
    const Ended ended = Run({"/pt", "patient.kel", "patient.pdf"}, Environment());
    ASSERT_TRUE(ended.finished);
    EXPECT_EQ(ended.status, QProcess::NormalExit) << ended.errors.toStdString();
    EXPECT_EQ(ended.code, 0) << ended.errors.toStdString();
    QFile pdf(PathOf("/patient.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

// A PDF that cannot be written whole (a link to /dev/full, a file-size
// limit) ends /pt with status 1 and the reason, and leaves what was there.
TEST_F(OutsideWorldTest, APrintIntoWhatCannotTakeItFailsWithItsReason)
{
    ASSERT_TRUE(QFile::link("/dev/full", PathOf("/full.pdf")));
    const QByteArray good = "%PDF-1.4 the page printed yesterday\n%%EOF\n";
    WriteBytes("/good.pdf", good);
    const struct {
        const char* pdf;
        const char* why;
        quint64 limit;
    } cases[] = {
        {"/full.pdf", "it is not a regular file", 0},
        {"/good.pdf", "File too large", 24 * 1024}, // the state files fit, the PDF does not
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pdf);
        QProcess kel;
        kel.setWorkingDirectory(Dir());
        kel.setProcessEnvironment(Environment());
        const quint64 limit = c.limit;
        if (limit) {
            kel.setChildProcessModifier([limit] {
                struct rlimit fsize { };
                ::getrlimit(RLIMIT_FSIZE, &fsize);
                fsize.rlim_cur = limit;
                ::setrlimit(RLIMIT_FSIZE, &fsize);
            });
        }
        kel.start(QStringLiteral(KEL_PROGRAM), {"/pt", "patient.kel", QString::fromLatin1(c.pdf).mid(1)});
        ASSERT_TRUE(kel.waitForFinished(kWaitMs));
        const QString errors = QString::fromLocal8Bit(kel.readAllStandardError());
        EXPECT_EQ(kel.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(kel.exitCode(), 1) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("Kel: The PDF file \"%1\" cannot be written (%2).")
                                        .arg(PathOf(QString::fromLatin1(c.pdf)), QString::fromLatin1(c.why))))
            << errors.toStdString();
    }
    EXPECT_TRUE(QFileInfo(PathOf("/full.pdf")).isSymLink());
    EXPECT_EQ(ReadBytes("/good.pdf"), good);
    EXPECT_EQ(QDir(Dir()).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"full.pdf", "good.pdf"}));
}

// A hang-up (the terminal closed) and a display that goes away (the X
// server ended) leave what was typed on the shown page in its file, and the
// program ends by itself.
TEST_F(OutsideWorldTest, AHangUpOrALostDisplayKeepsWhatIsTyped)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    for (const bool hangUp : {true, false}) {
        SCOPED_TRACE(hangUp ? "SIGHUP" : "the display went away");
        QFile::remove(PathOf("/casehistory.tmp"));
        const QString display = StartDisplay();
        if (display.isEmpty())
            GTEST_SKIP() << "no X server (Xvfb) to run on";
        QProcess& kel = KelOnDisplay(display, {});
        ASSERT_EQ(kel.state(), QProcess::Running) << kel.readAllStandardError().toStdString();
        ASSERT_TRUE(TypeName(display, "Sara"));
        QThread::msleep(300);
        if (hangUp)
            ::kill(pid_t(kel.processId()), SIGHUP);
        else
            m_display->terminate();
        ASSERT_TRUE(kel.waitForFinished(kWaitMs));
        const QString errors = QString::fromLocal8Bit(kel.readAllStandardError());
        EXPECT_EQ(kel.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        if (hangUp) {
            EXPECT_EQ(kel.exitCode(), 0) << errors.toStdString();
        }
        EXPECT_TRUE(ReadBytes("/casehistory.tmp").contains("Sara")) << errors.toStdString();
        m_display->kill();
        m_display->waitForFinished(kWaitMs);
    }
}

// Typed on the shown page, then the program killed outright (a crash, a
// power cut): the text is in the page's file, and there at the next start.
TEST_F(OutsideWorldTest, AKillLosesNothingTypedOnTheShownPage)
{
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QString display = StartDisplay();
    if (display.isEmpty())
        GTEST_SKIP() << "no X server (Xvfb) to run on";
    const struct {
        const char* what;
        QStringList keys; // to the field, from the case history's Name
        const char* file;
        const char* typed;
    } cases[] = {
        {"case history", {}, "/casehistory.tmp", "Killtest"},
        {"otoscopy comments",
         {"key", "ctrl+Tab", "sleep", "0.5", "key", "Tab", "Tab", "Tab", "Tab"},
         "/otoscopy_test.tmp",
         "Perforated"},
        {"report", {"key", "ctrl+shift+Tab", "sleep", "0.5"}, "/report.tmp", "Retest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QProcess& kel = KelOnDisplay(display, {});
        ASSERT_EQ(kel.state(), QProcess::Running) << kel.readAllStandardError().toStdString();
        ASSERT_TRUE(OnKelWindow(display,
                                QStringList{"mousemove", "--window", "%1", "135", "124", "click", "1", "sleep", "0.3"}
                                    + c.keys + QStringList{"type", "--delay", "50", c.typed}));
        EXPECT_TRUE(WaitForFileToHold(c.file, c.typed));
        ::kill(pid_t(kel.processId()), SIGKILL);
        ASSERT_TRUE(kel.waitForFinished(kWaitMs));
        EXPECT_TRUE(ReadBytes(c.file).contains(c.typed));
        // The next start takes up the examination as the files hold it.
        QProcess& again = KelOnDisplay(display, {});
        ASSERT_EQ(again.state(), QProcess::Running) << again.readAllStandardError().toStdString();
        again.terminate();
        ASSERT_TRUE(again.waitForFinished(kWaitMs));
        EXPECT_TRUE(ReadBytes(c.file).contains(c.typed));
    }
}

}
