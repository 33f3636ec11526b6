// The document information of a PDF file that Qt's PDF writer cannot give: its author.
#pragma once

#include <QByteArray>
#include <QString>

namespace PdfInfo {

// Adds the author to the document information of a PDF file as Qt's PDF
// writer makes them (its title, creator and dates stay). The file gets an
// incremental update at its end, as PDF allows, and is replaced whole or not
// at all. False, with the reason, when the file is not such a PDF or cannot
// be written; the file is then as it was.
bool SetAuthor(const QString& strPath, const QString& strAuthor, QString* pError = nullptr);
// The same on the PDF's bytes, before they are written: the file is then
// written once. False, the bytes unchanged, when they are not such a PDF.
bool AddAuthor(QByteArray& pdf, const QString& strAuthor, QString* pError = nullptr);

// Puts the date given ("D:20260115000000Z") in place of the creation date of
// a PDF as Qt's PDF writer makes it, whatever time zone that wrote, and moves
// the cross-reference table's offsets with it, so the file stays whole.
// False, the bytes unchanged, when the file has no such date or table.
bool SetCreationDate(QByteArray& pdf, const QByteArray& date);

// The author as a PDF text string: UTF-16 with its byte order mark, in hexadecimal.
QByteArray TextString(const QString& text);

}
