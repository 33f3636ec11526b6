// The D2XX backend against a stand-in library that records the vendor calls it receives.
#include "fakeftd2xx/fakeftd2xx.h"

#include "link/d2xxtransport.h"
#include "link/examination.h"
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/usbcomm.h"
#include "platform/libraryfolder.h"
#include "platform/messagebox.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

class D2xxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_library.setFileName(QStringLiteral(KEL_FAKE_D2XX));
        ASSERT_TRUE(m_library.load()) << m_library.errorString().toStdString();
        auto state = reinterpret_cast<FakeFtd2xx* (*)()>(m_library.resolve("FakeFtd2xxState"));
        ASSERT_NE(state, nullptr);
        // The state is a global of the library and can outlast a test, so it is set back to its
        // defaults before each one.
        m_fake = state();
        *m_fake = FakeFtd2xx();
    }

    void TearDown() override { Link().Install(nullptr, false); }

    // Installs the transport marked as not open, which leaves the opening to TryOpenLink. Returns
    // the failures, an empty list when all went well.
    QStringList OpenLink()
    {
        Link().Install(std::make_unique<D2xxTransport>(QStringLiteral(KEL_FAKE_D2XX)), false);
        return CUSBComm(Link()).TryOpenLink();
    }

    LinkHandle& Link() { return m_link; }

    QLibrary m_library;
    FakeFtd2xx* m_fake = nullptr;
    LinkHandle m_link;
};

TEST_F(D2xxTest, OpensDeviceZeroWithBoundedReadsAndWritesOneByteACall)
{
    EXPECT_EQ(OpenLink(), QStringList());
    EXPECT_EQ(m_fake->openedDevice, 0);
    EXPECT_EQ(m_fake->baud, Protocol::kBaudRate);
    EXPECT_EQ(m_fake->readTimeout, kReadTimeoutMs);
    EXPECT_GT(m_fake->writeTimeout, 0u);
    SendCommand(Link(), 8, 0);
    // The frame FE 08 00 FF has four bytes and must take four calls. bytesPerWrite holds the
    // largest count seen, so a single longer write would show.
    EXPECT_EQ(m_fake->writeCalls, 4);
    EXPECT_EQ(m_fake->bytesPerWrite, 1);
    EXPECT_EQ(Protocol::Bytes(m_fake->written, m_fake->written + m_fake->writtenCount), Protocol::CommandFrame(8, 0));
}

TEST_F(D2xxTest, ReceivesAPacketByteByByte)
{
    // The answer is scripted before the link opens. The copy is not bounds-checked: a frame longer
    // than the 512 bytes of toRead would overrun it.
    const Protocol::Bytes answer = Protocol::PacketFrame(Protocol::kAblb, Examination::AnswerData(Protocol::kAblb));
    std::copy(answer.begin(), answer.end(), m_fake->toRead);
    m_fake->toReadCount = int(answer.size());
    OpenLink();
    CUSBComm comm(Link());
    EXPECT_EQ(comm.ReceivePacketUnreported(), 1);
    EXPECT_EQ(comm.m_rx.cmd, Protocol::kAblb);
    // The whole frame must be consumed, its end byte included, or the rest would be read as the
    // start of the next answer.
    EXPECT_EQ(m_fake->readPosition, int(answer.size()));
}

TEST_F(D2xxTest, AFailedOpenIsReportedAndTheLinkStaysShut)
{
    m_fake->openStatus = LinkStatus::DeviceNotOpened;
    // Opening goes on to the baud rate after a failed open, so one missing device gives two
    // failures, in this order.
    EXPECT_EQ(OpenLink(), (QStringList{"USB Port Error", "Set baud rate Error"}));
    SendCommand(Link(), 3, 80);
    EXPECT_EQ(m_fake->writeCalls, 0);
}

// setup copies the vendor's library into the user's library folder, which the loader does not search.
TEST(D2xxLibrarySearch, FindsTheLibraryByNameInTheUserLibraryFolder)
{
    // If the loader finds a library of this name by itself, the test cannot tell whether the
    // folder was searched.
    if (QLibrary(QStringLiteral("ftd2xx")).load())
        GTEST_SKIP() << "the vendor's library is installed on this machine";
    QTemporaryDir folder;
    const QString copy = folder.filePath(LibraryFileName(QStringLiteral("ftd2xx")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KEL_FAKE_D2XX), copy));
    // The old value is put back straight after Open, before any check can leave the test, so later
    // tests see the environment unchanged. A null value means the variable was not set, and it is
    // then removed instead of set to nothing.
    const QByteArray previous = qgetenv("KEL_LIBDIR");
    qputenv("KEL_LIBDIR", folder.path().toLocal8Bit());
    D2xxTransport d2xx;
    const int status = d2xx.Open();
    previous.isNull() ? qunsetenv("KEL_LIBDIR") : qputenv("KEL_LIBDIR", previous);
    EXPECT_EQ(status, LinkStatus::Ok);
    // Loading the copy by its path gives the module that is already loaded, with its state. An
    // openedDevice of 0 instead of the initial -1 proves that Open went through this copy.
    QLibrary loaded(copy);
    ASSERT_TRUE(loaded.load());
    auto state = reinterpret_cast<FakeFtd2xx* (*)()>(loaded.resolve("FakeFtd2xxState"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state()->openedDevice, 0);
}

}
