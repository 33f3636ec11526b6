// Times the six result exchanges with the paced simulated instrument over a pseudo-terminal, against the wire time of their bytes.
#include "link/linkhandle.h"
#include "link/protocol.h"
#include "link/ptyinstrument.h"
#include "link/serialtransport.h"
#include "link/usbcomm.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 7;
constexpr double kTarget = 1.05;

// One round: the six requests of a full reading, each sent and its answer received.
bool ExchangeAll(LinkHandle& link)
{
    for (const Protocol::AnswerSize& size : Protocol::kAnswerSizes) {
        CUSBComm comm(link);
        comm.m_tx.cmd = size.request;
        comm.m_tx.len = 0;
        comm.SendPacket();
        if (comm.ReceivePacketUnreported() != 1)
            return false;
    }
    return true;
}

std::size_t WireBytes()
{
    constexpr std::size_t kFraming = 5; // start, command, length, checksum, end
    std::size_t bytes = 0;
    for (const Protocol::AnswerSize& size : Protocol::kAnswerSizes)
        bytes += kFraming + size.length + kFraming;
    return bytes;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    PtyInstrument pty(std::make_shared<SimInstrument>(), true);
    QString error;
    if (!pty.Start(&error)) {
        std::fprintf(stderr, "bench_link_exchange: %s\n", qPrintable(error));
        return 1;
    }
    LinkHandle link;
    link.Install(std::make_unique<SerialTransport>(pty.DevicePath()), false);
    if (!CUSBComm(link).TryOpenLink().isEmpty())
        return 1;
    if (!ExchangeAll(link)) // warms up, and proves the link works
        return 1;

    const std::size_t bytes = WireBytes();
    const double wireMs = bytes * double(Protocol::kBitsPerByte) * 1000.0 / Protocol::kBaudRate;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        if (!ExchangeAll(link))
            return 1;
        ratios.push_back(timer.nsecsElapsed() / 1e6 / wireMs);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf("link exchange: six requests and answers over a pseudo-terminal, paced at %u baud\n",
                Protocol::kBaudRate);
    std::printf(
        "  %zu bytes on the wire = %.1f ms; %d rounds: ratio median %.4f, best %.4f, worst %.4f (target <= %.2f)\n",
        bytes, wireMs, kRounds, median, ratios.front(), ratios.back(), kTarget);
    return median <= kTarget ? 0 : 3;
}
