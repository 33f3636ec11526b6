/*
 * Holds audit events in memory, with a copy in the pending work folder where there is one, until
 * the register has taken them. Add and LoadKept fill m_items, and WriteAll empties it from the
 * front, so the order of m_items is the order of the trail's rows. The id in an Item ties it to
 * its kept copy.
 */
#include "registerui/auditqueue.h"

#include "platform/pendingwork.h"
#include "register/auditanchors.h"
#include "register/audittrail.h"
#include "register/registerconnection.h"
#include "register/registerstamp.h"
#include "register/registerstore.h"

#include <algorithm>

AuditQueue::AuditQueue(const QString& folder, QString anchorsFile)
    : m_kept(folder.isEmpty() ? nullptr : std::make_unique<PendingWork>(folder))
    , m_strAnchors(std::move(anchorsFile))
{
}

// Defined here because the header only declares PendingWork, and the unique_ptr needs the whole
// type to delete it.
AuditQueue::~AuditQueue() = default;

void AuditQueue::LoadKept()
{
    if (!m_kept)
        return;
    std::vector<Item> earlier;
    for (const PendingWork::Item& item : m_kept->Items()) {
        // The folder also holds what this run has added; an id already in m_items is not queued a
        // second time.
        if (std::any_of(m_items.begin(), m_items.end(), [&](const Item& mine) { return mine.id == item.id; }))
            continue;
        if (std::optional<PendingAudit> audit = PendingAudit::FromPayload(item.payload))
            earlier.push_back({item.id, std::move(*audit)});
        else
            m_kept->Done(item.id); // not an event this Kel can write
    }
    // The files' times may tie within a second: the events' own times order them.
    std::stable_sort(earlier.begin(), earlier.end(),
                     [](const Item& a, const Item& b) { return a.audit.event.at < b.audit.event.at; });
    m_items.insert(m_items.begin(), std::make_move_iterator(earlier.begin()), std::make_move_iterator(earlier.end()));
}

void AuditQueue::Add(const PendingAudit& audit)
{
    Item item{QString(), audit};
    if (m_kept) {
        // The id is cleared when Keep fails, which tells WriteAll that there is no kept copy to
        // remove.
        item.id = RegisterStamp::NewId();
        // Not kept, the event is still written while Kel runs.
        if (!m_kept->Keep(item.id, audit.Payload()))
            item.id.clear();
    }
    m_items.push_back(std::move(item));
}

bool AuditQueue::WriteAll(RegisterConnection& connection, RegisterFault& fault)
{
    AuditTrail trail(connection);
    while (!m_items.empty()) {
        Item& item = m_items.front();
        AuditEvent& event = item.audit.event;
        // The examination is written into the queued event itself, so a retry after a failed
        // Record need not look it up again. When the register knows no such document, the event is
        // recorded without an examination.
        if (event.examinationId.isEmpty() && !item.audit.documentSha.isEmpty()) {
            const std::optional<ExamVersion> exam = RegisterStore(connection).Find(item.audit.documentSha, fault);
            if (fault)
                return false;
            if (exam) {
                event.examinationId = exam->id;
                event.version = exam->version;
            }
        }
        AuditRow row;
        if (!trail.Record(event, &row)) {
            fault = connection.LastFault();
            return false;
        }
        Remember(connection.Config(), row);
        // The kept copy goes only after Record has succeeded; a failure before that leaves the
        // event both in the folder and at the front of the queue.
        if (m_kept && !item.id.isEmpty())
            m_kept->Done(item.id);
        m_items.erase(m_items.begin());
    }
    return true;
}

void AuditQueue::Remember(const RegisterConfig& config, const AuditRow& row) const
{
    // A mark not written only weakens the check of a rewritten trail; the row is in the register.
    if (!m_strAnchors.isEmpty())
        AuditAnchors::Remember(m_strAnchors, config, {row.seq, row.hash});
}
