#include "registerui/folderimport.h"

#include "archive/documentfiles.h"
#include "document/examdocument.h"
#include "document/keldoc.h"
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
    // A file larger than any document is not read whole only to be refused.
    NativeFile::FileStamp stamp;
    const NativeFile::ReadResult read =
        NativeFile::ReadWhole(file, bytes, &error, ExamDocument::kMostDocumentBytes, &stamp);
    if (read == NativeFile::ReadResult::TooLarge) {
        why = ExamDocument::TooLargeText();
        return std::nullopt;
    }
    if (read != NativeFile::ReadResult::Read) {
        why = QCoreApplication::translate("FolderImport", "it cannot be read (%1)").arg(error);
        return std::nullopt;
    }
    // An old file's last change is when its examination was saved (the name
    // may be in another encoding's bytes: the stamp of the file read, not a lookup by name).
    const QDateTime modified = QDateTime::fromMSecsSinceEpoch(stamp.modifiedNs / 1000000);
    std::optional<ExamEntry> record = ExamDocument::Record(bytes, file, modified, clinical, &why);
    // The report beside it is registered with it.
    QByteArray report;
    if (record
        && NativeFile::ReadWhole(CKelDoc::ReportPathOf(file), report, nullptr, ExamDocument::kMostDocumentBytes)
            == NativeFile::ReadResult::Read)
        record->report = report.isNull() ? QByteArray("") : report;
    return record;
}

// The faults of the register itself, after which no document can be registered.
// Only an engine's error about the statement ("Failed") may be the document's.
bool RegisterGone(const RegisterFault& fault)
{
    return fault.kind != RegisterFault::Kind::Failed;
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

bool FolderImport::RegisterBatch(RegisterStore& store, std::span<const ExamEntry> batch, const QStringList& files,
                                 const Refusal& refused, ImportSummary& summary)
{
    const std::vector<RegisterOutcome> outcomes = store.ImportAll(batch);
    if (outcomes.empty() || outcomes.front().result != RegisterOutcome::Result::Failed) {
        for (const RegisterOutcome& outcome : outcomes)
            Count(outcome, summary);
        return true;
    }
    if (RegisterGone(outcomes.front().fault)) {
        summary.fault = outcomes.front().fault;
        return false;
    }
    // One document the engine refuses fails its whole batch: each one alone
    // now, so that only that one is refused, by name.
    for (size_t i = 0; i < batch.size(); ++i) {
        const RegisterOutcome outcome = store.Import(batch[i]);
        if (outcome.result != RegisterOutcome::Result::Failed) {
            Count(outcome, summary);
        } else if (RegisterGone(outcome.fault)) {
            summary.fault = outcome.fault;
            return false;
        } else {
            ++summary.refused;
            refused(files[qsizetype(i)], tr("the register refuses it (%1)").arg(outcome.fault.detail));
        }
    }
    return true;
}

ImportSummary FolderImport::Run(RegisterStore& store, const QStringList& files,
                                const Clinical::ClinicalSettings& clinical, const Progress& progress,
                                const Refusal& refused, const std::atomic<bool>* cancel)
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
        QStringList batchFiles;
        const int end = std::min(total, done + kBatch);
        for (int i = done; i < end; ++i) {
            QString why;
            if (std::optional<ExamEntry> record = ReadRecord(files[i], clinical, why)) {
                batch.push_back(std::move(*record));
                batchFiles << files[i];
            } else {
                ++summary.refused;
                refused(files[i], why);
            }
        }
        if (!RegisterBatch(store, batch, batchFiles, refused, summary))
            return summary;
        for (int i = done; i < end; ++i)
            progress(i + 1, total, files[i]);
        done = end;
    }
    return summary;
}
