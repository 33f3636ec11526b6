// Several files replaced as one set, over the staging steps each system's file layer has its own way of doing.
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace StagedReplace {

// Stages every file (stage), then writes those rewritten in place
// (commitInPlace: the index of the first that failed, or -1), then renames
// the others into place (commit). A file that cannot be staged, or a failure
// in place, leaves every file as it was (abandon). The index of the first
// file not replaced, or -1 when all were; errorText says why.
template <class Staged, class Stage, class CommitInPlace, class Commit, class Abandon>
int ReplaceAll(const std::vector<std::pair<QString, QByteArray>>& files, QString* errorText, Stage stage,
               CommitInPlace commitInPlace, Commit commit, Abandon abandon)
{
    std::vector<Staged> staged(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (!stage(files[i].first, files[i].second, staged[i], errorText)) {
            for (size_t k = 0; k < i; ++k)
                abandon(staged[k]);
            return int(i);
        }
    }
    // In place first: those can still be put back as they were, a rename cannot.
    int failed = commitInPlace(staged, errorText);
    if (failed >= 0) {
        for (Staged& file : staged)
            abandon(file);
        return failed;
    }
    for (size_t i = 0; i < files.size(); ++i) {
        if (!commit(staged[i], failed < 0 ? errorText : nullptr) && failed < 0)
            failed = int(i);
    }
    return failed;
}

}
