#include "archive/documentfiles.h"

#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Reason(const char* text, int error)
{
    return QCoreApplication::translate("DocumentFiles", text).arg(QString::fromLocal8Bit(std::strerror(error)));
}

class Walk {
public:
    explicit Walk(DocumentFiles::Found& found) : m_found(found) {}

    void Folder(const QString& folder)
    {
        const QByteArray name = FileName::Encode(folder);
        DIR* dir = ::opendir(name.constData());
        if (!dir) {
            Refuse(folder, QT_TRANSLATE_NOOP("DocumentFiles", "the folder cannot be read (%1)"), errno);
            return;
        }
        std::vector<QString> entries;
        while (const dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                entries.push_back(FileName::Decode(QByteArray(entry->d_name)));
        }
        ::closedir(dir);
        std::sort(entries.begin(), entries.end());
        for (const QString& entry : entries)
            Entry(folder + u'/' + entry, entry);
    }

private:
    void Entry(const QString& path, const QString& name)
    {
        const QByteArray bytes = FileName::Encode(path);
        struct stat st {};
        if (::lstat(bytes.constData(), &st) != 0)
            return; // gone meanwhile
        if (S_ISDIR(st.st_mode)) {
            Folder(path);
            return;
        }
        if (!DocumentFiles::IsDocumentName(name))
            return;
        if (::stat(bytes.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return; // a dangling link, a device: no document
        if (::euidaccess(bytes.constData(), R_OK) != 0) {
            Refuse(path, QT_TRANSLATE_NOOP("DocumentFiles", "it cannot be read (%1)"), errno);
            return;
        }
        // A folder named twice, or inside another one named, a link to a file: each file once.
        const QString key = QStringLiteral("%1:%2").arg(st.st_dev).arg(st.st_ino);
        if (!m_seen.contains(key)) {
            m_seen.insert(key);
            m_found.files << path;
        }
    }

    void Refuse(const QString& path, const char* text, int error)
    {
        m_found.refused.push_back({path, Reason(text, error)});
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
        while (folder.size() > 1 && folder.endsWith(u'/'))
            folder.chop(1);
        walk.Folder(folder);
    }
    return found;
}
