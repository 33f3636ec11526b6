#include "report/picturesize.h"

#include "archive/archive.h"

CPictureSize::CPictureSize(QWidget* pParent, const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
    , m_pParent(pParent)
{
}

LoadResult CPictureSize::Load()
{
    m_fPictureSize = kDefault;
    return LoadWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)),
                           [this](ArchiveReader& ar) { ar.Field(m_fPictureSize); });
}

bool CPictureSize::Save() const
{
    return SaveWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)),
                           [this](ArchiveWriter& ar) { ar.Field(m_fPictureSize); }, WriteFailure::Silent,
                           m_pParent);
}
