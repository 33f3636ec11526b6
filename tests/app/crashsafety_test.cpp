// A save killed at any moment, a document's or the shown page's: every document and state file holds its old or its new content, never a torn one.
#include "appfixture.h"

#include "document/keldoc.h"
#include "pages/asehistory.h"
#include "report/report.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Under AddressSanitizer every fork copies its bookkeeping and a round is
// several times slower: fewer kills there cover the same saves.
#if defined(__SANITIZE_ADDRESS__)
#define KEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEL_ASAN 1
#endif
#endif
#ifdef KEL_ASAN
constexpr int kKills = 250;
#else
constexpr int kKills = 1000;
#endif
// The quickest of a few rounds is how long a warm round takes.
constexpr int kTimedRounds = 5;

using Contents = std::array<QByteArray, 10>; // the eight state files, the document, then the report

class CrashSafetyTest : public WorkDirTest {
protected:
    Contents Read() const
    {
        Contents c;
        for (int i = 0; i < 8; ++i)
            c[i] = ReadBytes(kStateFiles[i]);
        c[8] = ReadBytes("/saved.kel");
        c[9] = ReadBytes(CReport::kFile);
        return c;
    }

    // What the shown case history and report write a moment after typing stops.
    void Type()
    {
        CCaseHistory history(nullptr, Dir());
        history.LoadState();
        history.m_strName = QString::fromUtf8("Killtest رضایی");
        history.m_strReport += QStringLiteral(" Retest in 3 months.");
        history.SaveState();
        CReport report(nullptr, Dir());
        report.Load();
        report.m_strReport = QString::fromUtf8("Retest in 3 months. گوش چپ");
        report.Save();
    }

    // The files as the child's examinations leave them: the patient's
    // (patient.kel, the examination of golden.kel with short texts), the
    // patient's with text typed on the shown pages, and the empty one of a New.
    void Prepare(Contents& patient, Contents& typed, Contents& empty)
    {
        CKelDoc doc(Dir());
        doc.NewDocument();
        ASSERT_TRUE(doc.OpenDocument(DataFile("patient.kel"), nullptr));
        ASSERT_TRUE(doc.SaveDocument(PathOf("/saved.kel"), nullptr));
        patient = Read();
        Type();
        typed = Read();
        doc.NewDocument();
        ASSERT_TRUE(doc.SaveDocument(PathOf("/saved.kel"), nullptr));
        empty = Read();
    }

    // One round: open, save, typing on the shown pages, new, save; every file changes twice or more.
    void Round(CKelDoc& doc)
    {
        doc.OpenDocument(DataFile("patient.kel"), nullptr);
        doc.SaveDocument(PathOf("/saved.kel"), nullptr);
        Type();
        doc.NewDocument();
        doc.SaveDocument(PathOf("/saved.kel"), nullptr);
    }

    // The forked child: says when it is under way, then saves for ever. A
    // first round goes before it says so: a fresh child pays for the memory
    // it shares with the parent as it first writes it, slowly under the
    // sanitizers, and kills timed by a warm round would mostly fall there.
    [[noreturn]] void SaveForEver(int readyFd)
    {
        CKelDoc doc(Dir());
        doc.NewDocument();
        Round(doc);
        const char ready = 1;
        (void)::write(readyFd, &ready, 1);
        for (;;)
            Round(doc);
    }

    // Removes what a killed save left beside its file; returns how many.
    int RemoveLeftovers() const
    {
        QDir dir(Dir());
        const QStringList left = dir.entryList({".*.new"}, QDir::Files | QDir::Hidden);
        for (const QString& name : left)
            dir.remove(name);
        return int(left.size());
    }
};

TEST_F(CrashSafetyTest, KillsInTheMiddleOfSavesLeaveNoTornFile)
{
    Contents patient;
    Contents typed;
    Contents empty;
    Prepare(patient, typed, empty);
    ASSERT_NE(patient, empty);
    ASSERT_NE(typed[0], patient[0]);
    ASSERT_NE(typed[9], patient[9]);
    // The kills fall anywhere in a round, however fast this machine is.
    CKelDoc timing(Dir());
    timing.NewDocument();
    qint64 roundNs = std::numeric_limits<qint64>::max();
    for (int warm = 0; warm < kTimedRounds; ++warm) {
        QElapsedTimer clock;
        clock.start();
        Round(timing);
        roundNs = std::min(roundNs, clock.nsecsElapsed());
    }
    const auto roundUs = int(roundNs / 1000);
    std::mt19937 random(20251215);
    std::uniform_int_distribution<int> wait(0, 2 * roundUs);
    int changed = 0;
    Contents previous = Read();
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForEver(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(useconds_t(wait(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        const Contents now = Read();
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(now[i] == patient[i] || now[i] == typed[i] || now[i] == empty[i])
                << "kill " << kill << ": "
                << (i < 8        ? kStateFiles[i]
                        : i == 8 ? "/saved.kel"
                                 : CReport::kFile)
                << " is torn or missing (" << now[i].size() << " bytes)";
        }
        changed += now != previous;
        previous = now;
        RemoveLeftovers();
    }
    // The kills fell while the files were changing, not only before the child began.
    EXPECT_GT(changed, kKills / 4);
}

}
