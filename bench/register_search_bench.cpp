// Times the Patients window's search among 10,000, 100,000 and 1,000,000 examinations (three to a patient), on a
// register file and on a throwaway PostgreSQL server on this machine's socket: what a person types, from a few
// letters of a family or a name (in Latin and Persian letters) to part of a number or two words, each search with
// all its rows read. The registers are filled directly, a statement of many rows at a time, not by importing.
// Sizes may be given on the command line (bench_register_search 1000000), and --file for the file alone.
#include "examples.h"
#include "median.h"
#include "register/registerconnection.h"
#include "register/registersearch.h"
#include "register/registerstamp.h"
#include "register/searchkey.h"
#include "throwawayserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kExamsPerPatient = 3;
// Rows per INSERT: Qt's SQLite driver binds values in a time that grows with their square.
constexpr int kServerRowsPerStatement = 500;
// Both batch sizes count patients, not rows of examinations: 20 patients bind 20 x 9 = 180 values
// in the one statement and 60 x 19 = 1,140 in the other.
constexpr int kFileRowsPerStatement = 20;
// Must be read together with the batch sizes: a full transaction takes 500 batches on the file and
// 20 on the server. A million examinations, 333,333 patients, need 34 transactions.
constexpr int kPatientsPerTransaction = 10000;
// Shared evenly among the five kinds, 80 searches for each.
constexpr int kSearches = 400;
constexpr int kMostPatients = 500; // as the window asks
constexpr double kTargetMs = 20.0;

// What is typed: the first letters of a family or a name, part of a number, two words.
constexpr int kKinds = 5;
// The names stand in the order of the cases in Typed; a new kind needs a case there, a name here
// and a new count in both places.
constexpr const char* kKindNames[kKinds] = {"3 letters of a family", "2 letters of a name", "3 digits of a number",
                                            "4 capitals of a family", "3 letters of a name and of a family"};
// Picks search i's text from an examination far from the one before: among 10,000, search 1 takes
// examination 7919 and search 2 takes 15,838 % 10,000 = 5838. Neighbouring searches thus do not
// ask for neighbouring rows, and the choice is the same at every run.
QString Typed(int i, int examinations)
{
    const PatientIdentity who = Examples::Patient((i * 7919) % examinations);
    switch (i % 5) {
    case 0: return who.family.left(3);
    case 1: return who.name.left(2);
    // The fifth to seventh characters, so that the search has to match inside the number and not
    // at its beginning.
    case 2: return who.number.mid(4, 3);
    case 3: return who.family.left(4).toUpper();
    default: return who.name.left(3) + u' ' + who.family.left(3);
    }
}

// One INSERT of rows rows of columns columns, every value bound.
QString InsertOf(const char* table, const char* columns, int values, int rows)
{
    // The count in values must equal the number of names in columns. Two columns a, b and two rows
    // give VALUES (?,?),(?,?), and the bound list then runs row after row.
    QStringList marks(values, QStringLiteral("?"));
    const QString row = u'(' + marks.join(u',') + u')';
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(QLatin1String(table), QLatin1String(columns), QStringList(rows, row).join(u','));
}

// FillPatients appends its values in exactly this order, and passes 9 as their number; a column
// added here must be added in both places.
constexpr char kPatientColumns[] =
    "id, patient_key, search_text, family, name, number, examinations, last_created_at, last_date";
// The same holds for these 19 columns. The name comes before the family here, the other way round
// than in the patient's columns.
constexpr char kExamColumns[] = "id, patient_id, version, name, family, number, sex, age, exam_date, audiologist, "
                                "referral, path, path_name, host, document, sha256, created_at, saved_at, saved_by";

// The patients first through to, then their examinations.
bool FillPatients(RegisterConnection& connection, int first, int to, const QDateTime& start)
{
    // The range leaves out to. Both lists are flat, one row's values after another's, as the
    // statements with many rows bind them.
    QVariantList patients;
    QVariantList exams;
    for (int p = first; p < to; ++p) {
        // Patient p has the examinations 3p to 3p + 2: patient 5 takes the identity from
        // examination 15, and the last time and date from examination 17.
        const PatientIdentity who = Examples::Patient(p * kExamsPerPatient);
        const QString id = RegisterStamp::NewId();
        // Must agree with the time given to the patient's third examination below: for patient 5
        // both are start plus 17 minutes.
        const QString last = RegisterStamp::TimeText(start.addSecs((p * kExamsPerPatient + 2) * 60));
        patients << id << SearchKey::PatientKey(who.family, who.name, who.number)
                 << SearchKey::PatientText(who.family, who.name, who.number) << who.family << who.name << who.number
                 << kExamsPerPatient << last << Examples::Patient(p * kExamsPerPatient + 2).date;
        for (int e = 0; e < kExamsPerPatient; ++e) {
            const int n = p * kExamsPerPatient + e;
            const PatientIdentity exam = Examples::Patient(n);
            // The number makes the path and the document different for each examination, so that
            // no two rows repeat them.
            const QString path = QStringLiteral("/srv/clinic/exam-%1.kel").arg(n);
            const QByteArray document = QByteArray::number(n).repeated(20); // the search never reads the documents
            const QString at = RegisterStamp::TimeText(start.addSecs(n * 60));
            exams << RegisterStamp::NewId() << id << 1 << exam.name << exam.family << exam.number << exam.sex
                  << exam.age << exam.date << exam.audiologist << exam.referral << path << path.toUtf8()
                  << QStringLiteral("pc-1") << document << RegisterStamp::Sha256(document) << at << at
                  << QStringLiteral("sara@pc-1");
        }
    }
    QSqlQuery query(connection.Database());
    // The last batch of a transaction may be short, so the statements are sized by what was
    // collected: 3,333 patients in batches of 20 end with one of 13.
    const int count = to - first;
    // The patients go in first because the examinations refer to their ids; if that statement
    // fails, the second is not tried.
    return connection.Exec(query, InsertOf("kel_patient", kPatientColumns, 9, count), patients)
        && connection.Exec(query, InsertOf("kel_examination", kExamColumns, 19, count * kExamsPerPatient), exams);
}

bool Fill(RegisterConnection& connection, int examinations)
{
    // Examinations lie one minute apart, so a million of them cover about 694 days, and three
    // years back keeps them all in the past.
    const QDateTime start = QDateTime::currentDateTimeUtc().addYears(-3);
    // Whole patients only: 10,000 examinations give 3,333 patients and so 9,999 rows.
    const int patients = examinations / kExamsPerPatient;
    const int rows =
        connection.Config().engine == RegisterConfig::Engine::File ? kFileRowsPerStatement : kServerRowsPerStatement;
    for (int first = 0; first < patients; first += kPatientsPerTransaction) {
        const int last = std::min(patients, first + kPatientsPerTransaction);
        // Batches are cut at the transaction's last patient, so none reaches into the next one.
        // The first batch that fails ends the work with false, and filling stops there.
        const bool done = connection.InTransaction([&] {
            for (int p = first; p < last; p += rows) {
                if (!FillPatients(connection, p, std::min(last, p + rows), start))
                    return false;
            }
            return true;
        });
        if (!done) {
            std::fprintf(stderr, "register search: %s\n", qPrintable(connection.LastFault().detail));
            return false;
        }
    }
    QSqlQuery query(connection.Database());
    // The engine's figures of the tables, as a register in use has them.
    return connection.Exec(query, QStringLiteral("ANALYZE"));
}

// Fills an empty register, then times the searches on it. False means that a step failed; a missed
// target is printed and still gives true.
bool Measure(const char* engine, const RegisterConfig& config, int examinations)
{
    {
        // The filling connection lives in this block only, so that the searches run on a new
        // connection and not on the one that wrote the rows.
        RegisterConnection filling(config, QStringLiteral("fill"));
        if (RegisterFault fault = filling.Open()) {
            std::fprintf(stderr, "register search: %s\n", qPrintable(fault.Message(config)));
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        if (!Fill(filling, examinations))
            return false;
        std::printf("  %s, %d examinations: filled in %.1f s\n", engine, examinations, timer.nsecsElapsed() / 1e9);
    }
    RegisterConnection connection(config, QStringLiteral("search"));
    // Open returns a fault, so a true value here means that the connection failed.
    if (connection.Open())
        return false;
    RegisterSearch search(connection);
    std::vector<double> ms;
    std::vector<double> byKind[kKinds];
    size_t found = 0;
    for (int i = 0; i < kSearches; ++i) {
        RegisterFault fault;
        QElapsedTimer timer;
        timer.start();
        // The clock covers making the typed text, the query and the collecting of its rows, as the
        // patients come back in a container.
        found += search.Patients(Typed(i, examinations), kMostPatients, fault).size();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        // The remainder that chose the text also chooses the list: search 7 is of kind 2, part of
        // a number.
        byKind[i % kKinds].push_back(ms.back());
        if (fault) {
            std::fprintf(stderr, "register search: %s\n", qPrintable(fault.detail));
            return false;
        }
    }
    std::sort(ms.begin(), ms.end());
    // Needs the sorted list: 400 * 95 / 100 is index 380, which leaves 19 searches after it. The
    // target is held against this time, not the median.
    const double p95 = ms[ms.size() * 95 / 100];
    std::printf("  %s, %d examinations: %d searches, %.0f patients found on average; median %.2f ms, "
                "95th percentile %.2f ms, slowest %.2f ms (target under %.0f ms): %s\n",
                engine, examinations, kSearches, double(found) / kSearches, Median(ms), p95, ms.back(), kTargetMs,
                p95 < kTargetMs ? "met" : "missed");
    for (int kind = 0; kind < kKinds; ++kind) {
        // Sorted so that the last entry is the slowest of this kind.
        std::sort(byKind[kind].begin(), byKind[kind].end());
        std::printf("    %s: median %.2f ms, slowest %.2f ms\n", kKindNames[kind], Median(byKind[kind]),
                    byKind[kind].back());
    }
    return true;
}

}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes;
    bool fileOnly = false;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--file"))
            fileOnly = true;
        else
            sizes.push_back(arg.toInt());
    }
    // Sizes on the command line replace these three altogether; --file alone leaves them in force.
    if (sizes.empty())
        sizes = {10000, 100000, 1000000};
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    std::printf("register search: %d searches of at most %d patients, %d examinations to a patient\n", kSearches,
                kMostPatients, kExamsPerPatient);
    bool ok = true;
    for (int size : sizes) {
        RegisterConfig file;
        file.engine = RegisterConfig::Engine::File;
        // A file for each size, so that a register holds only the examinations of its own
        // measurement.
        file.file = work.filePath(QStringLiteral("register-%1.sqlite").arg(size));
        // Measure stands before ok, so that a failure at one size does not skip the sizes after it
        // but still reaches the exit code.
        ok = Measure("file", file, size) && ok;
    }

    QString why;
    if (fileOnly)
        return ok ? 0 : 1;
    if (ThrowawayServer::ProgramFolder(&why).isEmpty()) {
        // A machine without the server's programs is no failure: the reason is printed, and the
        // exit code rests on the file's results. A server that is there but does not run ends with
        // 1.
        std::printf("  server: not measured: %s\n", qPrintable(why));
        return ok ? 0 : 1;
    }
    ThrowawayServer server;
    if (!server.Running()) {
        std::fprintf(stderr, "register search: %s\n", qPrintable(server.Error()));
        return 1;
    }
    for (int size : sizes) {
        // The sizes share one server but have a database each, kel10000 for example.
        const QString database = QStringLiteral("kel%1").arg(size);
        if (!server.CreateDatabase(database)) {
            std::fprintf(stderr, "register search: %s\n", qPrintable(server.Error()));
            return 1;
        }
        RegisterConfig onServer;
        RegisterSettings::ParseConnectionString(server.ConnectionString(database), onServer, why);
        // Set after the parsing, which fills the same configuration from the connection string.
        onServer.password = QLatin1String(ThrowawayServer::kSuperPassword);
        ok = Measure("server", onServer, size) && ok;
    }
    return ok ? 0 : 1;
}
