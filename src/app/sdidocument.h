// The one document of a single-document program: its file, its title, and new, open and save as whole-file steps.
#pragma once

#include "app/frametables.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The derived document says what its contents are; this class does the file
// work and tells the user about failures. A document is never "modified":
// nothing asks whether to save it.
class SdiDocument {
public:
    virtual ~SdiDocument() = default;

    // Empty until the document has been opened from or saved to a file.
    const QString& GetPathName() const { return m_strPathName; }
    // The file's name, or "Untitled" for a document without one.
    const QString& GetTitle() const { return m_strTitle; }

    // A new document: no file, the default title, the derived initialisation.
    bool NewDocument();
    // Reads the whole file and gives it to ReadDocument. On failure the user
    // is told, and the document (file, title and contents) stays as it was.
    bool OpenDocument(const QString& strPath, QWidget* pOwner);
    // Writes the contents into a new file that replaces strPath only when it
    // is complete. On failure the user is told and the old file stays.
    bool SaveDocument(const QString& strPath, QWidget* pOwner);

protected:
    virtual bool OnNewDocument() = 0;
    // False when the bytes are not a whole document; then nothing may have changed.
    virtual bool ReadDocument(const QByteArray& bytes) = 0;
    virtual QByteArray WriteDocument() = 0;

private:
    void SetPathName(const QString& strPath);

    QString m_strPathName;
    QString m_strTitle = QString::fromLatin1(kDefaultDocumentTitle);
};
