// Times the Patients window's search among 100,000 examinations (about 33,000 patients), on a register file and
// on a throwaway PostgreSQL server on this machine's socket: what a person types, from a few letters of a family
// or a name (in Latin and Persian letters) to part of a number or two words, each search with all its rows read.
#include "examples.h"
#include "median.h"
#include "register/registerconnection.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"
#include "throwawayserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kExaminations = 100000;
// Must divide kExaminations evenly, here into 50 batches, because Fill always builds whole batches
// and would otherwise run past the total.
constexpr int kBatch = 2000;
constexpr int kSearches = 400;
constexpr int kMostPatients = 500; // as the window asks
constexpr double kTargetMs = 20.0;

// What is typed: the first letters of a family or a name, part of a number, two words.
QString Typed(int i)
{
    // Multiplying by 7919, which shares no factor with 100,000, scatters the searches over the
    // examinations without repeating an index: i = 13 gives 102947, so patient 2947. The sequence
    // is fixed, so both engines get the same searches.
    const PatientIdentity who = Examples::Patient((i * 7919) % kExaminations);
    switch (i % 5) {
    case 0: return who.family.left(3);
    case 1: return who.name.left(2);
    case 2: return who.number.mid(4, 3);
    // Upper case makes the search match letters whatever their case; Persian letters have none and
    // stay as they are.
    case 3: return who.family.left(4).toUpper();
    default: return who.name.left(3) + u' ' + who.family.left(3);
    }
}

bool Fill(RegisterConnection& connection)
{
    RegisterStore store(connection);
    // The examinations are saved one minute apart, about 69 days in all, so starting three years
    // back keeps every date in the past.
    const QDateTime start = QDateTime::currentDateTimeUtc().addYears(-3);
    for (int first = 0; first < kExaminations; first += kBatch) {
        std::vector<ExamEntry> batch;
        for (int n = first; n < first + kBatch; ++n) {
            ExamEntry record;
            record.identity = Examples::Patient(n);
            // The digits of n repeated still differ for each n, so no two records share their
            // content: 7 gives twenty sevens, 77 gives forty.
            record.document = QByteArray::number(n).repeated(20); // the search never reads the documents
            record.sha256 = RegisterStamp::Sha256(record.document);
            record.path = QStringLiteral("/srv/clinic/exam-%1.kel").arg(n);
            record.pathName = record.path.toUtf8();
            record.host = QStringLiteral("pc-1");
            record.savedBy = QStringLiteral("sara@pc-1");
            record.savedAt = start.addSecs(n * 60);
            batch.push_back(record);
        }
        for (const RegisterOutcome& outcome : store.ImportAll(batch)) {
            // Any other result ends the filling, so the searches never run on a partly filled
            // register.
            if (outcome.result != RegisterOutcome::Result::Registered) {
                std::fprintf(stderr, "register search: %s\n", qPrintable(outcome.fault.detail));
                return false;
            }
        }
    }
    return true;
}

// Fills an empty register, then times the searches on it. Returns false only when something
// failed; a missed target still returns true.
bool Measure(const char* engine, RegisterConfig config)
{
    {
        // This connection is gone at the end of the block, so the searches run on one opened
        // afresh.
        RegisterConnection filling(config, QStringLiteral("fill"));
        if (RegisterFault fault = filling.Open()) {
            std::fprintf(stderr, "register search: %s\n", qPrintable(fault.Message(config)));
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        if (!Fill(filling))
            return false;
        std::printf("  %s: filled with %d examinations in %.1f s\n", engine, kExaminations, timer.nsecsElapsed() / 1e9);
    }
    RegisterConnection connection(config, QStringLiteral("search"));
    // Open() returns a fault that tests true when opening failed.
    if (connection.Open())
        return false;
    RegisterSearch search(connection);
    std::vector<double> ms;
    size_t found = 0;
    for (int i = 0; i < kSearches; ++i) {
        RegisterFault fault;
        QElapsedTimer timer;
        timer.start();
        // Taking the size inside the timed stretch means the whole result has been built before
        // the clock is read.
        found += search.Patients(Typed(i), kMostPatients, fault).size();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        if (fault)
            return false;
    }
    // Sorted for the two lookups by position. With 400 searches the index is 400 * 95 / 100 = 380,
    // the 381st fastest, leaving 19 slower ones; the last element is the slowest. The target is
    // judged on this percentile, not on the median.
    std::sort(ms.begin(), ms.end());
    const double p95 = ms[ms.size() * 95 / 100];
    std::printf("  %s: %d searches, %.0f patients found on average; median %.2f ms, 95th percentile %.2f ms, "
                "slowest %.2f ms (target under %.0f ms): %s\n",
                engine, kSearches, double(found) / kSearches, Median(ms), p95, ms.back(), kTargetMs,
                p95 < kTargetMs ? "met" : "missed");
    return true;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    std::printf("register search: %d examinations of about %d patients, %d searches\n", kExaminations,
                kExaminations / 3, kSearches);
    RegisterConfig file;
    file.engine = RegisterConfig::Engine::File;
    file.file = work.filePath(QStringLiteral("register.sqlite"));
    bool ok = Measure("file", file);

    QString why;
    // Without the server's programs this half is skipped with the reason printed, and the exit
    // code rests on the file engine alone.
    if (ThrowawayServer::ProgramFolder(&why).isEmpty()) {
        std::printf("  server: not measured: %s\n", qPrintable(why));
        return ok ? 0 : 1;
    }
    // Lives until main returns, so the server outlasts the connections that Measure opens to it.
    ThrowawayServer server;
    if (!server.Running() || !server.CreateDatabase(QStringLiteral("kel"))) {
        std::fprintf(stderr, "register search: %s\n", qPrintable(server.Error()));
        return 1;
    }
    RegisterConfig onServer;
    RegisterSettings::ParseConnectionString(server.ConnectionString(QStringLiteral("kel")), onServer, why);
    // The password is set separately, after the connection string has filled in the rest.
    onServer.password = QLatin1String(ThrowawayServer::kSuperPassword);
    // Measure stands first in the condition so that the server is timed even when the file engine
    // failed.
    ok = Measure("server", onServer) && ok;
    return ok ? 0 : 1;
}
