/*
 * Indexes the sources by lower-case name, then copies each file setup asks for under setup's own
 * spelling, so that the installer finds it where file names are case-sensitive.
 */
#include "setup/mediumlayout.h"

#include "setup/filecopy.h"
#include "setup/installsteps.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// Every source file by its lower-case name; the first source named wins.
QHash<QString, QString> SourceFiles(const QStringList& sources)
{
    QHash<QString, QString> files;
    for (const QString& source : sources) {
        const QFileInfo info(source);
        QFileInfoList entries;
        // A folder gives only the files directly in it, not those of its subfolders; a source that
        // does not exist adds nothing.
        if (info.isDir())
            entries = QDir(source).entryInfoList(QDir::Files, QDir::Name);
        else if (info.isFile())
            entries << info;
        for (const QFileInfo& entry : entries) {
            const QString key = entry.fileName().toLower();
            if (!files.contains(key))
                files.insert(key, entry.filePath());
        }
    }
    return files;
}

}

QStringList MediumLayout::Lay(const QString& resFolder, const QStringList& sources)
{
    QStringList absent;
    // With no folder to copy into, every name is returned as absent.
    if (!QDir().mkpath(resFolder))
        return MediumFiles();
    const QHash<QString, QString> files = SourceFiles(sources);
    for (const QString& name : MediumFiles()) {
        // A name no source had gives an empty path here.
        const QString source = files.value(name.toLower());
        if (source.isEmpty() || !CopyFileOver(source, resFolder + u'/' + name))
            absent << name;
    }
    return absent;
}
