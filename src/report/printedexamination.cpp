/*
 * Gathers the pages of one examination behind typed pointers, so that forms need not know where
 * the values came from. Pages loaded from a folder are owned here; pages passed in stay with the
 * caller and must outlive this object.
 */
#include "report/printedexamination.h"

#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

namespace {

// Fills the slot only when the page is of the slot's type, so a later page of the same kind
// replaces an earlier one.
template <class Page>
void Take(const CExamPage* page, const Page*& slot)
{
    if (const auto* p = dynamic_cast<const Page*>(page))
        slot = p;
}

template <class Page>
std::unique_ptr<CExamPage> Loaded(const QString& strDir)
{
    auto page = std::make_unique<Page>(nullptr, strDir);
    page->LoadState();
    return page;
}

}

PrintedExamination PrintedExamination::FromFolder(const QString& strDir)
{
    PrintedExamination exam;
    for (auto load : {Loaded<CCaseHistory>, Loaded<COtoscopy>, Loaded<CPrimaryTest>, Loaded<CPTA2>, Loaded<CSpeech3>,
                      Loaded<CToneDecay1>, Loaded<CSISI3>, Loaded<CABLB2>})
        exam.m_owned.push_back(load(strDir));
    // The pointers survive a move of exam, because the vector hands over its heap-allocated pages
    // without relocating them.
    exam.Find(exam.m_owned);
    return exam;
}

PrintedExamination::PrintedExamination(std::span<const std::unique_ptr<CExamPage>> pages)
{
    Find(pages);
}

PrintedExamination::PrintedExamination(PrintedExamination&&) noexcept = default;
PrintedExamination& PrintedExamination::operator=(PrintedExamination&&) noexcept = default;
PrintedExamination::~PrintedExamination() = default;

void PrintedExamination::Find(std::span<const std::unique_ptr<CExamPage>> pages)
{
    // A kind absent from the span leaves its pointer null, and the accessors dereference without a
    // check.
    for (const std::unique_ptr<CExamPage>& page : pages) {
        Take(page.get(), m_pHistory);
        Take(page.get(), m_pOtoscopy);
        Take(page.get(), m_pForks);
        Take(page.get(), m_pPta);
        Take(page.get(), m_pSpeech);
        Take(page.get(), m_pToneDecay);
        Take(page.get(), m_pSisi);
        Take(page.get(), m_pAblb);
    }
}
