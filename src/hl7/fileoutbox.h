// The outbox as files in a folder of the user's data: one file an entry, each replaced whole and on the disk before a change counts.
#pragma once

#include "hl7/outbox.h"

#include <QLockFile>

#include <memory>

namespace Hl7 {

class FileOutbox final : public Outbox {
public:
    // The folder is made when the first entry is put.
    explicit FileOutbox(QString folder);
    ~FileOutbox() override;

    std::vector<OutboxEntry> Entries(QString& why) const override;
    bool Put(const OutboxEntry& entry, QString& why) override;
    bool Remove(const QString& controlId, QString& why) override;
    bool Claim(QString& why) override;
    void Release() override;

    const QString& Folder() const { return m_folder; }

private:
    QString PathOf(const QString& controlId) const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};

}
