#include "app/hospitallink.h"

#include "clinical/clinicalsettings.h"
#include "document/examrecord.h"
#include "exchange/hospitalresult.h"
#include "hl7/outboxsender.h"

#include <QSettings>

CHospitalLink::CHospitalLink(QSettings& settings, QString strDataFolder, QString strWorkDir, QObject* parent)
    : QObject(parent)
    , m_settings(settings)
    , m_strDataFolder(std::move(strDataFolder))
    , m_strWorkDir(std::move(strWorkDir))
    , m_link(Hl7::ReadLinkSettings(settings))
    , m_outbox(HospitalResult::OutboxFolder(m_strDataFolder))
    , m_worklist(HospitalResult::WorklistFile(m_strDataFolder))
{
    Hl7::ApplyEnvironment(m_link, qEnvironmentVariable("KEL_HL7"), qEnvironmentVariable("KEL_HL7_LISTEN"), m_strProblem);
    StartListener();
}

CHospitalLink::~CHospitalLink()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void CHospitalLink::SetSettings(const Hl7::LinkSettings& link)
{
    m_link = link;
    Hl7::WriteLinkSettings(m_settings, link);
    StartListener();
}

void CHospitalLink::StartListener()
{
    m_listener.reset();
    if (!m_link.listen)
        return;
    const QString facility = m_link.parties.sendingFacility;
    m_listener = std::make_unique<Hl7::OrderListener>(
        m_link.allowed, facility, [this](const Hl7::IncomingEvent& event, QString& why) {
            const bool stored = m_worklist.Apply(event, QDateTime::currentDateTime(), why);
            if (stored)
                emit WorklistChanged();
            return stored;
        });
    connect(m_listener.get(), &Hl7::OrderListener::Refused, this, &CHospitalLink::ListenerNote);
    QString why;
    if (!m_listener->Listen(m_link.listenHost, m_link.listenPort, why)) {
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
    if (!HospitalResult::Queue(record, strDocument, context, m_outbox, m_worklist, added, strWhy))
        return false;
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
    if (m_busy.exchange(true)) {
        m_again = true;
        return;
    }
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread([this, endpoint = m_link.endpoint, deadline = m_link.DeadlineMs()] { Round(endpoint, deadline); });
}

void CHospitalLink::Round(const Mllp::Endpoint& endpoint, int deadlineMs)
{
    // The worker's own outbox object: its lock and reads are its own.
    Hl7::FileOutbox outbox(HospitalResult::OutboxFolder(m_strDataFolder));
    Hl7::SendReport report;
    do {
        m_again = false;
        report = Hl7::SendPending(
            outbox, [&] { return Mllp::TcpConnection(endpoint); }, deadlineMs,
            [this](const Hl7::OutboxEntry& entry) {
                QMetaObject::invokeMethod(this, &CHospitalLink::OutboxChanged);
                if (entry.state == Hl7::OutboxEntry::State::Sent)
                    QMetaObject::invokeMethod(this, [this, entry] {
                        emit EntrySent(entry, m_documentOf.value(entry.examination));
                    });
            },
            [this] { return !m_stop.load(); });
    } while (m_again && !m_stop);
    m_busy = false;
    const int sent = report.sent, kept = int(report.kept.size());
    const QString why = report.why.isEmpty() && kept ? report.kept.front().reason : report.why;
    QMetaObject::invokeMethod(this, [this, sent, kept, why] { emit SendFinished(sent, kept, why); });
}
