// Registering every ".kel" document below a clinic's folders: found first, then read and registered in batches, with progress and the refused files.
#pragma once

#include "clinical/clinicalsettings.h"
#include "register/registerfault.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <span>

class RegisterStore;
struct ExamEntry;

struct ImportSummary {
    int registered = 0;
    int alreadyThere = 0;
    int refused = 0;
    bool bCancelled = false;
    RegisterFault fault; // the register failed: the run stopped there
};

class FolderImport {
    Q_DECLARE_TR_FUNCTIONS(FolderImport)
public:
    // After each document: how many are done of how many, and which.
    using Progress = std::function<void(int done, int total, const QString& file)>;
    // A document that is not registered, and why.
    using Refusal = std::function<void(const QString& file, const QString& reason)>;

    // Every ".kel" file (any case of the extension) below the folders, each
    // once, in a stable order; a folder that cannot be read is a refusal.
    static QStringList DocumentsBelow(const QStringList& folders, const Refusal& refused);

    // Reads and registers the files, each with its figures computed under the
    // clinic's settings; a file already in the register (by its SHA-256) is
    // counted, not added again. Stops at a fault of the register,
    // or when cancel becomes true (what was registered stays).
    static ImportSummary Run(RegisterStore& store, const QStringList& files, const Clinical::ClinicalSettings& clinical,
                             const Progress& progress, const Refusal& refused,
                             const std::atomic<bool>* cancel = nullptr);

    // Documents registered in one transaction.
    static constexpr int kBatch = 200;

private:
    // One batch; a document the register refuses is named and the others
    // registered. False when the register itself failed (summary.fault).
    static bool RegisterBatch(RegisterStore& store, std::span<const ExamEntry> batch, const QStringList& files,
                              const Refusal& refused, ImportSummary& summary);
};
