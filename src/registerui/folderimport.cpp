#include "registerui/folderimport.h"

#include "archive/documentfiles.h"
#include "document/examdocument.h"
#include "platform/nativefile.h"
#include "register/registerstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The file's record, or why it has none.
std::optional<ExamEntry> ReadRecord(const QString& file, const Clinical::ClinicalSettings& clinical, QString& why)
{
    QByteArray bytes;
    QString error;
    NativeFile::FileStamp stamp;
    if (NativeFile::ReadWhole(file, bytes, &error, -1, &stamp) != NativeFile::ReadResult::Read) {
        why = QCoreApplication::translate("FolderImport", "it cannot be read (%1)").arg(error);
        return std::nullopt;
    }
    // An old file's last change is when its examination was saved (the name
    // may be in another encoding's bytes: the stamp of the file read, not a lookup by name).
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(qint64(stamp.modified.tv_sec) * 1000
                                                              + stamp.modified.tv_nsec / 1000000);
    return ExamDocument::Record(bytes, file, modified, clinical, &why);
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
    QStringList readable;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        if (!info.isDir())
            refused(folder, tr("it is not a folder that can be read"));
        else
            readable << folder;
    }
    const DocumentFiles::Found found = DocumentFiles::Below(readable);
    for (const DocumentFiles::Refused& r : found.refused)
        refused(r.path, r.reason);
    return found.files;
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
