/*
 * Builds the examination pages from one table and moves their contents between the working folder
 * and a document's bytes. Blocks are written and read in table order, one straight after another,
 * so each page's read has to end exactly where the next block begins.
 */
#include "document/documentpages.h"

#include "archive/archive.h"
#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "pages/valuerules.h"

namespace {

// Each instance is a plain function, which is what the table's make pointer can hold.
template <class Page>
std::unique_ptr<CExamPage> Make(const QString& strDir)
{
    return std::make_unique<Page>(nullptr, strDir);
}

// Takes the state file from the page class itself, so table and page cannot disagree about it.
template <class Page>
constexpr DocumentPage Row(const char* name, const char* tab)
{
    return {name, tab, Page::kStateFile, Make<Page>};
}

// The order is the document format: moving a row would make existing documents read into the wrong
// pages.
constexpr DocumentPage kPages[] = {
    Row<CCaseHistory>(QT_TRANSLATE_NOOP("DocumentPages", "Case History"),
                      QT_TRANSLATE_NOOP("CKelView", "&Case History")),
    Row<COtoscopy>(QT_TRANSLATE_NOOP("DocumentPages", "Otoscopy"), QT_TRANSLATE_NOOP("CKelView", "&Otoscopy")),
    Row<CPrimaryTest>(QT_TRANSLATE_NOOP("DocumentPages", "Primary test"),
                      QT_TRANSLATE_NOOP("CKelView", "&Primary test")),
    Row<CPTA2>(QT_TRANSLATE_NOOP("DocumentPages", "PTA"), QT_TRANSLATE_NOOP("CKelView", "PT&A")),
    Row<CSpeech3>(QT_TRANSLATE_NOOP("DocumentPages", "Speech"), QT_TRANSLATE_NOOP("CKelView", "&Speech")),
    Row<CToneDecay1>(QT_TRANSLATE_NOOP("DocumentPages", "Tone Decay"), QT_TRANSLATE_NOOP("CKelView", "Tone Decay")),
    Row<CSISI3>(QT_TRANSLATE_NOOP("DocumentPages", "SISI Test"), QT_TRANSLATE_NOOP("CKelView", "SISI Test")),
    Row<CABLB2>(QT_TRANSLATE_NOOP("DocumentPages", "ABLB Test"), QT_TRANSLATE_NOOP("CKelView", "ABLB Test")),
};

}

std::span<const DocumentPage> DocumentPages()
{
    return kPages;
}

std::vector<std::unique_ptr<CExamPage>> WorkDirPages(const QString& strDir, std::vector<LoadResult>* results)
{
    std::vector<std::unique_ptr<CExamPage>> pages;
    for (const DocumentPage& block : kPages) {
        pages.push_back(block.make(strDir));
        // Results are added in table order, so an index there is also the page's index.
        const LoadResult result = pages.back()->LoadState();
        if (results)
            results->push_back(result);
    }
    return pages;
}

// Uses WriteFields, not the WriteDocumentFields of a save, so these bytes serve comparison and are
// not a document for ReadDocumentPages.
QByteArray HeldExamination(const QString& strDir)
{
    ArchiveWriter ar;
    for (const std::unique_ptr<CExamPage>& page : WorkDirPages(strDir))
        page->WriteFields(ar);
    return ar.Bytes();
}

std::vector<std::unique_ptr<CExamPage>> ReadDocumentPages(const QByteArray& bytes, const QString& strDir,
                                                          qsizetype* pHeldBytes)
{
    ArchiveReader ar(bytes);
    std::vector<std::unique_ptr<CExamPage>> pages;
    try {
        for (const DocumentPage& block : kPages) {
            pages.push_back(block.make(strDir));
            pages.back()->ReadDocumentFields(ar);
            // Checked block by block, so reading stops at the first page with an impossible value.
            if (!ValueRules::HoldsPossibleValues(*pages.back()))
                return {};
        }
    } catch (const ArchiveEndOfFile&) {
        return {};
    }
    // Set only after every block has passed; on failure the caller's value is untouched.
    if (pHeldBytes)
        *pHeldBytes = ar.Position();
    return pages;
}

QByteArray DocumentBytes(std::span<const std::unique_ptr<CExamPage>> pages)
{
    ArchiveWriter ar;
    for (const std::unique_ptr<CExamPage>& page : pages)
        page->WriteDocumentFields(ar);
    return ar.Bytes();
}
