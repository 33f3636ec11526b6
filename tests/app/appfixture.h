// The whole application in a fresh working directory, with its own settings file and the simulated instrument.
#pragma once

#include "app/kel.h"
#include "link/linkhandle.h"
#include "link/simulatedlink.h"
#include "platform/ticks.h"
#include "workdirfixture.h"

#include <QByteArray>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <ostream>

class CKelView;
class CMainFrame;

// The instrument is simulated in this process and answers at once; the
// settings live in a file of the working directory, never in the user's own.
// The link's waits (its time-outs, the pauses between tests) run on a virtual
// clock: they are counted but not waited.
class AppTest : public WorkDirTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the application and starts it with the arguments; the exit code
    // when it ended at once.
    std::optional<int> Start(const QStringList& args = {});
    // Ends the application as the process would (the window closes first).
    void Quit();

    CKelApp& App() { return *m_app; }
    CMainFrame& Frame();
    CKelView& View();
    // The application's link: the simulated instrument, unless a test installs another.
    LinkHandle& Link() { return m_linkHandle; }
    SimInstrument& Instrument() { return m_link->Instrument(); }
    QByteArray Wire() const { return m_link->Instrument().ReceivedBytes(); }
    QString SettingsPath() const { return PathOf("/settings.ini"); }
    // The file name the next file dialog answers with (empty: cancelled), and what it was offered.
    QString m_strAnswer;
    QString m_strProposed;

private:
    VirtualClock m_clock;
    LinkHandle m_linkHandle;
    std::unique_ptr<SimulatedLink> m_link;
    std::unique_ptr<CKelApp> m_app;
};

// A document from tests/app/data.
QString DataFile(const char* name);

// What the instrument receives at every initial update, and when the window closes.
QByteArray StartupFrames();
QByteArray ShutdownFrames();

// The eight state files of the pages, in the document's block order.
extern const char* const kStateFiles[8];

// What the eight state files of the working directory hold now, in that order (empty when missing).
using StateFiles = std::array<QByteArray, 8>;
StateFiles ReadStateFiles(const QString& strDir);
