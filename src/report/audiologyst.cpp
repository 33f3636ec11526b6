#include "report/audiologyst.h"

#include "archive/archive.h"

namespace {

const char kDefaultAudiologist[] = "Dr.";
const char kDefaultClinic[] = "Kel Audiology";
const char kDefaultTel[] = "021";

}

CAudiologist::CAudiologist(QWidget* pParent, const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
    , m_pParent(pParent)
{
}

LoadResult CAudiologist::Load()
{
    m_strAudiologist = QString::fromLatin1(kDefaultAudiologist);
    m_strClinic = QString::fromLatin1(kDefaultClinic);
    m_strTel = QString::fromLatin1(kDefaultTel);
    return LoadWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)), [this](ArchiveReader& ar) {
        ar.Field(m_strAudiologist);
        ar.Field(m_strClinic);
        ar.Field(m_strTel);
    });
}

bool CAudiologist::Save() const
{
    return SaveWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)),
                           [this](ArchiveWriter& ar) {
                               ar.Field(m_strAudiologist);
                               ar.Field(m_strClinic);
                               ar.Field(m_strTel);
                           },
                           WriteFailure::Silent, m_pParent);
}
