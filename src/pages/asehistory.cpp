#include "pages/asehistory.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "platform/dialogtemplate.h"

namespace {

// The form's controls come with a later version; until then the page says so.
const DialogControl kControls[] = {
    {Ctl::Static, -1, "The case history form comes with a later version of Kel.", 8, 8, 400, 10},
};
const DialogTemplate kTemplate{130, "", "MS Sans Serif", 8, 552, 261, kControls};

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_strName, p.m_strAge, p.m_strJob, p.m_strReport, p.m_nBestEar, p.m_nProblem,
                  p.m_strPainStartDate, p.m_strReferredBy, p.m_strTel, p.m_strAddress, p.m_strMainProblem,
                  p.m_nVariation, p.m_strIllness, p.m_strFamilyProblem, p.m_strBirthWeight, p.m_strDelivery,
                  p.m_strAudiologist, p.m_strNewbornProblem, p.m_strFamilyCause, p.m_strFamilyName,
                  p.m_strFamilyRelation, p.m_nMiscarriage, p.m_strComments, p.m_strPregnancyLength,
                  p.m_strPregnancyIllness, p.m_strNumber, p.m_strDate, p.m_strFamily, p.m_strSex);
}

}

CCaseHistory::CCaseHistory(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::DriveC)
    , m_nBestEar(-1)
    , m_nProblem(-1)
    , m_nVariation(-1)
    , m_nMiscarriage(0)
{
}

void CCaseHistory::ResetState()
{
    for (QString* text : {&m_strName, &m_strAge, &m_strJob, &m_strReport, &m_strPainStartDate, &m_strReferredBy,
                          &m_strTel, &m_strAddress, &m_strMainProblem, &m_strIllness, &m_strFamilyProblem,
                          &m_strBirthWeight, &m_strDelivery, &m_strNewbornProblem, &m_strFamilyCause,
                          &m_strFamilyName, &m_strFamilyRelation, &m_strComments, &m_strPregnancyLength,
                          &m_strPregnancyIllness, &m_strNumber, &m_strDate, &m_strFamily, &m_strSex})
        text->clear();
    m_strAudiologist = QStringLiteral("  ");
    m_nBestEar = m_nProblem = m_nVariation = -1;
    m_nMiscarriage = 0;
}

void CCaseHistory::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CCaseHistory::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CCaseHistory::Template() const
{
    return kTemplate;
}

void CCaseHistory::OnInitDialog()
{
    ReloadStateFile();
}

void CCaseHistory::OnPaint(DeviceContext&)
{
    // The file is the authority while the page is shown.
    ReloadStateFile();
}
