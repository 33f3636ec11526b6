#include "pages/pta2.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, "OK", 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, "Cancel", 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{187, "", "MS Sans Serif", 8, 700, 364, kControls};

const char kPlaceholder[] = "The audiograms of this page are drawn by a later version of Kel.";

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nRightAC, p.m_nLeftAC, p.m_nRightSeries2, p.m_nLeftSeries2,
                  p.m_nRightSeries3, p.m_nLeftSeries3, p.m_nRightNoise, p.m_nLeftNoise,
                  p.m_strRightAve2, p.m_strRightAve3, p.m_strLeftAve2, p.m_strLeftAve3);
}

}

CPTA2::CPTA2(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
    CPTA2::ResetState();
}

LoadResult CPTA2::LoadState()
{
    const LoadResult result = LoadWorkingFile(PathOf(kStateFile), [this](ArchiveReader& ar) { ReadFields(ar); });
    if (result == LoadResult::Missing)
        ResetState();
    return result;
}

bool CPTA2::SaveState()
{
    return SaveWorkingFile(PathOf(kStateFile), [this](ArchiveWriter& ar) { WriteFields(ar); },
                           WriteFailure::DriveC, MessageOwner());
}

void CPTA2::ResetState()
{
    FillAll(m_nRightAC, kEmptyMarker);
    FillAll(m_nLeftAC, kEmptyMarker);
    FillAll(m_nRightSeries2, kEmptyMarker);
    FillAll(m_nLeftSeries2, kEmptyMarker);
    FillAll(m_nRightSeries3, kEmptyMarker);
    FillAll(m_nLeftSeries3, kEmptyMarker);
    FillAll(m_nRightNoise, kEmptyMarker);
    FillAll(m_nLeftNoise, kEmptyMarker);
    m_strRightAve2 = m_strRightAve3 = m_strLeftAve2 = m_strLeftAve3 = QStringLiteral("1000");
}

void CPTA2::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CPTA2::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CPTA2::Template() const
{
    return kTemplate;
}

void CPTA2::OnPaint(DeviceContext& dc)
{
    // Every paint shows what the file holds now.
    ReportIfDamaged(LoadState(), kStateFile);
    dc.TextOut(15, 15, QString::fromLatin1(kPlaceholder));
}
