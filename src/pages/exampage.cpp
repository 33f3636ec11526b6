#include "pages/exampage.h"

#include "archive/archive.h"
#include "pages/valuerules.h"

CExamPage::CExamPage(QWidget* pParent, const QString& strDir, const char* szStateFile, WriteFailure failure)
    : CPage(pParent, strDir)
    , m_szStateFile(szStateFile)
    , m_failure(failure)
{
}

LoadResult CExamPage::LoadState()
{
    const LoadResult result = ReadStateFile();
    if (result == LoadResult::Missing)
        ResetState();
    return result;
}

bool CExamPage::SaveState()
{
    return SaveWorkingFile(PathOf(QString::fromLatin1(m_szStateFile)),
                           [this](ArchiveWriter& ar) { WriteFields(ar); }, m_failure, MessageOwner());
}

LoadResult CExamPage::ReadStateFile()
{
    const LoadResult result =
        LoadWorkingFile(PathOf(QString::fromLatin1(m_szStateFile)), [this](ArchiveReader& ar) { ReadFields(ar); });
    m_bImpossibleValues = result != LoadResult::Missing && !ValueRules::HoldsPossibleValues(*this);
    if (!m_bImpossibleValues)
        return result;
    // Values this page can never hold: the file is damaged (or is another
    // file), and drawing, printing or saving its values would pass the damage
    // on. A document holding them is refused; here the page shows none of them.
    ResetState();
    return LoadResult::Damaged;
}

void CExamPage::ReloadStateFile()
{
    const LoadResult result = LoadState();
    if (result != LoadResult::Damaged)
        return;
    const QString path = PathOf(QString::fromLatin1(m_szStateFile));
    ReportDamage(m_bImpossibleValues ? ValueRules::ImpossibleValuesText(path) : DamagedFileText(path));
}
