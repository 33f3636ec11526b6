#include "app/keldoc.h"

#include "archive/archive.h"
#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

#include <memory>
#include <vector>

namespace {

// One page's block: how to make a window-less page object of its kind and
// how its fields go into and out of the document.
struct DocumentBlock {
    std::unique_ptr<CPage> (*create)(const QString& strDir);
    void (*write)(const CPage& page, ArchiveWriter& ar);
    void (*read)(CPage& page, ArchiveReader& ar);
};

template <class Page>
std::unique_ptr<CPage> Create(const QString& strDir)
{
    return std::make_unique<Page>(nullptr, strDir);
}

template <class Page>
void Write(const CPage& page, ArchiveWriter& ar)
{
    static_cast<const Page&>(page).WriteFields(ar);
}

template <class Page>
void Read(CPage& page, ArchiveReader& ar)
{
    static_cast<Page&>(page).ReadFields(ar);
}

// The speech block carries all 62 result texts; its state file only the first 52.
void WriteSpeech(const CPage& page, ArchiveWriter& ar)
{
    static_cast<const CSpeech3&>(page).WriteDocumentFields(ar);
}

void ReadSpeech(CPage& page, ArchiveReader& ar)
{
    static_cast<CSpeech3&>(page).ReadDocumentFields(ar);
}

template <class Page>
constexpr DocumentBlock Block()
{
    return {Create<Page>, Write<Page>, Read<Page>};
}

constexpr DocumentBlock kBlocks[] = {
    Block<CCaseHistory>(),
    Block<COtoscopy>(),
    Block<CPrimaryTest>(),
    Block<CPTA2>(),
    {Create<CSpeech3>, WriteSpeech, ReadSpeech},
    Block<CToneDecay1>(),
    Block<CSISI3>(),
    Block<CABLB2>(),
};

}

CKelDoc::CKelDoc(const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
{
}

bool CKelDoc::OnNewDocument()
{
    if (m_nNewCount > 0 || m_bOpened) {
        for (const DocumentBlock& block : kBlocks) {
            std::unique_ptr<CPage> page = block.create(m_strWorkDir);
            page->ResetState();
            page->SaveState();
        }
    }
    ++m_nNewCount;
    return true;
}

bool CKelDoc::ReadDocument(const QByteArray& bytes)
{
    // All eight blocks are read before any state file is written: a document
    // that ends early must not leave some pages with this patient's values
    // and the others with the previous patient's.
    ArchiveReader ar(bytes);
    std::vector<std::unique_ptr<CPage>> pages;
    try {
        for (const DocumentBlock& block : kBlocks) {
            pages.push_back(block.create(m_strWorkDir));
            block.read(*pages.back(), ar);
        }
    } catch (const ArchiveEndOfFile&) {
        return false;
    }
    // A page that cannot write its file says so itself; the others go on.
    for (const std::unique_ptr<CPage>& page : pages)
        page->SaveState();
    m_bOpened = true;
    return true;
}

QByteArray CKelDoc::WriteDocument()
{
    ArchiveWriter ar;
    for (const DocumentBlock& block : kBlocks) {
        std::unique_ptr<CPage> page = block.create(m_strWorkDir);
        page->LoadState();
        block.write(*page, ar);
    }
    return ar.Bytes();
}
