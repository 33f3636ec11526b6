// The examination a working folder held at its last New, Open or Save, kept in the folder for the next start.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// "Save changes?" compares the working files with the examination as the last
// New, Open or Save left them. That baseline lives in the working folder,
// beside the files it describes, so that a Kel started after a crash, a
// logout or an Exit answered No still knows that the files hold work no
// document has, and which document they came from.
struct WorkBaseline {
    static constexpr char kFile[] = "/baseline.tmp";

    // The document the examination was opened from or saved to; empty for a
    // new examination that no document holds yet.
    QString m_strDocPath;
    // The examination and its report text, as Fingerprint gives them.
    QByteArray m_fingerprint;

    // The eight state files and the report text as the pages read them (a
    // missing file counts as the page's empty values), in a few bytes: equal
    // fingerprints, the same examination.
    static QByteArray Fingerprint(const QString& strWorkDir);
    // The same with the state files' fields already in hand (in the form
    // HeldExamination gives): only the report is read.
    static QByteArray Fingerprint(const QString& strWorkDir, const QByteArray& examination);

    // The eight state files and the report file as they are, byte for byte
    // (a missing file told from an empty one): while these stay the same, so
    // does the fingerprint, which costs reading the pages' values.
    static QByteArray FilesAsTheyAre(const QString& strWorkDir);

    // The folder's baseline; nothing when none is kept there or its file is damaged.
    static std::optional<WorkBaseline> Load(const QString& strWorkDir);
    // Keeps this baseline in the folder; false when its file cannot be written.
    bool Save(const QString& strWorkDir) const;

    // Whether the folder's working files now differ from this baseline.
    bool HoldsUnsavedWork(const QString& strWorkDir) const;
};

// Whether the folder's working files hold work that was not saved since its
// last New, Open or Save; false for a folder that keeps no baseline.
bool HoldsUnsavedWork(const QString& strWorkDir);
