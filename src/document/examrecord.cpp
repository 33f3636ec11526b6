/*
 * Loads an examination's pages into memory, from the state files or a document file, and hands
 * them out by type. Both factories fill the same page list, so the accessors and the hash work
 * alike for either source. Only the document route can report failure.
 */
#include "document/examrecord.h"

#include "archive/archive.h"
#include "document/documentpages.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/pta2.h"
#include "platform/nativefile.h"
#include "platform/workdir.h"

#include <QCryptographicHash>
#include <QDir>

ExamRecord::ExamRecord(std::vector<std::unique_ptr<CExamPage>> pages, QString strStateDir)
    : m_pages(std::move(pages))
    , m_strStateDir(std::move(strStateDir))
{
}

// The moves and the destructor are defaulted here because the header only forward-declares
// CExamPage, and unique_ptr needs the complete type to delete a page.
ExamRecord::ExamRecord(ExamRecord&&) noexcept = default;
ExamRecord& ExamRecord::operator=(ExamRecord&&) noexcept = default;
ExamRecord::~ExamRecord() = default;

ExamRecord ExamRecord::FromWorkDir(const QString& strWorkDir)
{
    return ExamRecord(WorkDirPages(strWorkDir), strWorkDir);
}

std::optional<ExamRecord> ExamRecord::FromDocument(const QString& strPath, QString& strWhy)
{
    QByteArray bytes;
    QString why;
    switch (NativeFile::ReadWhole(strPath, bytes, &why)) {
    case NativeFile::ReadResult::Read: break;
    case NativeFile::ReadResult::CannotOpen: strWhy = tr("it cannot be opened (%1)").arg(why); return {};
    case NativeFile::ReadResult::NotRegularFile: strWhy = tr("it is not a file"); return {};
    case NativeFile::ReadResult::ReadError:
    case NativeFile::ReadResult::TooLarge: strWhy = tr("it cannot be read (%1)").arg(why); return {};
    }
    // The pages are made without a folder of their own: nothing reads or writes their files.
    std::vector<std::unique_ptr<CExamPage>> pages = ReadDocumentPages(bytes, QString());
    if (pages.empty()) {
        strWhy = tr("it is damaged or it is not a Kel document");
        return {};
    }
    return ExamRecord(std::move(pages), QString());
}

template <class Page>
const Page& ExamRecord::PageOf() const
{
    // The reference points into this record and must not outlive it. A moved-from record has no
    // pages, so calling an accessor on it would reach the undefined behaviour below.
    for (const std::unique_ptr<CExamPage>& page : m_pages) {
        if (const auto* p = dynamic_cast<const Page*>(page.get()))
            return *p;
    }
    // Every record holds the eight pages of a document.
    Q_UNREACHABLE();
}

const CCaseHistory& ExamRecord::History() const
{
    return PageOf<CCaseHistory>();
}

const COtoscopy& ExamRecord::Otoscopy() const
{
    return PageOf<COtoscopy>();
}

const CPTA2& ExamRecord::Pta() const
{
    return PageOf<CPTA2>();
}

QByteArray ExamRecord::Sha256() const
{
    // The pages are encoded anew at each call, so bytes that followed them in the source file do
    // not count.
    return QCryptographicHash::hash(DocumentBytes(m_pages), QCryptographicHash::Sha256);
}
