/*
 * Keeps results and orders moving between this program and the hospital while the window stays
 * responsive. SendExamination() queues a result and SendPending() starts a worker thread whose
 * Round() empties the outbox; the listener puts arriving orders into the worklist. The worker
 * opens stores of its own and reports back by posting calls to this object's thread, so m_stores
 * and m_documentOf are not touched by it. Three atomic flags are what both threads share: m_busy,
 * m_again and m_stop.
 */
#include "app/hospitallink.h"

#include "clinical/clinicalsettings.h"
#include "document/examrecord.h"
#include "exchange/hospitalresult.h"
#include "hl7/outboxsender.h"

#include <QSettings>

namespace {

// A register connection's name, unique in the process: one for the window's thread, one for each round of sending.
QString ConnectionName(const char* use)
{
    // The counter is shared by both uses, so names never repeat in a run: "hospital-link-window-1"
    // may be followed by "hospital-link-sender-2".
    static std::atomic<int> made;
    return QStringLiteral("hospital-link-%1-%2").arg(QLatin1String(use)).arg(++made);
}

}

CHospitalLink::CHospitalLink(QSettings& settings, QString strDataFolder, QString strWorkDir,
                             RegisterConfig registerConfig, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_strDataFolder(std::move(strDataFolder))
    , m_strWorkDir(std::move(strWorkDir))
    , m_link(Hl7::ReadLinkSettings(settings))
    , m_registerConfig(std::move(registerConfig))
    , m_stores(std::make_unique<HospitalStores>(m_strDataFolder, m_registerConfig, ConnectionName("window"),
                                                m_link.DeadlineMs()))
{
    // Runs after the saved settings are read, so that the environment can override them, and
    // before StartListener(), which needs the final values.
    Hl7::ApplyEnvironment(m_link, qEnvironmentVariable("KEL_HL7"), qEnvironmentVariable("KEL_HL7_LISTEN"),
                          m_strProblem);
    StartListener();
}

CHospitalLink::~CHospitalLink()
{
    // Must be set before the join: Round() looks at it between messages and before another round.
    // A thread still joinable when its std::thread is destroyed would end the program.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CHospitalLink::SetSettings(const Hl7::LinkSettings& link)
{
    m_link = link;
    Hl7::WriteLinkSettings(m_settings, link);
    // Cleared first, so that StartProblem() afterwards speaks only of this change.
    m_strProblem.clear();
    StartListener();
}

void CHospitalLink::SetRegister(const RegisterConfig& config)
{
    m_registerConfig = config;
    // The old stores are destroyed here, so references taken earlier from Outbox() or Worklist()
    // must not be used after this call.
    m_stores = std::make_unique<HospitalStores>(m_strDataFolder, m_registerConfig, ConnectionName("window"),
                                                m_link.DeadlineMs());
    emit OutboxChanged();
    emit WorklistChanged();
    SendPending();
}

void CHospitalLink::StartListener()
{
    // The old listener goes before a new one is made, so the two never compete for the same port.
    m_listener.reset();
    if (!m_link.listen)
        return;
    const QString facility = m_link.parties.sendingFacility;
    m_listener = std::make_unique<Hl7::OrderListener>(
        m_link.allowed, facility, [this](const Hl7::IncomingEvent& event, QString& why) {
            const bool stored = m_stores->Keep([&](Hl7::Outbox&, Hl7::Worklist& worklist) {
                return worklist.Apply(event, QDateTime::currentDateTime(), why);
            });
            // Announced only once the worklist has kept the order; the same result goes back to
            // the listener, with the reason when it failed.
            if (stored)
                emit WorklistChanged();
            return stored;
        });
    connect(m_listener.get(), &Hl7::OrderListener::Refused, this, &CHospitalLink::ListenerNote);
    QString why;
    // Asked for TLS, orders are never taken in the clear instead.
    if (m_link.ListenTls() && (m_link.listenCertificate.isEmpty() || m_link.listenKey.isEmpty()))
        why = tr("orders over TLS need both the listener's certificate and its key");
    const bool ready =
        why.isEmpty() && (!m_link.ListenTls() || m_listener->UseTls(m_link.listenCertificate, m_link.listenKey, why));
    if (!ready || !m_listener->Listen(m_link.listenHost, m_link.listenPort, why)) {
        m_strProblem = why;
        m_listener.reset();
    }
}

bool CHospitalLink::SendExamination(const QString& strDocument, QString& strWhy, const QString& documentSha)
{
    if (!m_link.endpoint.IsSet()) {
        strWhy = tr("no receiver is set under Option > Hospital Link...");
        return false;
    }
    const ExamRecord record = ExamRecord::FromWorkDir(m_strWorkDir);
    const HospitalResult::Context context{m_link, Clinical::ClinicalSettings::Load(m_settings), m_strWorkDir};
    bool added = false;
    if (!m_stores->Keep([&](Hl7::Outbox& outbox, Hl7::Worklist& worklist) {
            return HospitalResult::Queue(record, strDocument, context, outbox, worklist, added, strWhy);
        }))
        return false;
    // The key has to equal the entry's examination, by which Round() looks the document up once
    // the entry is sent.
    if (!documentSha.isEmpty())
        m_documentOf.insert(QString::fromLatin1(record.Sha256().toHex()), documentSha);
    emit OutboxChanged();
    emit WorklistChanged();
    SendPending();
    return true;
}

void CHospitalLink::SendPending()
{
    if (!m_link.endpoint.IsSet())
        return;
    // exchange() tests and sets in one step, so two callers cannot both start a worker. The later
    // one leaves only m_again behind.
    if (m_busy.exchange(true)) {
        m_again = true;
        return;
    }
    // A finished worker stays joinable, and assigning a new thread over a joinable one would end
    // the program. The endpoint, deadline and register are then copied into the worker, which
    // keeps it off members the window may change.
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread([this, endpoint = m_link.endpoint, deadline = m_link.DeadlineMs(),
                            config = m_registerConfig] { Round(endpoint, deadline, config); });
}

void CHospitalLink::Round(const Mllp::Endpoint& endpoint, int deadlineMs, const RegisterConfig& config)
{
    // The worker's own stores: its register connection, lock and reads are its own.
    HospitalStores stores(m_strDataFolder, config, ConnectionName("sender"), deadlineMs);
    Hl7::SendReport report;
    do {
        // Cleared before the outbox is read, so a request made during this round leads to another.
        m_again = false;
        // What this PC kept while the register was off or away goes into it first.
        QString movedWhy;
        stores.TakeOver(movedWhy);
        if (stores.InRegister()) {
            QMetaObject::invokeMethod(this, &CHospitalLink::OutboxChanged);
            QMetaObject::invokeMethod(this, &CHospitalLink::WorklistChanged);
        }
        report = Hl7::SendPending(
            stores.Outbox(), [&] { return Mllp::TcpConnection(endpoint); }, deadlineMs,
            [this](const Hl7::OutboxEntry& entry) {
                // Signals are posted to the window's thread. The lookup in m_documentOf also runs
                // there, which is why that hash needs no lock.
                QMetaObject::invokeMethod(this, &CHospitalLink::OutboxChanged);
                if (entry.state == Hl7::OutboxEntry::State::Sent)
                    QMetaObject::invokeMethod(
                        this, [this, entry] { emit EntrySent(entry, m_documentOf.value(entry.examination)); });
            },
            [this] { return !m_stop.load(); });
        if (report.why.isEmpty() && !movedWhy.isEmpty())
            report.why = movedWhy;
    } while (m_again && !m_stop);
    // Released before SendFinished is posted, so a slot that calls SendPending() can start a new
    // worker.
    m_busy = false;
    const int sent = report.sent, kept = int(report.kept.size());
    // With no general failure, the first kept entry speaks for the rest: two kept and an empty why
    // give the first one's reason.
    const QString why = report.why.isEmpty() && kept ? report.kept.front().reason : report.why;
    QMetaObject::invokeMethod(this, [this, sent, kept, why] { emit SendFinished(sent, kept, why); });
}
