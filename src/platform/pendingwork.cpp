/*
 * Stores each work item as a file named after its id, in one folder. The folder is the only state:
 * Keep, Done and Items go to the disk on each call, so items left by an earlier run are found
 * again.
 */
#include "platform/pendingwork.h"

#include "platform/nativefile.h"
#include "platform/privatefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr char kSuffix[] = ".pending";
// An item larger than this is not one this program wrote.
constexpr qint64 kMostItemBytes = 64 * 1024 * 1024;

// An id becomes a file name, so it may hold no separator and no dot; an empty one is refused too.
bool IsId(const QString& id)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return valid.match(id).hasMatch();
}

}

PendingWork::PendingWork(QString folder)
    : m_strFolder(std::move(folder))
{
}

QString PendingWork::PathOf(const QString& id) const
{
    return QDir(m_strFolder).filePath(id + QLatin1String(kSuffix));
}

bool PendingWork::Keep(const QString& id, const QByteArray& payload, QString* errorText)
{
    if (!IsId(id)) {
        if (errorText)
            *errorText = QCoreApplication::translate("PendingWork", "\"%1\" is not the name of an item").arg(id);
        return false;
    }
    return PrivateFolder::Make(m_strFolder, errorText) && NativeFile::Replace(PathOf(id), payload, errorText);
}

void PendingWork::Done(const QString& id)
{
    // A bad id is ignored, and a file that cannot be removed is not reported.
    if (IsId(id))
        QFile::remove(PathOf(id));
}

std::vector<PendingWork::Item> PendingWork::Items() const
{
    std::vector<Item> items;
    // Time alone sorts the newest first, by last modification; Reversed turns that round.
    const QFileInfoList files =
        QDir(m_strFolder)
            .entryInfoList({QLatin1Char('*') + QLatin1String(kSuffix)}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        const QString id = file.completeBaseName();
        QByteArray payload;
        // Files with other names, or that cannot be read, are skipped without an error and stay in
        // the folder.
        if (IsId(id)
            && NativeFile::ReadWhole(file.filePath(), payload, nullptr, kMostItemBytes) == NativeFile::ReadResult::Read)
            items.push_back({id, payload});
    }
    return items;
}
