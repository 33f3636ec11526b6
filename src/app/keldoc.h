// The patient document: the eight examination pages' state files gathered into one ".kel" file.
#pragma once

#include "app/sdidocument.h"

#include <QByteArray>
#include <cstdint>
#include <optional>

// The document keeps no patient data in memory: the pages' state files in
// the working directory hold the examination. Saving writes the eight pages'
// blocks, one after the other, into the document file; opening checks that
// the file holds all eight blocks, each with values its page can hold, and
// only then rewrites the state files, all of them or none; a new document
// resets them.
class CKelDoc : public SdiDocument {
public:
    explicit CKelDoc(const QString& strWorkDir);

    const QString& WorkDir() const { return m_strWorkDir; }

    // Whether the state files no longer hold what the last New, Open or Save
    // left: a reading from the instrument landed, or a page was edited.
    bool IsModified() const override;

    // New-document initialisations so far (the start-up's own included).
    std::int32_t m_nNewCount = 0;

protected:
    // The first initialisation of a run keeps the state files, so that the
    // program starts with the last examination; every later one resets them.
    bool OnNewDocument() override;
    bool ReadDocument(const QByteArray& bytes, QString& strFailure) override;
    // Asks before saving when a state file is damaged; nothing when the user declines.
    std::optional<QByteArray> WriteDocument(QWidget* pOwner) override;
    // After every successful new, open and save: what the examination is now.
    void SetUnmodified() override;

private:
    QString m_strWorkDir;
    // A document was opened: the state files hold it, and a New must reset them.
    bool m_bOpened = false;
    // The examination as the last new, open or save left it; null before the first.
    QByteArray m_snapshot;
    // What an open or save just read or wrote of the examination, in the form
    // HeldExamination gives: the snapshot without reading the files again.
    // Cleared as each new, open and save begins, so a failed one leaves none.
    std::optional<QByteArray> m_held;
};
