// Work for a peer that may not answer now (the register, a hospital's receiver), kept in a folder until it is done, so that nothing is lost when the program ends.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One file an item, written whole before it counts (a power cut leaves the
// old item or the new one), readable by its user only, removed when the
// work is done. Each kind of work has a folder of its own; what an item
// holds is its owner's business.
class PendingWork {
public:
    struct Item {
        QString id;
        QByteArray payload;
    };

    // folder: where this kind of work is kept; made (0700) with the first item.
    explicit PendingWork(QString folder);

    // Keeps an item, or replaces the one of that id. An id is made of
    // letters, digits and '-' only; false (errorText: why) when it is not or
    // the item cannot be written.
    bool Keep(const QString& id, const QByteArray& payload, QString* errorText = nullptr);
    // The work is done: the item goes.
    void Done(const QString& id);
    // Every item kept, the oldest first.
    std::vector<Item> Items() const;

    const QString& Folder() const { return m_strFolder; }

private:
    QString PathOf(const QString& id) const;

    QString m_strFolder;
};
