#include "document/documentpages.h"

#include "archive/archive.h"
#include "pages/valuerules.h"
#include "pages/ablb2.h"
#include "pages/asehistory.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"

namespace {

template <class Page>
std::unique_ptr<CExamPage> Make(const QString& strDir)
{
    return std::make_unique<Page>(nullptr, strDir);
}

constexpr DocumentPage kPages[] = {
    {QT_TRANSLATE_NOOP("DocumentPages", "Case History"), Make<CCaseHistory>},
    {QT_TRANSLATE_NOOP("DocumentPages", "Otoscopy"), Make<COtoscopy>},
    {QT_TRANSLATE_NOOP("DocumentPages", "Primary test"), Make<CPrimaryTest>},
    {QT_TRANSLATE_NOOP("DocumentPages", "PTA"), Make<CPTA2>},
    {QT_TRANSLATE_NOOP("DocumentPages", "Speech"), Make<CSpeech3>},
    {QT_TRANSLATE_NOOP("DocumentPages", "Tone Decay"), Make<CToneDecay1>},
    {QT_TRANSLATE_NOOP("DocumentPages", "SISI Test"), Make<CSISI3>},
    {QT_TRANSLATE_NOOP("DocumentPages", "ABLB Test"), Make<CABLB2>},
};

}

std::span<const DocumentPage> DocumentPages()
{
    return kPages;
}

QByteArray HeldExamination(const QString& strDir)
{
    ArchiveWriter ar;
    for (const DocumentPage& block : kPages) {
        std::unique_ptr<CExamPage> page = block.make(strDir);
        page->LoadState();
        page->WriteFields(ar);
    }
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
            if (!ValueRules::HoldsPossibleValues(*pages.back()))
                return {};
        }
    } catch (const ArchiveEndOfFile&) {
        return {};
    }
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
