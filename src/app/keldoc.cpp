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

// The pages in the order of their blocks; each makes a window-less page of its kind.
using MakePage = std::unique_ptr<CExamPage> (*)(const QString& strDir);

template <class Page>
std::unique_ptr<CExamPage> Make(const QString& strDir)
{
    return std::make_unique<Page>(nullptr, strDir);
}

constexpr MakePage kBlocks[] = {
    Make<CCaseHistory>, Make<COtoscopy>, Make<CPrimaryTest>, Make<CPTA2>,
    Make<CSpeech3>,     Make<CToneDecay1>, Make<CSISI3>,    Make<CABLB2>,
};

}

CKelDoc::CKelDoc(const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
{
}

bool CKelDoc::OnNewDocument()
{
    if (m_nNewCount > 0 || m_bOpened) {
        for (const MakePage make : kBlocks) {
            std::unique_ptr<CExamPage> page = make(m_strWorkDir);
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
    std::vector<std::unique_ptr<CExamPage>> pages;
    try {
        for (const MakePage make : kBlocks) {
            pages.push_back(make(m_strWorkDir));
            pages.back()->ReadDocumentFields(ar);
        }
    } catch (const ArchiveEndOfFile&) {
        return false;
    }
    // A page that cannot write its file says so itself; the others go on.
    for (const std::unique_ptr<CExamPage>& page : pages)
        page->SaveState();
    m_bOpened = true;
    return true;
}

QByteArray CKelDoc::WriteDocument()
{
    ArchiveWriter ar;
    for (const MakePage make : kBlocks) {
        std::unique_ptr<CExamPage> page = make(m_strWorkDir);
        page->LoadState();
        page->WriteDocumentFields(ar);
    }
    return ar.Bytes();
}
