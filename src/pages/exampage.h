// A page of the patient document: one state file, read and written through the page's field list.
#pragma once

#include "pages/page.h"

#include <QByteArray>

#include <optional>

class ArchiveReader;
class ArchiveWriter;

// The eight examination pages each keep their values in one state file whose
// fields are also the page's block of the patient document. The page gives
// the field list once (WriteFields/ReadFields); reading, writing and the
// owner's write-failure message live here.
class CExamPage : public CPage {
public:
    // A missing file gives the reset values; a damaged one keeps what it holds.
    LoadResult LoadState() override;
    // The page's own message (or none) when the file cannot be written. With
    // a window, also remembers what the file holds now (ReloadIfChanged). A
    // damaged file the page read is first kept as its damaged copy.
    bool SaveState() override;

    // The state file's fields in its order. ReadFields throws ArchiveEndOfFile at a short read.
    virtual void WriteFields(ArchiveWriter& ar) const = 0;
    virtual void ReadFields(ArchiveReader& ar) = 0;
    // The page's block of the patient document: the state file's fields,
    // then what the page carries in the document beyond its file.
    void WriteDocumentFields(ArchiveWriter& ar) const
    {
        WriteFields(ar);
        WriteDocumentExtras(ar);
    }
    void ReadDocumentFields(ArchiveReader& ar)
    {
        ReadFields(ar);
        ReadDocumentExtras(ar);
    }
    // The fields a page's document block holds after its state file's; none for most pages.
    virtual void WriteDocumentExtras(ArchiveWriter&) const { }
    virtual void ReadDocumentExtras(ArchiveReader&) { }

    const char* StateFileName() const { return m_szStateFile; }

protected:
    // szStateFile begins with "/" and lives as long as the program.
    CExamPage(QWidget* pParent, const QString& strDir, const char* szStateFile, WriteFailure failure);

    // Reads the file into the members; a missing file changes nothing. A
    // file that ends early leaves the fields after the end as they were; one
    // holding values the page can never hold gives the page's empty values.
    LoadResult ReadStateFile();
    // A window's paint (and creation) reloads the file, reporting a damaged
    // one once per showing.
    void ReloadStateFile();
    // For the pages that keep typed text: reads the file only when someone
    // else wrote it since the window last read or wrote it (a New, an Open).
    // Until then the members hold what the user typed or drew, and nothing
    // newer is in the file; a file that could not be written keeps the typing
    // on screen. True when it read.
    bool ReloadIfChanged();
    // The next ReloadIfChanged reads, whatever the file holds.
    void ForgetFile() { m_seen.reset(); }
    // SaveState, unless the file holds these very values as the window last
    // read or wrote it: leaving a page unchanged writes nothing, and cannot
    // fail. A damaged file stays as it is until the values differ from what
    // could be read from it: showing its page and leaving it loses nothing.
    bool SaveStateIfChanged();
    // Whether the last read found values the page can never hold.
    bool HeldImpossibleValues() const { return m_bImpossibleValues; }
    // Why the last SaveState failed: the file and the system's reason.
    const WriteFault& LastWriteFault() const { return m_lastFault; }

private:
    // The file's bytes, or none when it does not exist.
    struct FileStamp {
        bool exists = false;
        QByteArray bytes;
        bool operator==(const FileStamp&) const = default;
    };
    FileStamp Stamp() const;

    // A file found damaged by the last read: its bytes (kept beside it
    // before it is written over) and the fields as they were read from it.
    struct DamagedFile {
        QByteArray bytes;
        QByteArray fieldsRead;
    };

    const char* m_szStateFile;
    WriteFailure m_failure;
    std::optional<DamagedFile> m_damaged;
    WriteFault m_lastFault;
    // The last read found values the page can never hold (rather than an early end).
    bool m_bImpossibleValues = false;
    std::optional<FileStamp> m_seen;
};
