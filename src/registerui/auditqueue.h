// This PC's events for the audit trail on their way to the register: kept among the pending work as they come, written oldest first when the register answers, and the mark of each row written kept on this PC.
#pragma once

#include "register/auditrecord.h"
#include "register/registerconfig.h"
#include "register/registerfault.h"
#include "registerui/pendingaudit.h"

#include <QString>

#include <memory>
#include <vector>

class PendingWork;
class RegisterConnection;

class AuditQueue {
public:
    // folder: where events not written yet are kept until they are, across
    // runs (empty: in memory only). anchorsFile: where this PC keeps its
    // marks of the trail (empty: none kept).
    AuditQueue(const QString& folder, QString anchorsFile);
    ~AuditQueue();

    // What an earlier run kept in the folder, before the events of this one.
    void LoadKept();

    void Add(const PendingAudit& audit);
    bool Empty() const { return m_items.empty(); }
    size_t Size() const { return m_items.size(); }

    // Writes every event waiting, each in a transaction of its own, an event
    // about a document without its examination named with the examination
    // the register has for the document's SHA-256. False, with the fault, at
    // the first one the register does not take: it and those after it wait.
    bool WriteAll(RegisterConnection& connection, RegisterFault& fault);
    // A row this PC wrote: where the trail stood is kept outside the register.
    void Remember(const RegisterConfig& config, const AuditRow& row) const;

private:
    struct Item {
        QString id; // among the pending work; empty when kept in memory only
        PendingAudit audit;
    };

    std::unique_ptr<PendingWork> m_kept;
    QString m_strAnchors;
    std::vector<Item> m_items;
};
