// The patient document: the eight examination pages' state files gathered into one ".kel" file, its report beside it.
#pragma once

#include "document/sdidocument.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <optional>

// The document keeps no patient data in memory: the pages' state files in
// the working directory hold the examination. Saving writes the eight pages'
// blocks, one after the other, into the document file, and the report text
// into a file of its own beside it (the ".kel" file stays as every other
// writer of it knows it); opening checks that the file holds all eight
// blocks, each with values its page can hold, and only then rewrites the
// state files and the report, all of them or none; a new document resets
// them. What the last new, open or save left is kept in the working folder
// (WorkBaseline), so that unsaved work is known as such after a restart.
class CKelDoc : public SdiDocument {
    Q_DECLARE_TR_FUNCTIONS(CKelDoc)

public:
    // The report text's file beside a document: "patient.kel" keeps its
    // report in "patient.kelreport".
    static constexpr char kReportExtension[] = ".kelreport";

    explicit CKelDoc(const QString& strWorkDir);

    const QString& WorkDir() const { return m_strWorkDir; }

    // Whether the state files or the report no longer hold what the last New,
    // Open or Save left: a reading from the instrument landed, or a page was edited.
    bool IsModified() const override;

    // At start, in place of the first New: takes up the examination the
    // working folder holds as the last run left it, with the document it
    // belongs to and what it held when last opened, saved or begun, so that
    // unsaved work stays unsaved. False (nothing changed) when the folder
    // keeps no baseline.
    bool ResumeFromBaseline();

    // Where the report of the document at strDocPath is kept.
    static QString ReportPathOf(const QString& strDocPath);

    // Keeps the examination the working files hold as a document of its own
    // in the working folder ("recovered 2026-12-15 22.30.05.kel", its report
    // beside it), without making it the open document: the work a run left
    // unsaved, before another document replaces it with nobody there to ask.
    // The copy's path, or nothing (strWhy saying why).
    std::optional<QString> KeepRecoveryCopy(QString& strWhy) const;

    // New-document initialisations so far (the start-up's own included).
    std::int32_t m_nNewCount = 0;

protected:
    // The first initialisation of a run keeps the state files, so that the
    // program starts with the last examination; every later one resets them
    // and empties the report.
    bool OnNewDocument() override;
    // The report beside the document replaces the report text; without one
    // the report is emptied. A report that exists but cannot be read refuses the open.
    bool ReadDocument(const QString& strPath, const QByteArray& bytes, QString& strFailure) override;
    // Asks before saving when a state file is damaged; nothing when the user
    // declines. The document, then its report file.
    std::optional<Files> WriteDocument(const QString& strPath, QWidget* pOwner) override;
    // After every successful new, open and save: what the examination is now,
    // also kept in the working folder.
    void SetUnmodified() override;

private:
    // The eight pages' blocks as a document holds them, read from the state
    // files; the pages whose files are damaged, and the fields as the state
    // files hold them (HeldExamination's form), for those who ask.
    QByteArray DocumentBytes(QStringList* pDamaged, QByteArray* pHeld) const;
    // The fingerprint of the working files as they are now.
    QByteArray FingerprintNow() const;

    QString m_strWorkDir;
    // A document was opened: the state files hold it, and a New must reset them.
    bool m_bOpened = false;
    // The examination as the last new, open or save left it (WorkBaseline's
    // fingerprint); null before the first.
    QByteArray m_snapshot;
    // The files as IsModified last found them, and their fingerprint: the
    // fingerprint is worked out again only when a file changed.
    mutable QByteArray m_filesSeen;
    mutable QByteArray m_fingerprintSeen;
    // What an open or save just read or wrote of the examination, in the form
    // HeldExamination gives: the snapshot without reading the files again.
    // Cleared as each new, open and save begins, so a failed one leaves none.
    std::optional<QByteArray> m_held;
};
