// The one document of a single-document program: its file, its title, and new, open and save as whole-file steps.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QString>

#include "platform/nativefile.h"

#include <optional>
#include <utility>
#include <vector>

class QWidget;

// The title of a document that has no file yet.
inline constexpr char kDefaultDocumentTitle[] = QT_TRANSLATE_NOOP("SdiDocument", "Untitled");

// The derived document says what its contents are and whether they changed
// since the last new, open or save; this class does the file work and tells
// the user about failures.
class SdiDocument {
    Q_DECLARE_TR_FUNCTIONS(SdiDocument)

public:
    // Files by path and their whole contents.
    using Files = std::vector<std::pair<QString, QByteArray>>;

    virtual ~SdiDocument() = default;

    // Empty until the document has been opened from or saved to a file.
    const QString& GetPathName() const { return m_strPathName; }
    // The file's name, or "Untitled" for a document without one; file names
    // made from it and exports keep it as written.
    const QString& GetTitle() const { return m_strTitle; }
    // The title as windows show it: "Untitled" in the interface's language.
    QString ShownTitle() const { return m_strPathName.isEmpty() ? tr(kDefaultDocumentTitle) : m_strTitle; }
    // A file name as the user reads it: bytes that are not UTF-8 (a name
    // from a Windows-1256 system) in the program's code page.
    static QString ReadableName(const QString& strPath);

    // Whether the contents changed since the last new, open or save.
    virtual bool IsModified() const { return false; }
    // What the last successful open read from the file, or the last save
    // wrote into it; empty after a new document.
    const QByteArray& FileBytes() const { return m_fileBytes; }
    // Whether strPath is the document's file and another program or PC has
    // changed it since the last open or save here (its size and times first,
    // then its contents against what was read or written); a file that is
    // gone is not changed.
    bool ChangedOnDisk(const QString& strPath) const;

    // A new document: no file, the default title, the derived initialisation.
    bool NewDocument();
    // Reads the whole of a regular file and gives it to ReadDocument. On
    // failure the user is told, and the document (file, title and contents)
    // stays as it was. Anything but a regular file (a FIFO, a device) is
    // refused without waiting on it.
    bool OpenDocument(const QString& strPath, QWidget* pOwner);
    // Writes the contents into a new file that replaces strPath only when it
    // is complete, together with the files that go beside it: all are written
    // first, then all replace their old ones. On failure the user is told
    // which file failed, and the old files stay.
    bool SaveDocument(const QString& strPath, QWidget* pOwner);

protected:
    virtual bool OnNewDocument() = 0;
    // False when the bytes of the document at strPath are not a whole
    // document, or strFailure says why they could not be taken; then nothing
    // may have changed.
    virtual bool ReadDocument(const QString& strPath, const QByteArray& bytes, QString& strFailure) = 0;
    // The document's file at strPath first, then the files that go beside it.
    // Nothing when the document is not to be written (the user was asked and declined).
    virtual std::optional<Files> WriteDocument(const QString& strPath, QWidget* pOwner) = 0;
    // After a successful new, open or save.
    virtual void SetUnmodified() { }
    // The document's file (the default title when strPath is empty).
    void SetPathName(const QString& strPath);
    // The document's file as it is now is the one this run knows (a document
    // taken up again after a restart), for ChangedOnDisk.
    void KnowFileAsItIs();

private:
    QString m_strPathName;
    // The files saved in this run, whose folders were cleared of what a killed save had left.
    QSet<QString> m_cleaned;
    QByteArray m_fileBytes;
    // The file as the last open read it or the last save left it: its
    // stamp and the SHA-256 of its bytes (empty: not known).
    std::optional<NativeFile::FileStamp> m_fileStamp;
    QByteArray m_fileSha;
    QString m_strTitle = QString::fromLatin1(kDefaultDocumentTitle);
};
