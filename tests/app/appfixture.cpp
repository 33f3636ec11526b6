/*
 * Runs the whole application inside a test, on a simulated link and with its settings and files
 * under the test's own paths. SetUp creates the link, Start builds the application on it, and Quit
 * closes and destroys the application. Frame and View need a started application.
 */
#include "appfixture.h"

#include "app/kelview.h"
#include "app/mainfrm.h"

#include <QFile>
#include <QSettings>

const char* const kStateFiles[8] = {
    "/casehistory.tmp", "/otoscopy_test.tmp",  "/primary_test.tmp", "/pta_test.tmp",
    "/speech_test.tmp", "/tonedecay_test.tmp", "/sisi_test.tmp",    "/ablb_test.tmp",
};

StateFiles ReadStateFiles(const QString& strDir)
{
    StateFiles files;
    for (int i = 0; i < 8; ++i) {
        QFile file(strDir + QLatin1String(kStateFiles[i]));
        // A file that cannot be opened gives an empty array, so a missing file and an empty one
        // look alike.
        files[i] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
}

QByteArray StartupFrames()
{
    return Hex("FE 03 80 FF FE 00 00 FF FE 03 80 FF FE 07 90 FF FE 0B 89 FF FE 09 80 FF FE 08 00 FF"
               " FE 0A 00 FF FE 0A 00 FF FE 0A 00 FF");
}

QByteArray ShutdownFrames()
{
    return Hex("FE 03 50 FF FE 01 00 FF FE 09 00 FF");
}

void AppTest::SetUp()
{
    WorkDirTest::SetUp();
    m_link = std::make_unique<SimulatedLink>(m_linkHandle, Pacing::Unpaced);
}

void AppTest::TearDown()
{
    // The application was given m_linkHandle, so it goes before the simulated link behind that
    // handle.
    Quit();
    m_link.reset();
    WorkDirTest::TearDown();
}

std::optional<int> AppTest::Start(const QStringList& args)
{
    m_app = std::make_unique<CKelApp>(std::make_unique<QSettings>(SettingsPath(), QSettings::IniFormat), Dir(),
                                      m_linkHandle, PathOf("/data"));
    // File prompts are answered from m_strAnswer as it stands when the prompt comes, so a test may
    // set it after Start.
    m_app->SetFilePrompt([this](CKelApp::FileDialog, const QString& strProposal) {
        m_strProposed = strProposal;
        return m_strAnswer;
    });
    return m_app->InitInstance(args);
}

void AppTest::Quit()
{
    // A second call does nothing, so a test may quit before TearDown does.
    if (m_app && m_app->GetMainWnd())
        m_app->GetMainWnd()->close();
    m_app.reset();
}

CMainFrame& AppTest::Frame()
{
    return *m_app->GetMainWnd();
}

CKelView& AppTest::View()
{
    return *Frame().GetActiveView();
}

QString DataFile(const char* name)
{
    return QStringLiteral(KEL_APP_TEST_DATA "/") + QLatin1String(name);
}
