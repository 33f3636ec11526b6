// Finding the Kel documents below folders: every ".kel" file in any case and any byte encoding of its name, and every folder or file that cannot be read, with the reason.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace DocumentFiles {

// What a Kel document's name ends with, in any case: spelt once, here; the
// document string of the file dialogs is built from it too.
#define KEL_DOCUMENT_EXTENSION ".kel"
inline constexpr char kExtension[] = KEL_DOCUMENT_EXTENSION;

// Whether a file name ends in kExtension, in any case.
bool IsDocumentName(const QString& name);

struct Refused {
    QString path;
    QString reason;
};

struct Found {
    QStringList files;            // each once, in name order below each folder in turn
    std::vector<Refused> refused; // folders that cannot be listed, documents that cannot be read
};

// Every document below the folders, named as FileName::Decode names them, so
// that a name in another encoding's bytes is found and opened again.
// Symbolic links to folders are not followed; a file reached twice (a
// folder named twice, a link) is listed once.
Found Below(const QStringList& folders);

}
