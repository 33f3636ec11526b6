// Times the hospital link's own work on one result: the ORU^R01 of a full audiogram with a 60 KB printed form built,
// read back, and kept in the outbox (written whole and waited on to the disk); and an order read as the listener reads it.
#include "clinical/clinicalsummary.h"
#include "hl7/fileoutbox.h"
#include "hl7/hl7message.h"
#include "hl7/incomingmessage.h"
#include "hl7/resultmessage.h"
#include "pages/asehistory.h"

#include "median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 101;
// 61,440 bytes, typed as qsizetype because it is the length given to QByteArray's constructor.
constexpr qsizetype kFormBytes = 60 * 1024;
// Segments end in a carriage return, as HL7 v2 has them, and the doubled backslash is one
// character in the message.
const QByteArray kOrder = "MSH|^~\\&|HIS|HOSP|Kel|CLINIC|20270105081500||ORM^O01|M1|P|2.5.1\r"
                          "PID|1||MRN7^^^HOSP^MR||Ahmadi^Neda||19800214|F\r"
                          "ORC|NW|PL-100|FI-200||||||20270105080000|||D12^Sadeghi^Mina\rOBR|1|PL-100|FI-200\r";

// Fills air and bone at every frequency of both ears, so no threshold is left empty. Air rises by
// 5 a step, 20 at index 0 and 70 at index 10, and bone lies 5 below it. The first flag alternates
// for air and is set throughout for bone; the second is set only for air at index 10.
Clinical::Audiogram FullAudiogram()
{
    Clinical::Audiogram a;
    for (auto& ear : a.ears) {
        for (int f = 0; f < Clinical::kFrequencies; ++f) {
            ear.air[size_t(f)] = Clinical::Threshold{20 + 5 * f, f % 2 == 0, f == 10};
            ear.bone[size_t(f)] = Clinical::Threshold{15 + 5 * f, true, false};
        }
    }
    return a;
}

// Runs work kRuns times and gives up at the first false with -1, a value no real timing has, so
// callers must test for it before comparing with a target. The lambdas capture by reference, so
// what they change in main lasts from run to run.
template <class F>
double MedianMs(F work)
{
    std::vector<double> ms;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (!work())
            return -1;
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    return Median(ms);
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    CCaseHistory history(nullptr, dir.path());
    history.m_strName = QStringLiteral("Neda");
    history.m_strFamily = QStringLiteral("Ahmadi");
    history.m_strNumber = QStringLiteral("MRN7");
    history.m_strDate = QStringLiteral("2027-01-05");
    const Clinical::ClinicalSummary summary = Clinical::Summarize(FullAudiogram(), Clinical::ClinicalSettings());
    // Filler of the right size: what is timed here depends on a form's length, and no form is
    // printed.
    const QByteArray form(kFormBytes, '%');
    QByteArray message;
    // Has to run first: it leaves the last message built in message, which the read and outbox
    // timings below use. The control id and the time stamp are made inside the timed work too.
    const double build = MedianMs([&] {
        message = Hl7::BuildResult({summary,
                                    history,
                                    {},
                                    {QStringLiteral("PL-100"), QStringLiteral("FI-200"), {}, {}},
                                    Hl7::NewControlId(),
                                    QDateTime::currentDateTime(),
                                    form});
        return !message.isEmpty();
    });
    QString why;
    const double read = MedianMs([&] { return Hl7::Message::Parse(message, why).has_value(); });
    Hl7::FileOutbox outbox(dir.filePath(QStringLiteral("outbox")));
    int n = 0;
    const double keep = MedianMs([&] {
        Hl7::OutboxEntry entry;
        // A new id at each run, B0 to B100, so each Put brings an entry of its own and the outbox
        // fills up as the runs go on.
        entry.controlId = QStringLiteral("B%1").arg(n++);
        entry.message = message;
        return outbox.Put(entry, why);
    });
    // Parses the short order above, not the built result, so its time says nothing about the
    // printed form.
    const double order = MedianMs([&] { return Hl7::ParseIncoming(kOrder, why).has_value(); });
    std::printf("hl7: a result of 44 thresholds with a %lld-byte form (%lld bytes), medians of %d runs\n",
                qlonglong(kFormBytes), qlonglong(message.size()), kRuns);
    std::printf("  build %.3f ms, read back %.3f ms, kept in the outbox %.3f ms; an order read %.4f ms\n", build, read,
                keep, order);
    // The tests for 0 or more are needed because a failed step is -1, which would otherwise pass
    // as a very fast one. The order's time has no target.
    std::printf("  targets: build and read under 5 ms each, kept under 50 ms: %s\n",
                build >= 0 && build < 5 && read >= 0 && read < 5 && keep >= 0 && keep < 50 ? "met" : "missed");
    return 0;
}
