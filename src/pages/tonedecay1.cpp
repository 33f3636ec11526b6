#include "pages/tonedecay1.h"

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
const DialogTemplate kTemplate{189, "", "MS Sans Serif", 8, 700, 364, kControls};

const char kPlaceholder[] = "The tone decay tables of this page are drawn by a later version of Kel.";

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nCarhart, p.m_nDecay20, p.m_nStat);
}

}

CToneDecay1::CToneDecay1(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
    CToneDecay1::ResetState();
}

LoadResult CToneDecay1::LoadState()
{
    const LoadResult result = LoadWorkingFile(PathOf(kStateFile), [this](ArchiveReader& ar) { ReadFields(ar); });
    if (result == LoadResult::Missing)
        ResetState();
    return result;
}

bool CToneDecay1::SaveState()
{
    return SaveWorkingFile(PathOf(kStateFile), [this](ArchiveWriter& ar) { WriteFields(ar); },
                           WriteFailure::DriveC, MessageOwner());
}

void CToneDecay1::ResetState()
{
    FillAll(m_nCarhart, kEmptyMarker);
    FillAll(m_nDecay20, kEmptyMarker);
    FillAll(m_nStat, kEmptyMarker);
}

void CToneDecay1::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CToneDecay1::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CToneDecay1::Template() const
{
    return kTemplate;
}

void CToneDecay1::OnPaint(DeviceContext& dc)
{
    // Every paint shows what the file holds now.
    ReportIfDamaged(LoadState(), kStateFile);
    dc.TextOut(15, 15, QString::fromLatin1(kPlaceholder));
}
