#include "registerui/folderimport.h"

#include "document/examdocument.h"
#include "platform/nativefile.h"
#include "register/registerstore.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr char kExtension[] = ".kel";

// The file's record, or why it has none.
std::optional<ExamEntry> ReadRecord(const QString& file, const Clinical::ClinicalSettings& clinical, QString& why)
{
    QByteArray bytes;
    QString error;
    if (NativeFile::ReadWhole(file, bytes, &error) != NativeFile::ReadResult::Read) {
        why = QCoreApplication::translate("FolderImport", "it cannot be read (%1)").arg(error);
        return std::nullopt;
    }
    // An old file's last change is when its examination was saved.
    return ExamDocument::Record(bytes, file, QFileInfo(file).lastModified(), clinical, &why);
}

void Count(const RegisterOutcome& outcome, ImportSummary& summary)
{
    if (outcome.result == RegisterOutcome::Result::Registered)
        ++summary.registered;
    else if (outcome.result == RegisterOutcome::Result::AlreadyThere)
        ++summary.alreadyThere;
}

}

QStringList FolderImport::DocumentsBelow(const QStringList& folders, const Refusal& refused)
{
    QStringList files;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isReadable()) {
            refused(folder, tr("it is not a folder that can be read"));
            continue;
        }
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (!file.endsWith(QLatin1String(kExtension), Qt::CaseInsensitive))
                continue;
            // A folder named twice, or inside another one named: each file once.
            const QString canonical = QFileInfo(file).canonicalFilePath();
            if (!seen.contains(canonical)) {
                seen.insert(canonical);
                found << file;
            }
        }
        found.sort();
        files << found;
    }
    return files;
}

ImportSummary FolderImport::Run(RegisterStore& store, const QStringList& files,
                                const Clinical::ClinicalSettings& clinical, const Progress& progress, const Refusal& refused, const std::atomic<bool>* cancel)
{
    ImportSummary summary;
    const int total = int(files.size());
    int done = 0;
    while (done < total) {
        if (cancel && cancel->load()) {
            summary.bCancelled = true;
            break;
        }
        std::vector<ExamEntry> batch;
        const int end = std::min(total, done + kBatch);
        for (int i = done; i < end; ++i) {
            QString why;
            if (std::optional<ExamEntry> record = ReadRecord(files[i], clinical, why)) {
                batch.push_back(std::move(*record));
            } else {
                ++summary.refused;
                refused(files[i], why);
            }
        }
        for (const RegisterOutcome& outcome : store.ImportAll(batch)) {
            if (outcome.result == RegisterOutcome::Result::Failed) {
                summary.fault = outcome.fault;
                return summary;
            }
            Count(outcome, summary);
        }
        for (int i = done; i < end; ++i)
            progress(i + 1, total, files[i]);
        done = end;
    }
    return summary;
}
