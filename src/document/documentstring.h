// The document string: the names and the file extension Kel's documents are known by.
#pragma once

#include <QString>

// The fields of the document string, in their order.
enum class DocField { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

// The extension of Kel's documents, spelt once: the file dialogs, the
// document string and the folder walks that look for documents use it.
#define KEL_DOCUMENT_EXTENSION ".kel"
inline constexpr char kDocumentExtension[] = KEL_DOCUMENT_EXTENSION;

// Not marked for translation: its fields are names and extensions, and the one
// shown in file dialogs has its own text.
inline constexpr char kDocumentString[] = "Kel\n\nKel\n\n" KEL_DOCUMENT_EXTENSION "\nKel.Document\nKel Document";

QString DocumentString(DocField field);
