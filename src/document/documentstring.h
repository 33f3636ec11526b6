// The document string: the names and the file extension Kel's documents are known by.
#pragma once

#include "archive/documentfiles.h"

#include <QString>

// The fields of the document string, in their order.
enum class DocField { WindowTitle, DocName, FileNewName, FilterName, FilterExt, RegFileTypeId, RegFileTypeName };

// Not marked for translation: its fields are names and extensions, and the one
// shown in file dialogs has its own text.
inline constexpr char kDocumentString[] = "Kel\n\nKel\n\n" KEL_DOCUMENT_EXTENSION "\nKel.Document\nKel Document";

QString DocumentString(DocField field);
