#include "pages/ablb2.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "pages/frequencytext.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, "OK", 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, "Cancel", 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{190, "", "MS Sans Serif", 8, 700, 364, kControls};

const char kPlaceholder[] = "The ladders and the balance plot of this page are drawn by a later version of Kel.";

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nRefEar, p.m_nFreq, p.m_nLevel, p.m_nCopyFreq, p.m_nCopyLevel);
}

}

CABLB2::CABLB2(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
    // Values for whatever a damaged file does not hold.
    CABLB2::ResetState();
    CABLB2::LoadState();
}

LoadResult CABLB2::LoadState()
{
    const LoadResult result = LoadWorkingFile(PathOf(kStateFile), [this](ArchiveReader& ar) { ReadFields(ar); });
    if (result == LoadResult::Missing)
        ResetState();
    BuildFrequencyTexts();
    return result;
}

bool CABLB2::SaveState()
{
    return SaveWorkingFile(PathOf(kStateFile), [this](ArchiveWriter& ar) { WriteFields(ar); },
                           WriteFailure::Silent, MessageOwner());
}

void CABLB2::ResetState()
{
    m_nRefEar = 0;
    FillAll(m_nFreq, 0);
    FillAll(m_nCopyFreq, 0);
    FillAll(m_nLevel, kEmptyMarker);
    FillAll(m_nCopyLevel, kEmptyMarker);
}

void CABLB2::BuildFrequencyTexts()
{
    for (int row = 0; row < kRows; ++row) {
        m_strFreq[kMeasured][row] = FrequencyText(m_nFreq[row], row);
        m_strFreq[kCopy][row] = FrequencyText(m_nCopyFreq[row], row);
    }
}

void CABLB2::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CABLB2::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CABLB2::Template() const
{
    return kTemplate;
}

void CABLB2::OnPaint(DeviceContext& dc)
{
    // Every paint shows what the file holds now.
    ReportIfDamaged(LoadState(), kStateFile);
    dc.TextOut(15, 15, QString::fromLatin1(kPlaceholder));
}
