// The patient document: the eight examination pages' state files gathered into one ".kel" file.
#pragma once

#include "app/sdidocument.h"

#include <cstdint>

// The document keeps no patient data in memory: the pages' state files in
// the working directory hold the examination. Saving writes the eight pages'
// blocks, one after the other, into the document file; opening checks that
// the file holds all eight blocks and only then rewrites the state files; a
// new document resets them.
class CKelDoc : public SdiDocument {
public:
    explicit CKelDoc(const QString& strWorkDir);

    const QString& WorkDir() const { return m_strWorkDir; }

    // New-document initialisations so far (the start-up's own included).
    std::int32_t m_nNewCount = 0;

protected:
    // The first initialisation of a run keeps the state files, so that the
    // program starts with the last examination; every later one resets them.
    bool OnNewDocument() override;
    bool ReadDocument(const QByteArray& bytes) override;
    QByteArray WriteDocument() override;

private:
    QString m_strWorkDir;
    // A document was opened: the state files hold it, and a New must reset them.
    bool m_bOpened = false;
};
