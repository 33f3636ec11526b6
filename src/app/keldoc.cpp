#include "app/keldoc.h"

#include "app/documentpages.h"
#include "archive/archive.h"
#include "pages/exampage.h"
#include "pages/valuerules.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include <QDir>
#include <QStringList>

#include <utility>
#include <vector>

CKelDoc::CKelDoc(const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
{
}

bool CKelDoc::OnNewDocument()
{
    m_held.reset();
    if (m_nNewCount > 0 || m_bOpened) {
        ArchiveWriter held;
        bool allSaved = true;
        for (const DocumentPage& block : DocumentPages()) {
            std::unique_ptr<CExamPage> page = block.make(m_strWorkDir);
            page->ResetState();
            allSaved = page->SaveState() && allSaved;
            page->WriteFields(held);
        }
        // A file that could not be written still holds what it held: then
        // the snapshot is read from the files.
        if (allSaved)
            m_held = held.Bytes();
    }
    ++m_nNewCount;
    return true;
}

bool CKelDoc::ReadDocument(const QByteArray& bytes, QString& strFailure)
{
    // All eight blocks are read and checked before any state file is written:
    // a document that ends early, or holds what no page can hold (another
    // kind of file), must leave every page with the previous patient's values.
    m_held.reset();
    ArchiveReader ar(bytes);
    std::vector<std::pair<QString, QByteArray>> files;
    QByteArray held;
    try {
        for (const DocumentPage& block : DocumentPages()) {
            std::unique_ptr<CExamPage> page = block.make(m_strWorkDir);
            page->ReadDocumentFields(ar);
            if (!ValueRules::HoldsPossibleValues(*page))
                return false;
            ArchiveWriter state;
            page->WriteFields(state);
            files.emplace_back(page->PathOf(QString::fromLatin1(page->StateFileName())), state.Bytes());
            // A state file read back gives the fields it was written from.
            held += files.back().second;
        }
    } catch (const ArchiveEndOfFile&) {
        return false;
    }
    // All eight files or none: a patient's examination is never shown mixed
    // with the previous one's.
    QString why;
    const int failed = NativeFile::ReplaceAll(files, &why, NativeFile::Durable::No);
    if (failed >= 0) {
        strFailure = QStringLiteral("the working file \"%1\" cannot be written (%2)")
                         .arg(QDir::toNativeSeparators(files[size_t(failed)].first), why);
        return false;
    }
    m_bOpened = true;
    m_held = held;
    return true;
}

std::optional<QByteArray> CKelDoc::WriteDocument(QWidget* pOwner)
{
    m_held.reset();
    ArchiveWriter ar;
    ArchiveWriter held;
    QStringList damaged;
    for (const DocumentPage& block : DocumentPages()) {
        std::unique_ptr<CExamPage> page = block.make(m_strWorkDir);
        if (page->LoadState() == LoadResult::Damaged) {
            damaged << QStringLiteral("%1 (\"%2\")").arg(
                QString::fromLatin1(block.name),
                QDir::toNativeSeparators(page->PathOf(QString::fromLatin1(page->StateFileName()))));
        }
        page->WriteDocumentFields(ar);
        page->WriteFields(held);
    }
    if (!damaged.isEmpty()) {
        const QString question =
            QStringLiteral("The working file of the page %1 is damaged: the document would hold only what could "
                           "be read from it. Save the document anyway?")
                .arg(damaged.join(QStringLiteral(", ")));
        if (ShowMessageBox(question, Mb::YesNo | Mb::IconWarning | Mb::DefButton2, pOwner) != Mb::IdYes)
            return std::nullopt;
    }
    m_held = held.Bytes();
    return ar.Bytes();
}

bool CKelDoc::IsModified() const
{
    return !m_snapshot.isNull() && HeldExamination(m_strWorkDir) != m_snapshot;
}

void CKelDoc::SetUnmodified()
{
    m_snapshot = m_held ? *m_held : HeldExamination(m_strWorkDir);
    m_held.reset();
}
