/*
 * Walks folder trees depth first and gathers documents and refusals into one Found, which the walk
 * fills through a reference. Folder lists one folder and hands its names to Entry, which calls
 * Folder again for a subfolder. One Walk serves all the given folders in turn, so its set of seen
 * files spans them.
 */
#include "archive/documentfiles.h"

#include "platform/nativefolder.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

QString Reason(const char* text, const QString& why)
{
    return QCoreApplication::translate("DocumentFiles", text).arg(why);
}

class Walk {
public:
    explicit Walk(DocumentFiles::Found& found)
        : m_found(found)
    {
    }

    void Folder(const QString& folder)
    {
        std::vector<QString> entries;
        QString why;
        if (!NativeFolder::List(folder, entries, &why)) {
            Refuse(folder, QT_TRANSLATE_NOOP("DocumentFiles", "the folder cannot be read (%1)"), why);
            return;
        }
        // Sorted by name, so the result does not hang on the order the system lists entries in;
        // the order also settles which path of a file reached twice is kept.
        std::sort(entries.begin(), entries.end());
        for (const QString& entry : entries)
            Entry(folder + u'/' + entry, entry);
    }

private:
    void Entry(const QString& path, const QString& name)
    {
        const NativeFolder::Entry entry = NativeFolder::Look(path);
        if (entry.kind == NativeFolder::Entry::Kind::Gone)
            return; // gone meanwhile
        // Asked before the name is: a folder called "old.kel" is walked, not listed as a document.
        if (entry.kind == NativeFolder::Entry::Kind::Folder) {
            Folder(path);
            return;
        }
        if (!DocumentFiles::IsDocumentName(name))
            return;
        if (!entry.leadsToFile)
            return; // a dangling link, a device: no document
        QString why;
        if (!NativeFolder::CanRead(path, &why)) {
            Refuse(path, QT_TRANSLATE_NOOP("DocumentFiles", "it cannot be read (%1)"), why);
            return;
        }
        // A folder named twice, or inside another one named, a link to a file: each file once.
        const QString key = QStringLiteral("%1:%2").arg(entry.device).arg(entry.inode);
        // Device 5 and inode 12 give "5:12"; the colon keeps them apart from 51 and 2.
        if (!m_seen.contains(key)) {
            m_seen.insert(key);
            m_found.files << path;
        }
    }

    void Refuse(const QString& path, const char* text, const QString& why)
    {
        m_found.refused.push_back({path, Reason(text, why)});
    }

    DocumentFiles::Found& m_found;
    QSet<QString> m_seen;
};

}

bool DocumentFiles::IsDocumentName(const QString& name)
{
    return name.endsWith(QLatin1String(kExtension), Qt::CaseInsensitive);
}

DocumentFiles::Found DocumentFiles::Below(const QStringList& folders)
{
    Found found;
    Walk walk(found);
    for (QString folder : folders) {
        // "/data//" becomes "/data", as Folder adds its own slash; the size test keeps "/" from
        // becoming empty.
        while (folder.size() > 1 && folder.endsWith(u'/'))
            folder.chop(1);
        walk.Folder(folder);
    }
    return found;
}
