#include "pages/exampage.h"

#include "archive/archive.h"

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
    return LoadWorkingFile(PathOf(QString::fromLatin1(m_szStateFile)), [this](ArchiveReader& ar) { ReadFields(ar); });
}

void CExamPage::ReloadStateFile()
{
    ReportIfDamaged(LoadState(), QString::fromLatin1(m_szStateFile));
}
